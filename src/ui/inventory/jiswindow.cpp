// The JIS window.
#include "ui/inventory/jiswindow.h"

#include "core/inventory/jistable.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"

namespace varnholt {

namespace {

// Shows a read-only reference table in a dialog. A static function turns the table of standards
// into padded text lines, the constructor lays these out as one label per line, and OK closes the
// window. Nothing is handed back to the caller.
constexpr int kOkId = 3100;

QString q(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QStringList JisWindow::lines()
{
    QStringList out;
    for (const JisStandard& standard : jisStandards()) {
        QStringList grades;
        for (std::u16string_view grade : standard.grades)
            grades << q(grade);
        const QString head = QStringLiteral("%1, %2,").arg(q(standard.name), q(standard.title));
        // Padding makes the grades start at character 36. A longer head is not cut, so its grades
        // simply start further right.
        const QString padded = head.leftJustified(36, QLatin1Char(' '));
        if (grades.size() > 10) { // only the twelve weathering grades need a second line
            // Twelve grades split into six and six; the second line opens with 36 blanks to stand
            // under the first.
            out << padded + grades.mid(0, 6).join(QLatin1Char(','));
            out << QString(36, QLatin1Char(' ')) + grades.mid(6).join(QLatin1Char(','));
        } else {
            out << padded + grades.join(QLatin1Char(','));
        }
    }
    return out;
}

JisWindow::JisWindow(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("JIS規格"));
    setFixedSize(920, 400);
    const QStringList texts = lines();
    // Line i sits at y = 12 + 20 * i, so sixteen lines end at 332, clear of the note at 350; a
    // seventeenth would reach 352.
    for (int i = 0; i < texts.size(); ++i)
        createControl(this, { 0, cls::Static, texts[i], ctl::NoWrap, 20, 12 + 20 * i, 880, 20, 3000 + i, 8 });
    createControl(this,
        { 0, cls::Static, QStringLiteral("JIS規格は鋼種を選択すると自動的に設定されます。"), ctl::NoWrap, 20,
            350, 500, 22, 3050, 2 });
    createControl(
        this, { 0, cls::Button, QStringLiteral("OK"), ctl::DefaultButton, 800, 350, 100, 30, kOkId, 3 });
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int, QWidget*) {
        if (id == kOkId)
            accept();
    });
    placeWindow(this, 0);
}

JisWindow::~JisWindow()
{
    releaseControlFonts(this);
}

void JisWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

} // namespace varnholt
