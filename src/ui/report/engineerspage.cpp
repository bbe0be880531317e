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

const ControlSpec kControls[] = {
    { 0, cls::Static, QStringLiteral("No.11"), Right | NoWrap, 440, 10, 80, 16, 3000, 14 },
    { 0, cls::Static, QStringLiteral("超音波検査技術者認定登録証"), Centre | NoWrap, 45, 60, 470, 18, 3001,
        17 },
};

QRect rectOf(const PageRect& box)
{
    return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

} // namespace

EngineersPage::EngineersPage(InspectionReport& report, ReportPageHost& host)
    : ReportPageWidget(report, host)
{
    createControls(this, kControls, 3001);
    setMouseTracking(true);
}

EngineerCertificates& EngineersPage::certificates() const
{
    return report().certificates;
}

void EngineersPage::pageActivated()
{
    const QString sys = host().sysFolder();
    listFiles(QDir(sys).filePath(QStringLiteral("*.bmp")), host().engineerList());
    update();
}

EngineersPage::~EngineersPage()
{
    // The outline is the program's one: a page closed in the middle of a drag must not leave it
    // counted as shown.
    m_drag.end(this);
}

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
    QString entry = list->currentText();
    entry.remove(QLatin1Char(' '));
    return QDir(host().sysFolder()).filePath(entry + QStringLiteral(".bmp"));
}

void EngineersPage::addPage()
{
    if (m_drag.active())
        cancelDrag();
    const QString file = chosenEngineerFile();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    const int slot = nextCertificateSlot(certificates());
    if (slot < 0) {
        ask(window(), tooManyCertificatesMessage());
        return;
    }
    const auto size = pictureFileSize(file);
    // A path longer than the report keeps would name another file when read back.
    if (!size || file.size() > static_cast<qsizetype>(FixedText<260>::maxLength)) {
        ask(window(), unreadablePictureMessage(file));
        return;
    }
    m_drag.start(this, { slot, file, *size }, pointerForNewPicture(this));
}

void EngineersPage::pageClicked(QPoint point)
{
    if (m_drag.active())
        drop(point);
    else
        pickUp(point);
}

void EngineersPage::pickUp(QPoint point)
{
    const int slot = certificateAt(certificates(), point.x(), point.y());
    if (slot < 0)
        return;
    const PageRect box = certificates().boxes[slot];
    const QString path = QString::fromStdU16String(certificates().paths[slot].str());
    const QSize size = pictureFileSize(path).value_or(QSize(box.right - box.left, box.bottom - box.top));
    m_blankBox = box;
    update(rectOf(box));
    m_drag.start(this, { slot, path, size }, point);
}

void EngineersPage::drop(QPoint point)
{
    const PictureDrag::Target target = m_drag.target();
    m_drag.end(this);
    const EngineerCertificates before = certificates();
    dropCertificate(certificates(), target.slot, target.path.toStdU16String(), point.x(), point.y(),
        target.size.width(), target.size.height());
    m_blankBox.reset();
    update();
    if (!(certificates() == before))
        host().documentChanged();
}

void EngineersPage::cancelDrag()
{
    if (!m_drag.active())
        return;
    m_drag.end(this);
    if (m_blankBox)
        update(rectOf(*m_blankBox));
    m_blankBox.reset();
}

void EngineersPage::paintPage(PageCanvas& canvas)
{
    paintEngineersPage(certificates(), canvas);
    if (m_blankBox)
        canvas.drawRectUnits(m_blankBox->left, m_blankBox->top, m_blankBox->right, m_blankBox->bottom, 0,
            Qt::white, Qt::white);
}

void EngineersPage::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag.active())
        m_drag.move(this, event->position().toPoint());
    ReportPageWidget::mouseMoveEvent(event);
}

void EngineersPage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        cancelDrag();
    ReportPageWidget::mouseReleaseEvent(event);
}

} // namespace varnholt
