// The engineers page.
#include "ui/report/engineerspage.h"

#include "core/report/inspectionreport.h"
#include "ui/report/engineerspainter.h"
#include "ui/report/engineerswindow.h"
#include "ui/report/reportpagehost.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/filelisting.h"
#include "ui/toolkit/pagecanvas.h"
#include "ui/toolkit/seams.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>

namespace varnholt {

namespace {

using namespace ctl;

// Lets the user place certificate pictures with the mouse and writes the result straight into the
// document. Either addPage or a click on a placed picture starts m_placement, mouse moves are
// passed on to it, and the next click drops the picture through dropCertificate. The right button,
// hiding or leaving the page, and opening the register window cancel the placement. New pictures
// come from the report window's engineer list, which pageActivated refills.
const ControlSpec kControls[] = {
    { 0, cls::Static, QStringLiteral("No.11"), Right | NoWrap, 440, 10, 80, 16, 3000, 14 },
    { 0, cls::Static, QStringLiteral("超音波検査技術者認定登録証"), Centre | NoWrap, 45, 60, 470, 18, 3001,
        17 },
};

} // namespace

EngineersPage::EngineersPage(InspectionReport& report, ReportPageHost& host)
    : ReportPageWidget(report, host)
    , m_placement(this)
{
    createControls(this, kControls, 3001);
    setMouseTracking(true);
}

// The reference leads into the document even though the method is const, so whatever drop changes
// through it changes the report itself.
EngineerCertificates& EngineersPage::certificates() const
{
    return report().certificates;
}

// EngineersWindow calls this too after each change of the register, so it has to work on a page
// that is already active.
void EngineersPage::pageActivated()
{
    const QString sys = host().sysFolder();
    listFiles(QDir(sys).filePath(QStringLiteral("*.bmp")), host().engineerList());
    update();
}

EngineersPage::~EngineersPage() = default;

void EngineersPage::hideEvent(QHideEvent* event)
{
    cancelDrag();
    ReportPageWidget::hideEvent(event);
}

void EngineersPage::pageDeactivated()
{
    cancelDrag();
}

void EngineersPage::pageAction()
{
    cancelDrag();
    EngineersWindow engineers(window(), host());
    engineers.exec();
}

QString EngineersPage::chosenEngineerFile() const
{
    const QComboBox* list = host().engineerList();
    if (!list || list->currentIndex() < 0)
        return {};
    // The entry keeps its file: an engineer whose name holds a blank is found as well.
    const QString file = list->currentData().toString();
    if (!file.isEmpty())
        return file;
    // An entry without a stored file is turned back into a file name by removing its blanks: "AB
    // (12)" becomes "AB(12).bmp" in the Sys folder.
    QString entry = list->currentText();
    entry.remove(QLatin1Char(' '));
    return QDir(host().sysFolder()).filePath(entry + QStringLiteral(".bmp"));
}

void EngineersPage::addPage()
{
    cancelDrag();
    const QString file = chosenEngineerFile();
    // The list may still show an engineer whose file has gone since it was filled; no drag starts
    // then.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    const int slot = nextCertificateSlot(certificates());
    if (slot < 0) {
        ask(window(), tooManyCertificatesMessage());
        return;
    }
    m_placement.startNew(slot, file);
}

void EngineersPage::pageClicked(QPoint point)
{
    if (m_placement.active())
        drop(point);
    else
        pickUp(point);
}

void EngineersPage::pickUp(QPoint point)
{
    const int slot = certificateAt(certificates(), point.x(), point.y());
    if (slot < 0)
        return;
    m_placement.pickUp(
        slot, certificates().boxes[slot], QString::fromStdU16String(certificates().paths[slot].str()), point);
}

void EngineersPage::drop(QPoint point)
{
    const PictureDrag::Target target = m_placement.takeForDrop();
    // The copy has to be taken before dropCertificate edits the certificates in place. A drop that
    // leaves them equal is not reported as a document change, but the page is repainted anyway
    // because the dragged box has to disappear.
    const EngineerCertificates before = certificates();
    dropCertificate(certificates(), target.slot, target.path.toStdU16String(), point.x(), point.y(),
        target.size.width(), target.size.height());
    update();
    if (!(certificates() == before))
        host().documentChanged();
}

void EngineersPage::cancelDrag()
{
    m_placement.cancel();
}

void EngineersPage::paintPage(PageCanvas& canvas)
{
    paintEngineersPage(certificates(), canvas);
    m_placement.paintBlankBox(canvas);
}

void EngineersPage::mouseMoveEvent(QMouseEvent* event)
{
    m_placement.move(event->position().toPoint());
    ReportPageWidget::mouseMoveEvent(event);
}

void EngineersPage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        cancelDrag();
    ReportPageWidget::mouseReleaseEvent(event);
}

} // namespace varnholt
