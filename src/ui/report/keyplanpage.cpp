// The key plan page.
#include "ui/report/keyplanpage.h"

#include "core/report/inspectionreport.h"
#include "core/report/keyplangrid.h"
#include "ui/report/keyplangridwindow.h"
#include "ui/report/keyplanmethodwindow.h"
#include "ui/report/keyplanpainter.h"
#include "ui/report/reportpagehost.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/pagecanvas.h"
#include "ui/toolkit/picturepanel.h"
#include "ui/toolkit/seams.h"

#include <QMouseEvent>
#include <QStandardPaths>

namespace varnholt {

namespace {

using namespace ctl;

// Shows the key plan sheet and lets the user paste, move and delete pictures on it. pageAction
// asks for the method and opens the grid window or starts a paste. While a picture is carried,
// mouse moves go to m_placement; the next click drops it, and a click on a placed picture picks it
// up. The plan itself lies in the report, and m_placement holds the drag until it is dropped or
// cancelled.
constexpr int kIdNumber = 3000;
constexpr int kIdHint = 3001;

const ControlSpec kControls[] = {
    { 0, cls::Static, QStringLiteral("No.5"), Right | NoWrap, 440, 10, 80, 16, kIdNumber, 14 },
    { 0, cls::Static, QString(), NoWrap, 50, 32, 460, 16, kIdHint, 9 },
};

} // namespace

KeyPlanPage::KeyPlanPage(InspectionReport& report, ReportPageHost& host)
    : ReportPageWidget(report, host)
    , m_placement(this)
{
    createControls(this, kControls, kIdHint);
    // Without tracking, Qt sends moves only while a button is held, and a carried picture would
    // not follow the mouse between clicks.
    setMouseTracking(true);
}

KeyPlan& KeyPlanPage::plan() const
{
    return report().keyPlan;
}

void KeyPlanPage::pageActivated()
{
    placeNorthArrow();
    update();
}

KeyPlanPage::~KeyPlanPage() = default;

void KeyPlanPage::hideEvent(QHideEvent* event)
{
    cancelDrag();
    ReportPageWidget::hideEvent(event);
}

void KeyPlanPage::pageDeactivated()
{
    cancelDrag();
}

void KeyPlanPage::placeNorthArrow()
{
    delete m_arrow;
    // The old panel is gone by now, so a plan without an arrow leaves none, and repeated calls do
    // not pile up panels.
    const auto arrow = keyPlanNorthArrow(plan());
    if (!arrow)
        return;
    m_arrow = createPicturePanel(this, arrow->picture, kFrameNone);
    m_arrow->move(arrow->x, arrow->y);
    m_arrow->show();
}

void KeyPlanPage::pageAction()
{
    cancelDrag();
    KeyPlanMethodWindow method(window());
    // Cancelling here leaves the plan's mode as it was.
    if (method.exec() != QDialog::Accepted)
        return;
    plan().pictureMode = method.pictureMode();
    if (plan().pictureMode == 0) {
        KeyPlanGridWindow grid(*this);
        grid.exec();
        return;
    }
    // Checked before the file dialog opens, so the user does not choose a file that has no slot to
    // go to.
    if (nextKeyPlanPictureSlot(plan()) < 0) {
        ask(window(), tooManyKeyPlanPicturesMessage());
        return;
    }
    startPastingPicture();
}

void KeyPlanPage::startPastingPicture()
{
    FileDialogRequest request;
    request.title = QStringLiteral("外部で作成したキープランの画像ファイルを選択してください。");
    request.folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    request.filter = QStringLiteral("ビットマップファイル(*.bmp)");
    request.defaultSuffix = QStringLiteral("bmp");
    const QString path = chooseOpenFile(window(), request);
    if (path.isEmpty())
        return;
    if (!m_placement.startNew(nextKeyPlanPictureSlot(plan()), path))
        return;
    setHint(QStringLiteral("黒の枠外クリックの場合はキャンセルになります。"));
}

void KeyPlanPage::pageClicked(QPoint point)
{
    // In grid mode there are no pictures to handle, so clicks are ignored.
    if (plan().pictureMode != 1)
        return;
    if (m_placement.active())
        drop(point);
    else
        pickUp(point);
}

void KeyPlanPage::pickUp(QPoint point)
{
    const int slot = keyPlanPictureAt(plan(), point.x(), point.y());
    if (slot < 0)
        return;
    setHint(QStringLiteral("黒の枠外クリックの場合は削除になります。"));
    m_placement.pickUp(
        slot, plan().pictureBoxes[slot], QString::fromStdU16String(plan().picturePaths[slot].str()), point);
}

void KeyPlanPage::drop(QPoint point)
{
    const PictureDrag::Target target = m_placement.takeForDrop();
    // The copy lets the end of this method tell a real change from a picture put back where it
    // was, which must not mark the report as changed.
    const KeyPlan before = plan();
    dropKeyPlanPicture(plan(), target.slot, target.path.toStdU16String(), point.x(), point.y(),
        target.size.width(), target.size.height());
    setHint(QString());
    update();
    if (!(plan() == before))
        host().documentChanged();
}

void KeyPlanPage::cancelDrag()
{
    // The hint is cleared only if a drag was really cancelled, so calling this with none running
    // is harmless.
    if (m_placement.cancel())
        setHint(QString());
}

void KeyPlanPage::setHint(const QString& text)
{
    setControlText(this, kIdHint, text);
}

void KeyPlanPage::paintPage(PageCanvas& canvas)
{
    paintKeyPlanPage(plan(), canvas);
    // Painted after the page so that the box of the carried picture lies on top.
    m_placement.paintBlankBox(canvas);
}

void KeyPlanPage::mouseMoveEvent(QMouseEvent* event)
{
    m_placement.move(event->position().toPoint());
    ReportPageWidget::mouseMoveEvent(event);
}

void KeyPlanPage::mouseReleaseEvent(QMouseEvent* event)
{
    // The right button gives up the drag without dropping, so the plan is not touched.
    if (event->button() == Qt::RightButton)
        cancelDrag();
    ReportPageWidget::mouseReleaseEvent(event);
}

} // namespace varnholt
