// The NC file viewer window.
#include "ui/ncview/ncviewerwindow.h"

#include "core/nc/ncdrawingbuilder.h"
#include "core/nc/partshape.h"
#include "ui/ncview/nccommandlistmodel.h"
#include "ui/ncview/nchelpwindow.h"
#include "ui/ncview/ncpainter.h"
#include "ui/ncview/ncviewerowner.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QTableView>
#include <QTimer>

namespace varnholt {

namespace {

using namespace ctl;

// Shows a plate's NC drawing and lets its unplaced parts be put on it with the mouse. The
// constructor loads the parts, builds the drawing and lays out the controls, which fits the view.
// Painting goes through m_cache: whatever changes the picture calls invalidate(), while a moving
// part only asks for a canvas update and is drawn over the cached image. Placing runs from
// startPlacing() through mouseMoved() to place(), with its state held in m_view, and ends by
// writing the origin into the owner's part row.
constexpr int kIdSizeLabel = 3000;
constexpr int kIdSize = 3001;
constexpr int kIdFit = 3002;
constexpr int kIdOrigin = 3003;
constexpr int kIdNcData = 3004;
constexpr int kIdPlaced = 3005;
constexpr int kIdMarkLabel = 3006;
constexpr int kIdPlacement = 3007;
constexpr int kIdPlace = 3008;
constexpr int kIdHelp = 3009;
constexpr int kIdFileName = 3010;
constexpr int kIdCommands = 3011;
constexpr int kIdCanvas = 3012;
constexpr int kShapeColumn = 3; // of a plate part row: the shape text
constexpr int kKindColumn = 4;

// The positions of the file name, the command list and the canvas hold only for the 1400 x 800
// start size; layoutControls() moves these three with the window.
const ControlSpec kControls[] = {
    { 0, cls::Static, QStringLiteral("鋼板サイズ"), NoWrap | VCentre, 10, 10, 70, 22, kIdSizeLabel, 2 },
    { 0, cls::Edit, QString(), ReadOnly, 84, 10, 110, 22, kIdSize, 2 },
    { 0, cls::Button, QStringLiteral("全体図"), PushButton, 202, 8, 70, 26, kIdFit, 2 },
    { 0, cls::Button, QStringLiteral("原点表示"), AutoCheckBox, 282, 10, 90, 22, kIdOrigin, 2 },
    { 0, cls::Button, QStringLiteral("NCデータ表示"), AutoCheckBox, 376, 10, 110, 22, kIdNcData, 2 },
    { 0, cls::Button, QStringLiteral("ビューワー配置部材表示"), AutoCheckBox, 490, 10, 170, 22, kIdPlaced,
        2 },
    { 0, cls::Static, QStringLiteral("部材マーク"), NoWrap | VCentre, 668, 10, 70, 22, kIdMarkLabel, 2 },
    { 0, cls::ComboBox, QString(), DropDownList, 740, 9, 200, 24, kIdPlacement, 2 },
    { 0, cls::Button, QStringLiteral("配置"), PushButton, 948, 8, 56, 26, kIdPlace, 2 },
    { 0, cls::Button, QStringLiteral("表示ヘルプ"), PushButton, 1012, 8, 88, 26, kIdHelp, 2 },
    { 0, cls::Static, QString(), NoWrap | VCentre, 1170, 10, 220, 18, kIdFileName, 2 },
    { 0, cls::ListView, QString(), SingleSelection | ShowSelectionAlways, 1170, 30, 220, 760, kIdCommands,
        2 },
    { 0, cls::Canvas, QString(), 0, 10, 40, 1150, 750, kIdCanvas, 0 },
};

QString toQ(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

bool isChecked(const QWidget* window, int id)
{
    const auto* box = control<QCheckBox>(window, id);
    return box && box->isChecked();
}

} // namespace

NcViewerWindow::NcViewerWindow(NcViewerOwner& owner, QWidget* parent)
    : QDialog(parent)
    , m_owner(owner)
{
    setWindowTitle(QStringLiteral("NC ファイルビューワー"));
    resize(1400, 800);
    // Narrower, the command list would cover the controls of the top row.
    setMinimumSize(1340, 400);
    createControls(this, kControls, kIdCanvas);
    m_canvas = control<Canvas>(this, kIdCanvas);
    m_placement = control<QComboBox>(this, kIdPlacement);
    m_commandView = control<QTableView>(this, kIdCommands);
    if (m_placement)
        m_placement->view()->setMinimumWidth(240);
    // The drawing and the placed parts are shown from the start; the axes on request.
    for (int id : { kIdNcData, kIdPlaced }) {
        if (auto* box = control<QCheckBox>(this, id))
            box->setChecked(true);
    }

    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int code, QWidget*) {
        if (code != Notify::Clicked)
            return;
        switch (id) {
        case kIdFit:
            fitView();
            break;
        case kIdOrigin:
        case kIdNcData:
        case kIdPlaced:
            invalidate();
            break;
        case kIdPlace:
            startPlacing();
            break;
        case kIdHelp:
            showHelp();
            break;
        default:
            break;
        }
    });
    connect(m_canvas, &Canvas::paintRequested, this,
        [this](Canvas*, QPainter& painter) { paintCanvas(painter); });
    connect(m_canvas, &Canvas::leftButtonDown, this,
        [this](Canvas*, QPoint position, Qt::KeyboardModifiers modifiers) { leftDown(position, modifiers); });
    connect(m_canvas, &Canvas::rightButtonDown, this,
        [this](Canvas*, QPoint, Qt::KeyboardModifiers) { rightDown(); });
    connect(m_canvas, &Canvas::mouseMoved, this,
        [this](Canvas*, QPoint position, Qt::MouseButtons, Qt::KeyboardModifiers) { mouseMoved(position); });
    connect(m_canvas, &Canvas::wheelTurned, this,
        [this](Canvas*, int delta, QPoint position, Qt::KeyboardModifiers) { wheel(delta, position); });
    // Without tracking, Qt reports moves only while a button is held, and the shape could not
    // follow the mouse between the click on the button and the click on the canvas.
    m_canvas->setMouseTracking(true);
    // The filter sits on the application so that F1 is noticed whichever widget has the focus.
    qApp->installEventFilter(this);

    // The plate and the drawing's extents have to be known before layoutControls() fits the view
    // to them.
    loadParts();
    placeWindow(this, 0);
    layoutControls();
}

NcViewerWindow::~NcViewerWindow()
{
    qApp->removeEventFilter(this);
    // m_list is destroyed with the members, before the base class deletes the child view and the
    // model built on that list. Detaching the model here keeps the view from asking it for rows in
    // between.
    if (m_commandView)
        m_commandView->setModel(nullptr);
    releaseControlFonts(this);
}

void NcViewerWindow::loadParts()
{
    setControlText(this, kIdSize, toQ(m_owner.plateSizeText()));
    m_view.setPlate(NcView::plateSize(m_owner.plateSizeText()));
    // Fills m_list and m_entries, so it comes before the drawing, the command model and the
    // placement list that are made from them.
    m_load = loadPlateParts(m_owner.plateParts(), m_list, m_entries);
    m_drawing = buildDrawing(m_list);
    setControlText(this, kIdFileName, toQ(m_load.firstFileName));

    m_commandModel = new NcCommandListModel(m_list, this);
    if (m_commandView) {
        m_commandView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        m_commandView->verticalHeader()->setDefaultSectionSize(m_commandView->fontMetrics().height() + 4);
        m_commandView->setModel(m_commandModel);
        m_commandView->setColumnWidth(0, 80);
        m_commandView->setColumnWidth(1, 130);
    }
    if (m_placement) {
        // Items are added in the order of m_entries, so an index in the combo box is also an index
        // into m_entries. startPlacing() and place() rely on this.
        for (const NcPlacementEntry& entry : m_entries)
            m_placement->addItem(toQ(entry.label));
        // Qt selects the first item added to an empty combo box; clearing the selection makes the
        // user choose a part before placing.
        m_placement->setCurrentIndex(-1);
    }
    // With no part to offer, the placement controls are disabled, and so is the check box for
    // placed parts; paintCanvas() then shows those parts whatever the box says.
    if (m_load.offered == 0) {
        for (int id : { kIdPlaced, kIdMarkLabel, kIdPlacement, kIdPlace }) {
            if (QWidget* widget = findControl(this, id))
                widget->setEnabled(false);
        }
    }
}

void NcViewerWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once, but the loading messages appear only the first time.
    if (!m_reported) {
        m_reported = true;
        // After the window is open: the files that could not be read, then the drawing's limit.
        QTimer::singleShot(0, this, [this] { reportLoading(); });
    }
}

void NcViewerWindow::reportLoading()
{
    if (const std::optional<Message> message = readFailureMessage(m_load.failures))
        ask(this, *message);
    if (m_drawing.truncated())
        ask(this, QStringLiteral("図形が多すぎるため、最初の 10000000 個だけを表示しています。"),
            QStringLiteral("Info"), MessageIcon::Information);
}

void NcViewerWindow::layoutControls()
{
    const int w = width();
    const int h = height();
    // The right column starts at w - 230 and the canvas ends at w - 240, which leaves a gap of 10.
    // At the minimum width of 1340 the column starts at 1110, just clear of the help button that
    // ends at 1012 + 88 = 1100.
    if (QWidget* name = findControl(this, kIdFileName))
        name->setGeometry(w - 230, 10, 220, 18);
    if (m_commandView)
        m_commandView->setGeometry(w - 230, 30, 220, std::max(1, h - 40));
    if (m_canvas)
        m_canvas->setGeometry(10, 40, std::max(1, w - 250), std::max(1, h - 50));
    // The canvas size must reach the view before fit(), which divides by it. As each resize comes
    // through here, resizing the window also drops the user's zoom and centring.
    m_view.setCanvasSize(m_canvas->width(), m_canvas->height());
    m_view.fit(m_drawing.extents());
    invalidate();
}

void NcViewerWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layoutControls();
}

void NcViewerWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    paintTopRule(this);
}

bool NcViewerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat is ignored so that a held key counts as one press. The event is passed on,
        // and seeing it again on its way through parent widgets only sets the same flag again.
        if (key->key() == Qt::Key_F1 && !key->isAutoRepeat())
            m_f1Down = event->type() == QEvent::KeyPress;
    }
    return QDialog::eventFilter(watched, event);
}

void NcViewerWindow::fitView()
{
    if (m_f1Down)
        return;
    m_view.fit(m_drawing.extents());
    invalidate();
}

// For changes to the picture itself: the view, the check boxes or the placed parts. A moving shape
// calls update() on the canvas instead and keeps the cache.
void NcViewerWindow::invalidate()
{
    m_cacheValid = false;
    if (m_canvas)
        m_canvas->update();
}

void NcViewerWindow::paintCanvas(QPainter& painter)
{
    const QSize size(m_view.canvasWidth(), m_view.canvasHeight());
    // The cache is painted again only when it is marked stale or the canvas size differs; a new
    // image is allocated only for a new size.
    if (!m_cacheValid || m_cache.size() != size) {
        if (m_cache.size() != size)
            m_cache = QImage(size, QImage::Format_RGB32);
        NcPicture picture;
        picture.drawing = &m_drawing;
        picture.showOrigin = isChecked(this, kIdOrigin);
        picture.showNcData = isChecked(this, kIdNcData);
        picture.showPlaced = isChecked(this, kIdPlaced) || m_load.offered == 0;
        const TextTable& parts = m_owner.plateParts();
        for (int row = 0; row < parts.rowCount(); ++row) {
            // A row whose kind text gives an empty label is left out, even if its shape text would
            // parse.
            if (placementLabel(u"", u"", parts.cell(row, kKindColumn)).empty())
                continue;
            const PartShape shape = parseShape(parts.cell(row, kShapeColumn));
            // Rows without an origin are still waiting to be placed and are not drawn.
            if (shape.placed && shape.kind != PartShapeKind::None)
                picture.placed.push_back(shape);
        }
        // This painter ends with the block, so it has finished with m_cache before the image is
        // drawn below.
        QPainter cachePainter(&m_cache);
        paintNcPicture(cachePainter, m_view, picture);
        m_cacheValid = true;
    }
    // lastX stays -1 until the mouse first moves over the canvas, so a placement that has just
    // started shows the plain picture.
    if (m_view.animation != PartShapeKind::None && m_view.lastX >= 0)
        paintPlacementFrame(painter, m_cache, m_view, m_view.placementShape, m_view.lastX, m_view.lastY);
    else
        painter.drawImage(0, 0, m_cache);
}

void NcViewerWindow::startPlacing()
{
    // The index is -1 while nothing is chosen, also right after a placement, and the button then
    // does nothing.
    const int index = m_placement ? m_placement->currentIndex() : -1;
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return;
    const NcPlacementEntry& entry = m_entries[static_cast<std::size_t>(index)];
    // The shape comes from the part's row, not from the label (a mark may hold "円 ").
    const PartShape shape = parseShape(m_owner.plateParts().cell(entry.row, kShapeColumn));
    if (shape.kind == PartShapeKind::None) {
        ask(this, QStringLiteral("この部材の形状を読めません。"), QStringLiteral("ERROR"));
        return;
    }
    // Both numbers are kept: the entry index removes the choice from the list afterwards, the row
    // says where the origin is written.
    m_view.placementEntry = index;
    m_view.placementRow = entry.row;
    m_view.placementShape = shape;
    m_view.animation = shape.kind;
    m_view.lastX = -1;
    m_view.lastY = -1;
}

void NcViewerWindow::stopAnimation()
{
    m_view.animation = PartShapeKind::None;
    m_view.lastX = -1;
    m_view.lastY = -1;
    if (m_canvas)
        m_canvas->update();
}

void NcViewerWindow::mouseMoved(QPoint position)
{
    if (m_view.animation == PartShapeKind::None)
        return;
    // Only the position is stored here; paintCanvas() draws the shape there over the cached
    // picture, so the drawing is not painted again for each move.
    m_view.lastX = position.x();
    m_view.lastY = position.y();
    m_canvas->update();
}

void NcViewerWindow::rightDown()
{
    if (m_view.animation != PartShapeKind::None)
        stopAnimation();
}

void NcViewerWindow::leftDown(QPoint position, Qt::KeyboardModifiers modifiers)
{
    // Control is tested first, so a Ctrl click during a placement moves the view and the part
    // keeps following the mouse.
    if (modifiers & Qt::ControlModifier) {
        m_view.centreOn(position.x(), position.y());
        invalidate();
        return;
    }
    if (m_view.animation != PartShapeKind::None)
        place(position);
}

void NcViewerWindow::place(QPoint position)
{
    // Row and entry are copied before the animation stops. The row is then checked against the
    // current list, and a row outside it ends the placement without writing.
    const int row = m_view.placementRow;
    const int entry = m_view.placementEntry;
    stopAnimation();
    TextTable& parts = m_owner.plateParts();
    if (row < 0 || row >= parts.rowCount())
        return;
    // The click is converted with the scale and offsets in force now, so zooming or centring
    // during the placement does not shift the result.
    const double x = m_view.worldX(position.x());
    const double y = m_view.worldY(position.y());
    parts.setCell(row, kShapeColumn, placedShapeText(parts.cell(row, kShapeColumn), x, y));
    if (entry >= 0 && entry < static_cast<int>(m_entries.size())) {
        // The entry leaves the vector and the combo box together, otherwise the later indices
        // would point at the wrong parts. The remaining entries keep their row numbers, since no
        // row is removed from the part list.
        m_entries.erase(m_entries.begin() + entry);
        if (m_placement) {
            m_placement->removeItem(entry);
            m_placement->setCurrentIndex(-1);
        }
    }
    m_view.placementEntry = -1;
    m_view.placementRow = -1;
    // The owner mirrors the part list, so it is told only after the cell holds the new origin.
    m_owner.partPlaced(row);
    invalidate();
}

void NcViewerWindow::wheel(int delta, QPoint position)
{
    if (m_view.wheel(position.x(), position.y(), delta))
        invalidate();
}

void NcViewerWindow::showHelp()
{
    NcHelpWindow help(this);
    help.exec();
}

} // namespace varnholt
