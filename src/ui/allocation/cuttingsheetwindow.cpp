// The cutting-instruction window.
#include "ui/allocation/cuttingsheetwindow.h"

#include "core/allocation/allocationjob.h"
#include "core/allocation/printout/planbars.h"
#include "ui/allocation/allocationprinting.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/tooltips.h"

#include <QComboBox>
#include <QPainter>

namespace varnholt {

namespace {

using namespace ctl;

// Shows the heading of the cutting instructions as an editable sheet and prints the plan under it.
// The constructor fills the controls from the job once; print writes the edited texts back, builds
// the plan from the job and closes the window. Remnants join the plan only at that point, so
// setRemnants has to be called before OK is pressed, and the usage line shown here is worked out
// without them.
constexpr int kIdDate = 3005;
constexpr int kIdProject = 3006;
constexpr int kIdKerf = 3007;
constexpr int kIdSteel = 3008;
constexpr int kIdUsage = 3009;
constexpr int kIdMaterial = 3010;
constexpr int kIdOk = 1;

const ControlSpec kControls[] = {
    { 0, cls::Static, QStringLiteral("Page - 1"), NoWrap, 62, 32, 100, 16, 3001, 2 },
    { 0, cls::Static, QStringLiteral("切断指示書"), NoWrap, 330, 36, 200, 32, 3002, 5 },
    { 0, cls::Static, QString(), Right | NoWrap, 690, 50, 230, 18, kIdDate, 2 },
    { 0, cls::Edit, QString(), 0, 110, 80, 460, 28, kIdProject, 4 },
    { 0, cls::Static, QString(), NoWrap | VCentre, 620, 82, 250, 24, kIdKerf, 3 },
    { 0, cls::Edit, QString(), 0, 110, 122, 220, 26, kIdSteel, 3 },
    { 0, cls::Static, QString(), NoWrap | VCentre, 340, 122, 380, 26, kIdUsage, 3 },
    { 0, cls::Static, QStringLiteral("材質"), NoWrap | VCentre, 730, 122, 40, 26, 3003, 3 },
    { 0, cls::ComboBox, QString(), DropDown | Sorted, 772, 122, 150, 300, kIdMaterial, 3 },
    { 0, cls::Static, QStringLiteral("1 本目"), NoWrap, 110, 170, 100, 18, 3004, 2 },
    { 0, cls::Button, QStringLiteral("OK"), DefaultButton, 820, 250, 100, 34, kIdOk, 3 },
};

const ToolTipEntry kTips[] = {
    { kIdProject, "工事名、図番、作番、等々、変更する場合は書き換えてください。" },
    { kIdSteel, "H-200x100x5.5x8  L-50x50x6... 等々、変更する場合は書き換えてください。" },
    { kIdMaterial, "鋼材に合ったように書き換えてください。空白にすると材質の文字も印刷されません。" },
    { 0, nullptr },
};

QString toQ(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

} // namespace

QStringList CuttingSheetWindow::materials()
{
    return { "SN400A", "SN400B", "SN400C", "SN490B", "SN490C", "SS400", "SS490", "SS540", "SM400A", "SM400B",
        "SM400C", "SM490A", "SM490B", "SM490C", "SM490YA", "SM490YB", "SM520B", "SM520C", "SMA400AW",
        "SMA400BW", "SMA400CW", "SMA400AP", "SMA400BP", "SMA400CP", "SMA490AW", "SMA490BW", "SMA490CW",
        "SMA490AP", "SMA490BP", "SMA490CP", "SSC400", "SWH400", "SWH400L", "STKN400W", "STKN400B", "STKN490B",
        "STK400", "STK490", "STKR400", "STKR490", "SC480", "SCW410", "SCW480", "SCW410-CF", "SCW480-CF",
        "SCW490-CF", "SDP1T", "SDP1TG", "SDP2", "SDP2G", "SDP3", "SNR400A", "SNR400B", "SNR490B" };
}

CuttingSheetWindow::CuttingSheetWindow(AllocationJob& job, QWidget* owner)
    : QDialog(owner)
    , m_job(job)
{
    setWindowTitle(QStringLiteral("切断指示書"));
    setFixedSize(1010, 300);
    // The sheet is painted white whatever the colour scheme, so the label text is fixed to black
    // to stay readable under a dark one.
    QPalette sheet = palette();
    sheet.setColor(QPalette::WindowText, Qt::black);
    setPalette(sheet);
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int code, QWidget*) {
        if (id == kIdOk && code == Notify::Clicked)
            print();
    });
    createControls(this, kControls, kIdOk);
    attachToolTips(this, kTips);

    setControlText(this, kIdDate, toQ(printTimeText(currentPrintTime())));
    // An empty project name shows the label text instead, and print stores whatever the field then
    // holds as the job's project name.
    setControlText(
        this, kIdProject, job.projectName.empty() ? QStringLiteral("工事名:") : toQ(job.projectName));
    setControlTextF(this, kIdKerf, u"切り代 %.1lfmm に想定", job.kerf);
    setControlText(this, kIdSteel, toQ(job.shapeKind));
    setControlTextF(
        this, kIdUsage, u"%d本 使用 ( %s)", static_cast<long long>(job.barCount), usageText(planBars(job)));
    fillComboBox(this, kIdMaterial, materials(), -1);
    // Sets the text rather than an index, so a job material that is not in the list can still
    // appear in the box. SS400 stands in when the job has none.
    if (auto* material = control<QComboBox>(this, kIdMaterial))
        material->setCurrentText(job.material.empty() ? QStringLiteral("SS400") : toQ(job.material));
    placeWindow(this, 0);
}

CuttingSheetWindow::~CuttingSheetWindow()
{
    releaseControlFonts(this);
}

void CuttingSheetWindow::print()
{
    // The texts go into the job before the heading is put together, so the printout and the job
    // agree and the next opening shows the edited values.
    m_job.projectName = controlText(this, kIdProject).toStdU16String();
    m_job.shapeKind = controlText(this, kIdSteel).toStdU16String();
    m_job.material = controlText(this, kIdMaterial).toStdU16String();
    // Takes the sheet off the screen during printing; the object itself lives on as the parent
    // passed to printCuttingSheet.
    hide();
    const CuttingSheetHeading heading { m_job.projectName, m_job.shapeKind, m_job.material,
        currentPrintTime() };
    // The plan is built afresh from the job, and the remnants are added to this local copy only,
    // leaving the job's bars as they are.
    PlanBars plan = planBars(m_job);
    plan.remnants = m_remnants;
    printCuttingSheet(this, plan, heading);
    // Runs whatever came of the printing, so the window closes after one OK. 1 equals
    // QDialog::Accepted.
    done(1);
}

void CuttingSheetWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // The one-pixel outline is drawn at the far edges too, hence the -1: it ends at x = 939 and y
    // = 299, the last pixel row of the 300 high window.
    painter.drawRect(50, 25, 940 - 50 - 1, 300 - 25 - 1);
    painter.setFont(makeFaceFont(kFacePMincho, 30, 700));
    drawTextEscaped(painter, QPointF(70, 200), QStringLiteral("～"), 900);
    // Ended before the rule is painted, since a widget can have only one active painter at a time.
    painter.end();
    paintTopRule(this);
}

} // namespace varnholt
