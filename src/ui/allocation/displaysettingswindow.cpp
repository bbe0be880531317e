// The display settings of the manual editor.
#include "ui/allocation/displaysettingswindow.h"

#include "core/allocation/allocationjob.h"
#include "core/allocation/candidates.h"
#include "ui/allocation/prompt.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"

#include <QCheckBox>

namespace varnholt {

namespace {

using namespace ctl;

// Chooses the job's guide lengths, either with thirteen fixed boxes or as a typed list in metres.
// The constructor shows the present state, and OK rewrites the whole guide array before
// guidesChanged is emitted. The typed text lives outside the window and also serves as the mode:
// when it is not empty, the next window opens with the free setting on. Applying does not close
// the window.
constexpr int kIdFree = 3005;
constexpr int kIdFreeText = 3006;
constexpr int kIdHint1 = 3007;
constexpr int kIdHint2 = 3008;
constexpr int kIdOk = 3010;
// The boxes take consecutive ids from here, 3011 to 3023. The same index also picks the label and
// the metres, so both arrays must keep one order.
constexpr int kIdFirstBox = 3011;
constexpr int kBoxCount = 13;
const char* const kBoxLabels[kBoxCount]
    = { "13", "12", "11", "10", "9", "8", "7", "6", "5.5", "5", "4.5", "4", "3.66" };
constexpr double kBoxMetres[kBoxCount] = { 13, 12, 11, 10, 9, 8, 7, 6, 5.5, 5, 4.5, 4, 3.66 };

std::vector<ControlSpec> controls()
{
    std::vector<ControlSpec> rows {
        { 0, cls::Button, QStringLiteral("表示操作"), GroupBox, 15, 10, 390, 100, 3000, 2 },
        { 0, cls::Static, QStringLiteral("Ctrl + 左クリックで、クリック点が中央に来る表示。"), NoWrap, 30, 34,
            360, 20, 3001, 2 },
        { 0, cls::Static, QStringLiteral("マウスホイールでズームアップダウン。"), NoWrap, 30, 56, 360, 20,
            3002, 2 },
        { 0, cls::Static, QStringLiteral("部材をドラック＆ドロップして移動できます。"), NoWrap, 30, 78, 360,
            20, 3003, 2 },
        { 0, cls::Button, QStringLiteral("背景ガイドライン"), GroupBox, 15, 120, 390, 390, 3004, 2 },
    };
    for (int i = 0; i < kBoxCount; ++i)
        rows.push_back({ 0, cls::Button, QString::fromLatin1(kBoxLabels[i]), AutoCheckBox, 40, 145 + 25 * i,
            80, 20, kIdFirstBox + i, 3 });
    rows.push_back(
        { 0, cls::Button, QStringLiteral("自由設定"), AutoCheckBox, 170, 145, 100, 20, kIdFree, 3 });
    rows.push_back({ 0, "EDIT_ HALF_CR", QString(), MultiLine, 170, 172, 200, 24, kIdFreeText, 10 });
    rows.push_back({ 0, cls::Static, QStringLiteral("カンマ , で区切って入力します。"), 0, 170, 202, 220, 20,
        kIdHint1, 2 });
    rows.push_back({ 0, cls::Static, QStringLiteral("例 7.5,10.5,13.0 \r\n注 !!  単位はメートル。"), 0, 170,
        224, 220, 40, kIdHint2, 2 });
    rows.push_back({ 0, cls::Button, QStringLiteral("OK"), PushButton, 160, 520, 100, 32, kIdOk, 3 });
    return rows;
}

} // namespace

// Held in a function-local static, so the text outlives the window and is shared by every job
// until the program ends.
std::u16string& DisplaySettingsWindow::rememberedFreeText()
{
    static std::u16string text;
    return text;
}

DisplaySettingsWindow::DisplaySettingsWindow(AllocationJob& job, QWidget* editor)
    : QDialog(editor)
    , m_job(job)
{
    setWindowTitle(QStringLiteral("表示設定"));
    setFixedSize(420, 570);
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int code, QWidget* control) {
        if (id == kIdFree && code == Notify::Clicked)
            enableFreeSetting(qobject_cast<QCheckBox*>(control)->isChecked());
        else if (id == kIdOk && code == Notify::Clicked)
            apply();
    });
    const std::vector<ControlSpec> rows = controls();
    createControls(this, rows, kIdOk);
    for (int i = 0; i < kBoxCount; ++i) {
        const double length = kBoxMetres[i] * 1000.0;
        // Exact comparison works for lengths set by the boxes, because apply stores the same
        // product, metres times 1000.
        const bool guided
            = std::find(job.guideLengths.begin(), job.guideLengths.end(), length) != job.guideLengths.end();
        control<QCheckBox>(this, kIdFirstBox + i)->setChecked(guided);
    }
    const bool free = !rememberedFreeText().empty();
    setControlText(this, kIdFreeText, QString::fromStdU16String(rememberedFreeText()));
    control<QCheckBox>(this, kIdFree)->setChecked(free);
    // setChecked does not emit Qt's clicked signal, so the matching controls are enabled here
    // directly.
    enableFreeSetting(free);
    placeWindow(this, 0);
}

DisplaySettingsWindow::~DisplaySettingsWindow()
{
    releaseControlFonts(this);
}

void DisplaySettingsWindow::enableFreeSetting(bool free)
{
    // The lookups are used without a null check, so this may run only after createControls has
    // made all the controls.
    for (int i = 0; i < kBoxCount; ++i)
        findControl(this, kIdFirstBox + i)->setEnabled(!free);
    for (int id : { kIdFreeText, kIdHint1, kIdHint2 })
        findControl(this, id)->setEnabled(free);
}

void DisplaySettingsWindow::apply()
{
    // Zero marks an unused slot. Clearing first keeps old lengths from surviving when fewer are
    // chosen this time.
    m_job.guideLengths.fill(0);
    if (control<QCheckBox>(this, kIdFree)->isChecked()) {
        rememberedFreeText() = controlText(this, kIdFreeText).toStdU16String();
        const FreeStockLengths parsed = parseFreeStockLengths(rememberedFreeText());
        // A refusal is shown but does not stop the change: the lengths returned with it are still
        // taken, up to the size of the guide array.
        if (parsed.refusal)
            prompt::show(this, *parsed.refusal);
        for (std::size_t i = 0; i < parsed.lengths.size() && i < m_job.guideLengths.size(); ++i)
            m_job.guideLengths[i] = parsed.lengths[i];
    } else {
        // Forgetting the text makes the next window open with the boxes active.
        rememberedFreeText().clear();
        // Ticked lengths are packed from the front: 12 and 6 give 12000, 6000 and then zeros. The
        // array needs a slot for each box, since all of them can be ticked.
        std::size_t next = 0;
        for (int i = 0; i < kBoxCount; ++i) {
            if (control<QCheckBox>(this, kIdFirstBox + i)->isChecked())
                m_job.guideLengths[next++] = kBoxMetres[i] * 1000.0;
        }
    }
    emit guidesChanged();
}

void DisplaySettingsWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    paintTopRule(this);
}

} // namespace varnholt
