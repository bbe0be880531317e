// The page copy window of page No.8.
#include "ui/report/results/resultspagecopydialog.h"

#include "core/report/results/resultslistops.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tooltips.h"

#include <QCheckBox>
#include <QComboBox>
#include <vector>

namespace varnholt {

namespace {

using Id = ResultsPageCopyDialog::Id;

// Builds the page copy window from a table of controls and turns its boxes into one
// ResultsPageCopy request. Clicks reach onCommand() by control id, which either presets other
// boxes or starts copy(). The choices stay in the controls until copy() reads them; only m_allNext
// is kept beside them. The core function judges the request: when the copy is made the dialog is
// accepted, otherwise its message is shown and the window stays open. Telling the document of the
// change is left to the caller.
std::vector<ControlSpec> controlTable(int shownPage)
{
    std::vector<ControlSpec> t;
    const auto add
        = [&](const char* cls, const QString& text, std::uint32_t style, int x, int y, int w, int h, int id) {
              t.push_back({ 0, cls, text, style, x, y, w, h, id, 9 });
          };
    add(cls::Button, QStringLiteral("コピー元"), ctl::GroupBox, 20, 14, 300, 150, Id::SourceGroupId);
    add(cls::ComboBox, {}, ctl::DropDownList, 40, 44, 120, 200, Id::SourcePageId);
    add(cls::Button, QStringLiteral("左枠"), ctl::AutoCheckBox, 40, 90, 100, 26, Id::SourceLeftId);
    add(cls::Button, QStringLiteral("右枠"), ctl::AutoCheckBox, 160, 90, 100, 26, Id::SourceRightId);
    add(cls::Button, QStringLiteral("項目"), ctl::GroupBox, 340, 14, 340, 230, Id::ItemGroupId);
    // The order matters: box i gets the id FirstItemId + i, and copy() writes that box to
    // request.items[i]. The five ids run from 3005 to 3009, just below NoteId.
    const char16_t* items[] = { u"部材No.", u"階", u"方向", u"部位", u"合否判定" };
    for (int i = 0; i < 5; ++i)
        add(cls::Button, QString::fromStdU16String(items[i]), ctl::AutoCheckBox, 360, 40 + 30 * i, 140, 26,
            Id::FirstItemId + i);
    add(cls::Static, QStringLiteral("傷のデータNo.は\r\nコピーできません"), 0, 520, 44, 150, 44, Id::NoteId);
    add(cls::Button, QStringLiteral("全ての項目"), 0, 520, 190, 140, 30, Id::AllItemsId);
    add(cls::Button, QStringLiteral("コピー先のページは現在開いているページ %1 です").arg(shownPage + 1),
        ctl::GroupBox, 20, 260, 660, 80, Id::DestinationGroupId);
    add(cls::Button, QStringLiteral("左枠"), ctl::AutoCheckBox, 40, 294, 100, 26, Id::DestinationLeftId);
    add(cls::Button, QStringLiteral("右枠"), ctl::AutoCheckBox, 160, 294, 100, 26, Id::DestinationRightId);
    add(cls::Button, QStringLiteral("OK"), ctl::DefaultButton, 560, 360, 120, 34, Id::OkId);
    return t;
}

const ToolTipEntry kTips[] = {
    { Id::SourcePageId, "コピーするページを選択してください。" },
    { Id::FirstItemId, "チェックした項目のみコピーします。" },
    { Id::FirstItemId + 1, "チェックした項目のみコピーします。" },
    { Id::FirstItemId + 2, "チェックした項目のみコピーします。" },
    { Id::FirstItemId + 3, "チェックした項目のみコピーします。" },
    { Id::FirstItemId + 4, "チェックした項目のみコピーします。" },
    { 0, nullptr },
};

bool checked(const QWidget* window, int id)
{
    // A control that is not found counts as not ticked.
    const auto* box = control<QCheckBox>(window, id);
    return box && box->isChecked();
}

void setChecked(QWidget* window, int id, bool on)
{
    if (auto* box = control<QCheckBox>(window, id))
        box->setChecked(on);
}

} // namespace

ResultsPageCopyDialog::ResultsPageCopyDialog(QWidget* owner, ResultsData& data)
    : QDialog(owner)
    , m_data(data)
{
    setWindowTitle(QStringLiteral("ページのコピー"));
    setFixedSize(700, 420);
    const std::vector<ControlSpec> table = controlTable(data.resultsShownPage);
    createControls(this, table, 0);
    attachToolTips(this, kTips);
    QStringList pages;
    // The labels count from 1, but an entry's place in the list is the 0-based page index that
    // copy() puts in the request.
    for (std::size_t p = 0; p < data.resultsPages.size(); ++p)
        pages << QString::number(p + 1);
    fillComboBox(this, Id::SourcePageId, pages, 0);
    // Only clicks are passed on. A new choice in the page list needs no handling, as copy() reads
    // it when OK is pressed.
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int code, QWidget*) {
        if (code == Notify::Clicked)
            onCommand(id);
    });
}

ResultsPageCopyDialog::~ResultsPageCopyDialog()
{
    releaseControlFonts(this);
}

void ResultsPageCopyDialog::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

void ResultsPageCopyDialog::onCommand(int id)
{
    // Acts only at the click that leaves both source boxes ticked. Clearing one later does not
    // touch the destination boxes.
    if ((id == Id::SourceLeftId || id == Id::SourceRightId) && checked(this, Id::SourceLeftId)
        && checked(this, Id::SourceRightId)) {
        // Both source frames go to the frames of the same side.
        setChecked(this, Id::DestinationLeftId, true);
        setChecked(this, Id::DestinationRightId, true);
    } else if (id == Id::AllItemsId) {
        // The first press ticks all five boxes, the next clears them, and so on in turn. Boxes
        // ticked by hand do not change what the next press does.
        for (int i = 0; i < 5; ++i)
            setChecked(this, Id::FirstItemId + i, m_allNext);
        m_allNext = !m_allNext;
    } else if (id == Id::OkId) {
        copy();
    }
}

void ResultsPageCopyDialog::copy()
{
    ResultsPageCopy request;
    QString page;
    // A negative choice, meaning no entry, falls back to the first page.
    request.sourcePage = std::max(0, getControlChoice(this, Id::SourcePageId, page));
    request.sourceLeft = checked(this, Id::SourceLeftId);
    request.sourceRight = checked(this, Id::SourceRightId);
    for (int i = 0; i < 5; ++i)
        request.items[static_cast<std::size_t>(i)] = checked(this, Id::FirstItemId + i);
    request.destinationLeft = checked(this, Id::DestinationLeftId);
    request.destinationRight = checked(this, Id::DestinationRightId);
    const EditResult result = copyResultsPage(m_data, request);
    // Accepted must mean that data was changed, because the page view then reports the document as
    // changed.
    if (result.done()) {
        accept();
        return;
    }
    // The dialog stays open with its choices, so the user can complete them and press OK again.
    if (!result.message.text.empty())
        ask(this, result.message);
}

} // namespace varnholt
