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

constexpr int kIdNumber = 3000;
constexpr int kIdHint = 3001;

const ControlSpec kControls[] = {
    { 0, cls::Static, QStringLiteral("No.5"), Right | NoWrap, 440, 10, 80, 16, kIdNumber, 14 },
    { 0, cls::Static, QString(), NoWrap, 50, 32, 460, 16, kIdHint, 9 },
};

QRect rectOf(const PageRect& box)
{
    return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

} // namespace

KeyPlanPage::KeyPlanPage(InspectionReport& report, ReportPageHost& host)
    : ReportPageWidget(report, host)
{
    createControls(this, kControls, kIdHint);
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

KeyPlanPage::~KeyPlanPage()
{
    // The outline is the program's one: a page closed in the middle of a drag must not leave it
    // counted as shown.
    m_drag.end(this);
}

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
    const auto arrow = keyPlanNorthArrow(plan());
    if (!arrow)
        return;
    m_arrow = createPicturePanel(this, arrow->picture, kFrameNone);
    m_arrow->move(arrow->x, arrow->y);
    m_arrow->show();
}

void KeyPlanPage::pageAction()
{
    if (m_drag.active())
        cancelDrag();
    KeyPlanMethodWindow method(window());
    if (method.exec() != QDialog::Accepted)
        return;
    plan().pictureMode = method.pictureMode();
    if (plan().pictureMode == 0) {
        KeyPlanGridWindow grid(*this);
        grid.exec();
        return;
    }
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
    const auto size = pictureFileSize(path);
    // A path longer than the report keeps would name another file when read back.
    if (!size || path.size() > static_cast<qsizetype>(FixedText<260>::maxLength)) {
        ask(window(), unreadablePictureMessage(path));
        return;
    }
    m_drag.start(this, { nextKeyPlanPictureSlot(plan()), path, *size }, pointerForNewPicture(this));
    setHint(QStringLiteral("黒の枠外クリックの場合はキャンセルになります。"));
}

void KeyPlanPage::pageClicked(QPoint point)
{
    if (plan().pictureMode != 1)
        return;
    if (m_drag.active())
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
    const PageRect box = plan().pictureBoxes[slot];
    const QString path = QString::fromStdU16String(plan().picturePaths[slot].str());
    // A picture that no longer reads keeps the size of its box.
    const QSize size = pictureFileSize(path).value_or(QSize(box.right - box.left, box.bottom - box.top));
    m_blankBox = box;
    update(rectOf(box));
    m_drag.start(this, { slot, path, size }, point);
}

void KeyPlanPage::drop(QPoint point)
{
    const PictureDrag::Target target = m_drag.target();
    m_drag.end(this);
    const KeyPlan before = plan();
    dropKeyPlanPicture(plan(), target.slot, target.path.toStdU16String(), point.x(), point.y(),
        target.size.width(), target.size.height());
    m_blankBox.reset();
    setHint(QString());
    update();
    if (!(plan() == before))
        host().documentChanged();
}

void KeyPlanPage::cancelDrag()
{
    if (!m_drag.active())
        return;
    m_drag.end(this);
    if (m_blankBox)
        update(rectOf(*m_blankBox));
    m_blankBox.reset();
    setHint(QString());
}

void KeyPlanPage::setHint(const QString& text)
{
    setControlText(this, kIdHint, text);
}

void KeyPlanPage::paintPage(PageCanvas& canvas)
{
    paintKeyPlanPage(plan(), canvas);
    if (m_blankBox)
        canvas.drawRectUnits(m_blankBox->left, m_blankBox->top, m_blankBox->right, m_blankBox->bottom, 0,
            Qt::white, Qt::white);
}

void KeyPlanPage::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag.active())
        m_drag.move(this, event->position().toPoint());
    ReportPageWidget::mouseMoveEvent(event);
}

void KeyPlanPage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        cancelDrag();
    ReportPageWidget::mouseReleaseEvent(event);
}

} // namespace varnholt
