// The manual editor.
#include "ui/allocation/manualeditor.h"

#include "core/allocation/allocationjob.h"
#include "core/allocation/planedits.h"
#include "core/allocation/planner.h"
#include "core/text/textops.h"
#include "ui/allocation/barwindow.h"
#include "ui/allocation/displaysettingswindow.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/tooltips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace varnholt {

namespace {

using namespace ctl;

// Shows the cutting plan on a canvas and lets the user rearrange it with the mouse. Canvas signals
// lead to press, move, release and wheel; a press takes a piece out of its bar, and the release
// inserts it into a bar or leaves it lying free. The drag state lives in the shared job, while the
// outline that follows the cursor belongs to the window. Changes to the plan end in planChanged,
// which recalculates the summary, repaints and refreshes the bar window. Painting and hit testing
// walk the bars with the same geometry, so they must change together.
constexpr int kIdSummary = 3000;
constexpr int kIdReset = 3001;
constexpr int kIdBars = 3002;
constexpr int kIdClose = 3003;
constexpr int kIdSettings = 3004;
constexpr int kIdCanvas = 3005;
constexpr int kUpwardFont = 21;

const ControlSpec kControls[] = {
    { 0, cls::Button, QStringLiteral("初期表示"), PushButton, 10, 8, 100, 26, kIdReset, 2 },
    { 0, cls::Button, QStringLiteral("本数、サイズ変更"), PushButton, 120, 8, 150, 26, kIdBars, 2 },
    { 0, cls::Static, QString(), NoWrap | VCentre, 290, 10, 700, 20, kIdSummary, 3 },
    { 0, cls::Button, QStringLiteral("終了して戻る"), PushButton, 1570, 8, 120, 26, kIdClose, 2 },
    { 0, cls::Button, QStringLiteral("表示設定"), PushButton, 1450, 8, 110, 26, kIdSettings, 2 },
    { 0, cls::Canvas, QString(), 0, 10, 40, 1680, 850, kIdCanvas, 0 },
};

const ToolTipEntry kTips[] = {
    { kIdReset, "最初に表示された倍率の画面に戻します。" },
    { kIdBars, "鋼材の本数を増減できます。また既に配置の鋼材の長さを変更できます。" },
    { 0, nullptr },
};

// Text running upwards with its start at `bottomLeft` (the end of the text nearest the base line).
void drawUpward(QPainter& painter, QPoint bottomLeft, const QString& text, const QColor& colour)
{
    painter.setPen(colour);
    drawTextEscaped(painter, QPointF(bottomLeft), text, 900);
}

QString toQ(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

} // namespace

ManualEditor::ManualEditor(AllocationJob& job, QWidget* owner)
    : QDialog(owner)
    , m_job(job)
{
    setWindowTitle(QStringLiteral("マニュアル編集"));
    // 1700 × 900, or less on a screen that cannot hold it, so that the buttons at the right stay
    // reachable (room is left for the frame and the caption).
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1700, 900);
    // An available area of 1366 × 728, for example, gives a window of 1346 × 668.
    resize(std::min(1700, available.width() - 20), std::min(900, available.height() - 60));
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int code, QWidget*) {
        if (code != Notify::Clicked)
            return;
        if (id == kIdReset)
            resetView();
        else if (id == kIdBars)
            openBarWindow();
        else if (id == kIdSettings)
            openDisplaySettings();
        else if (id == kIdClose)
            done(QDialog::Accepted);
    });
    // The controls must exist before the canvas is looked up and its signals are connected.
    createControls(this, kControls, kIdCanvas);
    attachToolTips(this, kTips);
    m_canvas = control<Canvas>(this, kIdCanvas);
    connect(
        m_canvas, &Canvas::paintRequested, this, [this](Canvas*, QPainter& painter) { paintPlan(painter); });
    connect(m_canvas, &Canvas::leftButtonDown, this,
        [this](Canvas*, QPoint position, Qt::KeyboardModifiers modifiers) { press(position, modifiers); });
    connect(m_canvas, &Canvas::mouseMoved, this,
        [this](Canvas*, QPoint position, Qt::MouseButtons, Qt::KeyboardModifiers) { move(position); });
    connect(m_canvas, &Canvas::leftButtonUp, this,
        [this](Canvas*, QPoint position, Qt::KeyboardModifiers) { release(position); });
    connect(m_canvas, &Canvas::wheelTurned, this,
        [this](Canvas*, int delta, QPoint position, Qt::KeyboardModifiers) { wheel(delta, position); });

    // Opening the editor puts the guide lines back to the candidate lengths, whatever was chosen
    // earlier.
    m_job.guideLengths = m_job.candidates;
    // The job outlives this window, so a drag left unfinished in an earlier editor is cleared
    // here; otherwise the first press would be ignored. A dragPiece of -1 means no piece, since 0
    // is a valid index.
    m_job.dragging = 0;
    m_job.dragBar = 0;
    m_job.dragPiece = -1;
    placeWindow(this, 0);
    resetView();
}

ManualEditor::~ManualEditor()
{
    if (m_barWindow)
        m_barWindow->close();
    releaseControlFonts(this);
}

BarWindow* ManualEditor::barWindow() const
{
    return m_barWindow;
}

// Keeps the canvas margins at 10 pixels and the two right-hand buttons at a fixed distance from
// the right edge: at a width of 1700 they sit at x = 1570 and 1450, as in the control table. The
// view is fitted again, so a resize discards any zoom or centring.
void ManualEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_canvas)
        m_canvas->setGeometry(10, 40, std::max(1, width() - 20), std::max(1, height() - 50));
    if (QWidget* close = findControl(this, kIdClose))
        close->move(width() - 130, 8);
    if (QWidget* settings = findControl(this, kIdSettings))
        settings->move(width() - 250, 8);
    resetView();
}

void ManualEditor::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    paintTopRule(this);
}

// Copies the scale and offsets into the job. Call it after each change of the view, as the job
// does not follow m_view by itself.
void ManualEditor::storeView()
{
    m_job.viewScale = m_view.scale();
    m_job.viewOffsetX = m_view.offsetX();
    m_job.viewOffsetY = m_view.offsetY();
}

void ManualEditor::resetView()
{
    if (!m_canvas)
        return;
    // The size has to be current before the fit, because the scale is derived from the canvas
    // height.
    m_view.setCanvasSize(m_canvas->width(), m_canvas->height());
    // Bars added by hand may be longer than every candidate: the reset view holds them whole.
    double longest = m_job.candidates[0];
    for (const StockBar& bar : m_job.bars)
        longest = std::max(longest, bar.length);
    m_view.reset(longest);
    storeView();
    planChanged();
}

// Works everything out afresh from the job, so callers change the job first and then call this
// without arguments. The bar window's own planChanged signal arrives here too.
void ManualEditor::planChanged()
{
    const PlanTotals totals = planTotals(m_job);
    std::u16string list;
    for (int slot = 0; slot < kCandidateSlots; ++slot) {
        const std::int64_t count = totals.barsPerSlot[static_cast<std::size_t>(slot)];
        // Candidate lengths with no bars are left out; three bars of 6000 mm appear as "6.0m-3本".
        if (count > 0)
            list += formatString(
                u"%.1lfm-%d本、   ", m_job.candidates[static_cast<std::size_t>(slot)] / 1000.0, count);
    }
    // Without any bar of a candidate length there is no steel total to divide by.
    const std::u16string yield
        = totals.hasYield ? formatString(u"%.1lf%%", totals.yieldPercent) : std::u16string(u"---");
    std::u16string summary = formatString(u"%s   鋼材合計 %.1lfm  部材合計 %.1lfm  歩留り率 %s", list,
        totals.steelTotal / 1000.0, totals.memberTotal / 1000.0, yield);
    // Pieces put aside are named, so that none is forgotten when the plan goes to the saw.
    if (totals.freePieces > 0)
        summary += formatString(u"   未配置 %d 本", totals.freePieces);
    setControlText(this, kIdSummary, toQ(summary));
    if (m_canvas)
        m_canvas->update();
    if (m_barWindow)
        m_barWindow->rebuildBarList();
}

QString ManualEditor::summaryText() const
{
    return controlText(this, kIdSummary);
}

// Height at which the first piece on a bar begins. A head trim of 50 with a kerf of 3 gives 53, as
// the trimming cut uses up material as well; without a trim there is no such cut and the result is
// 0. Pressing, releasing and painting all start from this value.
double ManualEditor::firstSlotStart() const
{
    return m_job.headTrim > 0 ? m_job.headTrim + m_job.kerf : 0;
}

// Bars are 400 mm wide and 1000 mm apart, edges included: x = 1300 hits bar 2 (1200 to 1600),
// while x = 700 falls in a gap and gives null. The pointer refers into m_job.bars, so do not keep
// it across changes to that list.
StockBar* ManualEditor::barAt(double xMm)
{
    for (StockBar& bar : m_job.bars) {
        if (xMm >= barLeft(bar.number) && xMm <= barRight(bar.number))
            return &bar;
    }
    return nullptr;
}

// The outline in canvas pixels, centred on the cursor; empty when dragPiece is not a valid index.
// At 20 mm per pixel a 3000 mm piece gives 20 × 150 pixels.
QRect ManualEditor::outlineAt(QPoint position) const
{
    if (m_job.dragPiece < 0 || m_job.dragPiece >= static_cast<std::int64_t>(m_job.pieces.size()))
        return {};
    const double length = m_job.pieces[static_cast<std::size_t>(m_job.dragPiece)].length;
    const int w = static_cast<int>(400 / m_view.scale());
    const int h = static_cast<int>(length / m_view.scale());
    return QRect(position.x() - w / 2, position.y() - h / 2, w, h);
}

void ManualEditor::press(QPoint position, Qt::KeyboardModifiers modifiers)
{
    // Ctrl and click only moves the clicked point to the centre at the same scale; no piece is
    // picked up.
    if (modifiers & Qt::ControlModifier) {
        m_view.centreOn(position.x(), position.y(), m_view.scale());
        storeView();
        m_canvas->update();
        return;
    }
    // A second press during a drag would overwrite dragPiece and lose track of the piece already
    // in hand.
    if (m_job.dragging)
        return;
    const double x = m_view.toWorldX(position.x());
    const double y = m_view.toWorldY(position.y());

    // Free pieces are tried first, so one lying over a bar is taken before the bar's own pieces.
    // The search stops at the first hit.
    std::int64_t taken = -1;
    for (std::size_t i = 0; i < m_job.pieces.size() && taken < 0; ++i) {
        const Piece& piece = m_job.pieces[i];
        // freeX and freeY are the centre of a free piece, hence half the width and half the length
        // on either side.
        if (!piece.placed && std::abs(x - piece.freeX) <= 200
            && std::abs(y - piece.freeY) <= piece.length / 2) {
            taken = static_cast<std::int64_t>(i);
            m_job.dragBar = 0;
        }
    }
    if (taken < 0) {
        if (StockBar* bar = barAt(x)) {
            const std::vector<std::vector<std::size_t>> barSlots = piecesByBar(m_job);
            double start = firstSlotStart();
            const std::size_t barIndexInSlots = static_cast<std::size_t>(bar->number - 1);
            if (barIndexInSlots < barSlots.size()) {
                for (std::size_t index : barSlots[barIndexInSlots]) {
                    const double length = m_job.pieces[index].length;
                    // The kerf after a piece counts as part of it, so a click on the cut still
                    // hits something. With a start of 53, a length of 2000 and a kerf of 3 the
                    // range is 53 to 2056; exactly on 2056 the lower piece wins.
                    if (y >= start && y <= start + length + m_job.kerf) {
                        taken = static_cast<std::int64_t>(index);
                        // Remembers the source bar so that painting does not highlight it as a
                        // target.
                        m_job.dragBar = bar->number;
                        // The piece leaves its bar at once, so the totals already exclude it
                        // during the drag. barSlots was built before the removal and no longer
                        // matches the plan, so the loop must end here.
                        removePiece(m_job, *bar, m_job.pieces[index]);
                        break;
                    }
                    start += length + m_job.kerf;
                }
            }
            // A click below the base line, where the bar's number is drawn, selects that bar in
            // the open bar window. Bar numbers start at 1, the selection at 0.
            if (taken < 0 && y < 0 && m_barWindow)
                m_barWindow->selectBar(static_cast<int>(bar->number - 1));
        }
    }
    if (taken < 0)
        return;
    m_job.dragPiece = taken;
    m_job.dragging = 1;
    m_outline = outlineAt(position);
    m_outlineShown = true;
    planChanged();
}

// The plan itself does not change while dragging, so a repaint is enough and the totals are left
// alone.
void ManualEditor::move(QPoint position)
{
    if (!m_job.dragging)
        return;
    m_outline = outlineAt(position);
    m_outlineShown = true;
    m_canvas->update();
}

void ManualEditor::release(QPoint position)
{
    if (!m_job.dragging)
        return;
    m_outlineShown = false;
    const double x = m_view.toWorldX(position.x());
    const double y = m_view.toWorldY(position.y());
    Piece& piece = m_job.pieces[static_cast<std::size_t>(m_job.dragPiece)];
    bool inserted = false;
    // A drop below the base line, between bars or above the bar's end counts as putting the piece
    // aside.
    StockBar* bar = y >= 0 ? barAt(x) : nullptr;
    if (bar && y <= bar->length) {
        const double room = bar->room();
        // With a tail trim, the cut and the trim must fit behind the piece: 2000 mm with a kerf of
        // 3 and a trim of 30 needs 2033 mm of room. Without one, a piece that exactly fills the
        // room is accepted.
        const bool fits
            = m_job.tailTrim > 0 ? room >= m_job.kerf + piece.length + m_job.tailTrim : room >= piece.length;
        if (fits) {
            // This value stays in force when the cursor is above the middle of every piece on the
            // bar.
            std::int64_t slot = bar->count;
            const std::vector<std::vector<std::size_t>> barSlots = piecesByBar(m_job);
            double start = firstSlotStart();
            for (std::size_t index : barSlots[static_cast<std::size_t>(bar->number - 1)]) {
                const Piece& onBar = m_job.pieces[index];
                // The piece goes in before the first one whose middle lies above the cursor. With
                // pieces of 2000 and 3000 from 0 and a kerf of 3, the middles are at 1000 and
                // 3503, so a drop at 1500 takes the second piece's position.
                if (start + onBar.length / 2 > y) {
                    slot = onBar.position;
                    break;
                }
                start += onBar.length + m_job.kerf;
            }
            insertPiece(m_job, *bar, piece, slot);
            inserted = true;
        }
    }
    // A refused piece stays where it was dropped; it does not go back to the bar it came from,
    // because the press already removed it.
    if (!inserted) {
        piece.freeX = x;
        piece.freeY = y;
    }
    // The drag state is cleared only after dragPiece has been used, and before planChanged so that
    // the repaint sees no drag.
    m_job.dragging = 0;
    m_job.dragBar = 0;
    m_job.dragPiece = -1;
    planChanged();
}

void ManualEditor::wheel(int delta, QPoint position)
{
    if (delta == 0)
        return;
    // The outline was sized for the old scale. It is hidden until the next mouse move works it out
    // again.
    m_outlineShown = false;
    m_view.zoom(position.x(), position.y(), delta > 0);
    storeView();
    m_canvas->update();
}

// The bar window is shown without blocking, so the plan can be edited beside it. The pointer is
// cleared on childDone, after which the next call creates a new window.
void ManualEditor::openBarWindow()
{
    if (m_barWindow) {
        m_barWindow->raise();
        return;
    }
    m_barWindow = new BarWindow(m_job, this);
    connect(m_barWindow, &BarWindow::childDone, this, [this] { m_barWindow = nullptr; });
    connect(m_barWindow, &BarWindow::planChanged, this, &ManualEditor::planChanged);
    m_barWindow->show();
}

void ManualEditor::openDisplaySettings()
{
    DisplaySettingsWindow window(m_job, this);
    // The settings window blocks the editor but stays open after its OK button, so the canvas is
    // repainted behind it as soon as the guides change.
    connect(&window, &DisplaySettingsWindow::guidesChanged, this, [this] { m_canvas->update(); });
    window.exec();
}

// Paints from back to front: origin, guide lines, bars with their pieces, free pieces and finally
// the drag outline.
void ManualEditor::paintPlan(QPainter& painter)
{
    m_view.setCanvasSize(m_canvas->width(), m_canvas->height());
    const EditorViewport& v = m_view;
    const int w = m_canvas->width();
    // Takes world edges with y upwards; the world top becomes the upper pixel edge, which keeps
    // the rectangle the right way up.
    auto rectFor = [&](double left, double bottom, double right, double top) {
        return QRect(
            QPoint(v.toPixelX(left), v.toPixelY(top)), QPoint(v.toPixelX(right), v.toPixelY(bottom)));
    };
    const QFont upward = makeFont(kUpwardFont).value_or(painter.font());
    const QFontMetrics upwardMetrics(upward);

    // The origin.
    painter.setPen(QPen(Qt::yellow, 0));
    painter.drawLine(v.toPixelX(-500), v.toPixelY(0), v.toPixelX(500), v.toPixelY(0));
    painter.drawLine(v.toPixelX(0), v.toPixelY(-500), v.toPixelX(0), v.toPixelY(500));

    // Guide lines at stock lengths.
    const QFont guideFont = makeFont(4).value_or(painter.font());
    for (double g : m_job.guideLengths) {
        // The first length of zero or less ends the list; entries after it are not drawn.
        if (g <= 0)
            break;
        painter.setPen(QPen(QColor(180, 180, 100), 0, Qt::DashDotLine));
        painter.drawLine(v.toPixelX(-700), v.toPixelY(g), w - 100, v.toPixelY(g));
        painter.setFont(guideFont);
        painter.setPen(Qt::white);
        const QString label = toQ(formatString(u"%.1lfm", g / 1000.0));
        const QFontMetrics metrics(guideFont);
        painter.drawText(
            QPoint(v.toPixelX(-700) - 10 - metrics.horizontalAdvance(label), v.toPixelY(g + 250)), label);
    }

    const std::vector<std::vector<std::size_t>> barSlots = piecesByBar(m_job);
    const Piece* dragged = m_job.dragging && m_job.dragPiece >= 0
        ? &m_job.pieces[static_cast<std::size_t>(m_job.dragPiece)]
        : nullptr;
    painter.setFont(upward);
    for (std::int64_t number = 1; number <= m_job.barCount; ++number) {
        const StockBar* bar = findBar(m_job, number);
        if (!bar)
            continue;
        const double left = barLeft(number);
        const double right = barRight(number);
        painter.setPen(QPen(QColor(230, 230, 230), 0));
        painter.setBrush(QColor(80, 80, 80));
        painter.drawRect(rectFor(left, 0, right, bar->length));
        // Bars with room for the dragged piece get their free part highlighted, except the bar it
        // was taken from.
        if (dragged && number != m_job.dragBar && bar->room() >= dragged->length) {
            painter.setBrush(QColor(200, 200, 255));
            painter.drawRect(rectFor(left, bar->used, right, bar->length));
        }
        // The start is lowered by the label's own width, so the upward text ends 5 pixels below
        // the base line.
        drawUpward(painter,
            QPoint(v.toPixelX(left + 200) - upwardMetrics.height() / 2,
                v.toPixelY(0) + 5 + upwardMetrics.horizontalAdvance(toQ(formatString(u"%d本目", number)))),
            toQ(formatString(u"%d本目", number)), Qt::white);
        painter.setBrush(QColor(180, 180, 180));
        if (m_job.headTrim > 0)
            painter.drawRect(rectFor(left, 0, right, m_job.headTrim));
        double start = firstSlotStart();
        if (static_cast<std::size_t>(number - 1) < barSlots.size()) {
            for (std::size_t index : barSlots[static_cast<std::size_t>(number - 1)]) {
                const Piece& piece = m_job.pieces[index];
                painter.setPen(QPen(QColor(230, 230, 230), 0));
                painter.setBrush(QColor(180, 180, 180));
                painter.drawRect(rectFor(left, start, right, start + piece.length));
                const int bottom = v.toPixelY(start) - 2;
                drawUpward(painter, QPoint(v.toPixelX(left) - 4 - upwardMetrics.height(), bottom),
                    toQ(formatString(u"%.0lf", piece.length)), Qt::white);
                drawUpward(painter, QPoint(v.toPixelX(left + 200) - upwardMetrics.height() / 2, bottom),
                    toQ(piece.mark), Qt::black);
                // The same step as in press and release; a different one would make clicks miss
                // the pieces drawn here.
                start += piece.length + m_job.kerf;
            }
        }
        drawUpward(painter,
            QPoint(v.toPixelX(left + 200) - upwardMetrics.height() / 2, v.toPixelY(bar->length) - 4),
            toQ(formatString(u"%.0lf", bar->room())), QColor(200, 200, 255));
    }

    for (const Piece& piece : m_job.pieces) {
        // The dragged piece is shown only by its outline, not also at its last free position.
        if (piece.placed || &piece == dragged)
            continue;
        painter.setPen(QPen(QColor(230, 230, 230), 0));
        painter.setBrush(QColor(180, 180, 0));
        const double bottom = piece.freeY - piece.length / 2;
        painter.drawRect(rectFor(piece.freeX - 200, bottom, piece.freeX + 200, bottom + piece.length));
        drawUpward(painter,
            QPoint(v.toPixelX(piece.freeX - 200) - 4 - upwardMetrics.height(), v.toPixelY(bottom) - 2),
            toQ(formatString(u"%.0lf", piece.length)), Qt::yellow);
        drawUpward(painter,
            QPoint(v.toPixelX(piece.freeX) - upwardMetrics.height() / 2, v.toPixelY(bottom) - 2),
            toQ(piece.mark), Qt::black);
    }

    if (m_outlineShown && m_job.dragging) {
        // Combining the outline with the pixels beneath by exclusive or keeps it visible on both
        // dark and light fills.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(QColor(200, 200, 200), 0));
        painter.setBrush(Qt::NoBrush);
        // With a pen, drawRect covers one pixel more than the width and height given, hence the
        // reduction by 1.
        painter.drawRect(m_outline.adjusted(0, 0, -1, -1));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

} // namespace varnholt
