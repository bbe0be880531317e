// The bar window of the manual editor.
#include "ui/allocation/barwindow.h"

#include "core/allocation/allocationjob.h"
#include "core/allocation/runcheck.h"
#include "core/text/numbers.h"
#include "core/text/textops.h"
#include "ui/allocation/prompt.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/tooltips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace varnholt {

namespace {

using namespace ctl;

// Edits the bars of the job's plan in place, through a reference, while the manual editor stays
// usable. A button click reaches one of three methods; typed metres pass through lengthIn, which
// returns millimetres, or 0 to make the caller stop. Bars are addressed by list position plus 1,
// so bar numbers must run from 1 without gaps, and deleting has to renumber both bars and pieces.
// A successful change ends with planChanged, after the job is consistent again.
constexpr int kIdAddLength = 3001;
constexpr int kIdAdd = 3003;
constexpr int kIdBarList = 3005;
constexpr int kIdDelete = 3006;
constexpr int kIdNewLength = 3007;
constexpr int kIdResize = 3009;

const ControlSpec kControls[] = {
    { 0, cls::ComboBox, QString(), DropDown, 20, 16, 90, 300, kIdAddLength, 3 },
    { 0, cls::Static, QStringLiteral("m"), NoWrap | VCentre, 114, 16, 20, 24, 3002, 3 },
    { 0, cls::Button, QStringLiteral("1本追加"), PushButton, 150, 14, 110, 28, kIdAdd, 2 },
    { 0, cls::Button, QString(), GroupBox, 10, 56, 340, 130, 3004, 2 },
    { 0, cls::ComboBox, QString(), DropDownList, 20, 76, 110, 300, kIdBarList, 3 },
    { 0, cls::Button, QStringLiteral("削除"), PushButton, 150, 74, 110, 28, kIdDelete, 2 },
    { 0, cls::ComboBox, QString(), DropDown, 20, 132, 90, 300, kIdNewLength, 3 },
    { 0, cls::Static, QStringLiteral("m"), NoWrap | VCentre, 114, 132, 20, 24, 3008, 3 },
    { 0, cls::Button, QStringLiteral("サイズ変更"), PushButton, 150, 130, 110, 28, kIdResize, 2 },
};

const ToolTipEntry kTips[] = {
    { kIdAddLength, "リストに無ければ入力可。単位はメートル。" },
    { kIdNewLength, nullptr },
    { kIdAdd, "左の長さのサイズを未配置の状態で1本追加します。" },
    { kIdBarList, "定尺サイズの位置を指定。直接文字をクリックしても可。" },
    { kIdDelete, "指定した本数目を1本削除します。" },
    { kIdResize, "指定した本数目のサイズを左の長さに変更します。" },
    { 0, nullptr },
};

const QStringList kLengths { " 3.66", " 4", " 4.5", " 5", " 5.5", " 6", " 7", " 8", " 9", "10", "11", "12",
    "13" };

} // namespace

BarWindow::BarWindow(AllocationJob& job, QWidget* editor)
    : QDialog(editor)
    , m_job(job)
{
    setWindowTitle(QStringLiteral("変更パラメータ"));
    // The window frees itself when it closes, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(360, 230);
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int code, QWidget*) {
        // Only clicks act. Choosing another bar in the list does nothing by itself; deleteBar and
        // resizeBar read the selection when their button is pressed.
        if (code != Notify::Clicked)
            return;
        if (id == kIdAdd)
            addBar();
        else if (id == kIdDelete)
            deleteBar();
        else if (id == kIdResize)
            resizeBar();
    });
    createControls(this, kControls, kIdResize);
    attachToolTips(this, kTips);
    // Index 7 is the entry " 8", so both length boxes start at 8 m.
    fillComboBox(this, kIdAddLength, kLengths, 7);
    fillComboBox(this, kIdNewLength, kLengths, 7);
    rebuildBarList();
    // Centred on the editor, 10 pixels inside the screen.
    if (editor) {
        // 180 and 115 are half of the fixed size 360 x 230.
        QPoint topLeft = editor->frameGeometry().center() - QPoint(180, 115);
        if (const QScreen* screen = editor->screen()) {
            const QRect area = screen->geometry();
            // 370 is the window width plus the margin: on a screen from 0 to 1919, x stays within
            // 10 to 1549. The inner max keeps the upper bound from falling below the lower one on
            // a small screen, which std::clamp does not allow.
            topLeft.setX(
                std::clamp(topLeft.x(), area.left() + 10, std::max(area.left() + 10, area.right() - 370)));
            topLeft.setY(
                std::clamp(topLeft.y(), area.top() + 10, std::max(area.top() + 10, area.bottom() - 240)));
        }
        move(topLeft);
    }
}

BarWindow::~BarWindow()
{
    releaseControlFonts(this);
}

void BarWindow::closeEvent(QCloseEvent* event)
{
    emit childDone();
    QDialog::closeEvent(event);
}

void BarWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    paintTopRule(this);
}

double BarWindow::lengthIn(int id)
{
    const std::u16string text = controlText(this, id).toStdU16String();
    if (text.empty())
        return 0;
    // The full double range lets the reader refuse only what is not a number; the limits on the
    // length are checked below.
    const std::optional<double> metres
        = readReal(text, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    if (!metres || !(*metres > 0) || *metres * 1000 > kMaxStockLengthMm) {
        prompt::error(this, QStringLiteral("長さ　!!"));
        return 0;
    }
    // Whole micrometres, so that a typed "2.002" gives 2002 mm and not a hair less.
    const double length = std::round(*metres * 1.0e6) / 1000.0;
    if (length >= kLongStockLength && prompt::show(this, longLengthQuestion()) != prompt::Answer::Yes)
        return 0;
    return length;
}

void BarWindow::rebuildBarList()
{
    auto* list = control<QComboBox>(this, kIdBarList);
    if (!list)
        return;
    // No selection (-1) counts as the first entry. The old position is kept where possible: with
    // the last of 5 bars selected and then deleted, min(4, 3) selects the new last entry. Without
    // bars the index becomes -1.
    const int previous = std::max(0, list->currentIndex());
    QStringList entries;
    for (std::int64_t number = 1; number <= m_job.barCount; ++number)
        entries << QString::fromStdU16String(formatString(u"%d 本目", number));
    fillComboBox(this, kIdBarList, entries, std::min(previous, static_cast<int>(entries.size()) - 1));
}

void BarWindow::selectBar(int index)
{
    if (auto* list = control<QComboBox>(this, kIdBarList); list && index >= 0 && index < list->count())
        list->setCurrentIndex(index);
}

void BarWindow::addBar()
{
    const double length = lengthIn(kIdAddLength);
    if (length <= 0)
        return;
    appendBar(m_job, length);
    rebuildBarList();
    emit planChanged();
}

void BarWindow::deleteBar()
{
    auto* list = control<QComboBox>(this, kIdBarList);
    const int index = list ? list->currentIndex() : -1;
    StockBar* bar = index >= 0 ? findBar(m_job, index + 1) : nullptr;
    if (!bar)
        return;
    // A bar that holds pieces stays, since its pieces refer to it by number.
    if (bar->count > 0) {
        prompt::error(this, QStringLiteral("未配置でなければ削除できません。"));
        return;
    }
    // The number is copied first because the erase shifts the elements and `bar` must not be used
    // afterwards.
    const std::int64_t number = bar->number;
    m_job.bars.erase(m_job.bars.begin() + barIndex(m_job, number));
    // Closes the gap: deleting bar 2 of 4 turns 3 into 2 and 4 into 3, and pieces placed on bar 3
    // now name bar 2. Unplaced pieces keep their number untouched.
    for (StockBar& other : m_job.bars) {
        if (other.number > number)
            --other.number;
    }
    for (Piece& piece : m_job.pieces) {
        if (piece.placed && piece.barNumber > number)
            --piece.barNumber;
    }
    m_job.barCount = static_cast<std::int64_t>(m_job.bars.size());
    rebuildBarList();
    emit planChanged();
}

void BarWindow::resizeBar()
{
    auto* list = control<QComboBox>(this, kIdBarList);
    StockBar* bar = list && list->currentIndex() >= 0 ? findBar(m_job, list->currentIndex() + 1) : nullptr;
    const double length = lengthIn(kIdNewLength);
    if (!bar || length <= 0)
        return;
    // An exact fit is accepted: with 5200 mm used, 5.2 m passes and 5 m is refused.
    if (length < bar->used) {
        prompt::error(this, QStringLiteral("短すぎます。\r\n既に配置した部材が収まりません。"));
        return;
    }
    bar->length = length;
    // The bar list shows numbers only, so a new length needs no rebuild.
    emit planChanged();
}

} // namespace varnholt
