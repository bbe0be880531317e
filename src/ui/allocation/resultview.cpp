// The allocation result view.
#include "ui/allocation/resultview.h"

#include "core/allocation/allocationjob.h"
#include "core/allocation/optimalproposal.h"
#include "core/allocation/planner.h"
#include "core/allocation/printout/planbars.h"
#include "core/allocation/printout/resultplandrawing.h"
#include "core/allocation/remnantfill.h"
#include "core/inventory/remnantsupply.h"
#include "core/inventory/stockfileparts.h"
#include "core/text/textops.h"
#include "ui/allocation/cuttingsheetwindow.h"
#include "ui/allocation/manualeditor.h"
#include "ui/allocation/optimalprogresswindow.h"
#include "ui/allocation/plandrawingpainter.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tooltips.h"

#include <QComboBox>
#include <QEventLoop>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <new>

namespace varnholt {

namespace {

using namespace ctl;

/// Pixels kept below the last bar's row at the end of the scroll range (the row's texts end about
/// 40 pixels below its top, which lies 17 pixels into its 60).
constexpr int kPlanBottomMargin = 5;
constexpr int kIdConditions = 3000;
constexpr int kIdCandidates = 3008;
constexpr int kIdHeadTrim = 3009;
constexpr int kIdKerf = 3010;
constexpr int kIdTailTrim = 3011;
constexpr int kIdPieces = 3012;
constexpr int kIdPieceTotal = 3013;
constexpr int kIdBack = 4;
constexpr int kIdSimulate = 3015;
constexpr int kIdCanvas = 3014;
constexpr int kIdManual = 3016;
constexpr int kIdCuttingSheet = 3017;
constexpr int kIdFirstCandidate = 3018;
constexpr int kIdHint = 3007;
constexpr int kIdSaving = 3090;
constexpr int kIdRemnantLines = 3091;
constexpr int kIdRegister = 3092;
constexpr int kIdRemnantSummary = 3093;
constexpr int kRemnantLinePixels = 18;
/// Offcut lines shown at once; more scroll, so that the plan keeps its room below them.
constexpr int kRemnantLinesShown = 6;

/// Seconds all the searches of one run may take together.
constexpr double kOptimalSeconds = 10.0;

constexpr int kStartWidth = 520;
constexpr int kStartHeight = 330;
constexpr int kCanvasTop = 250;
constexpr int kRowsBottomWithoutShift = kCanvasTop - 5;
/// The optimal rows are wide enough to reach the buttons above the canvas: they stay above them.
constexpr int kWideRowsBottomWithoutShift = 195;

const ControlSpec kConditionControls[] = {
    { 0, cls::Button, QStringLiteral("配置条件"), GroupBox, 12, 6, 446, 240, kIdConditions, 4 },
    { 0, cls::Static, QStringLiteral("定尺サイズ(m)"), VCentre | NoWrap, 28, 34, 100, 24, 3001, 2 },
    { 0, cls::Edit, QString(), ReadOnly, 130, 34, 240, 24, kIdCandidates, 2 },
    { 0, cls::Static, QStringLiteral("から選択"), VCentre | NoWrap, 376, 34, 70, 24, 3002, 2 },
    { 0, cls::Static, QStringLiteral("先頭切捨て"), VCentre | NoWrap, 28, 64, 100, 24, 3003, 2 },
    { 0, cls::Edit, QString(), ReadOnly | Right, 130, 64, 80, 24, kIdHeadTrim, 2 },
    { 0, cls::Static, QStringLiteral("切り代"), VCentre | NoWrap, 28, 92, 100, 24, 3004, 2 },
    { 0, cls::Edit, QString(), ReadOnly | Right, 130, 92, 80, 24, kIdKerf, 2 },
    { 0, cls::Static, QStringLiteral("後尾切捨て"), VCentre | NoWrap, 28, 120, 100, 24, 3005, 2 },
    { 0, cls::Edit, QString(), ReadOnly | Right, 130, 120, 80, 24, kIdTailTrim, 2 },
    { 0, cls::Static, QStringLiteral("部材長"), VCentre | NoWrap, 28, 150, 100, 24, 3006, 2 },
    { 0, cls::ComboBox, QString(), DropDownList, 130, 150, 290, 300, kIdPieces, 10 },
    { 0, cls::Static, QString(), VCentre | NoWrap, 28, 180, 416, 22, kIdPieceTotal, 2 },
    { 0, cls::Button, QStringLiteral("◀  戻る。（再設定）"), PushButton, 28, 208, 190, 30, kIdBack, 2 },
    { 0, cls::Button, QStringLiteral("実行..."), PushButton, 250, 208, 190, 30, kIdSimulate, 3 },
};

const ControlSpec kPlanControls[] = {
    { 0, cls::Canvas, QString(), VScroll, 50, kCanvasTop, 400, 60, kIdCanvas, 0 },
    { 0, cls::Button, QStringLiteral("マニュアル編集"), PushButton, 600, 210, 140, 25, kIdManual, 2 },
    { 0, cls::Button, QStringLiteral("180"), IconButton, 850, 200, 80, 30, kIdCuttingSheet, 0 },
};

const ToolTipEntry kConditionTips[] = {
    { kIdCandidates, "このサイズから最適な定尺サイズを選択します。" },
    { kIdHeadTrim, "最初の不整形切り捨てによる損失の長さ。" },
    { kIdKerf, "切断一ヶ所についての損失長。" },
    { kIdTailTrim, "最後尾不整形切り捨てによる損失の長さ。" },
    { kIdPieces, "降順にソート済み。 ▾ ボタンで確認できます。" },
    { kIdBack, "前の設定画面に戻って条件を変更できます。" },
    { kIdSimulate, "上記の条件でシミレーションします。" },
    { 0, nullptr },
};

const ToolTipEntry kPlanTips[] = {
    { kIdManual, "ゲーム感覚で配置した部材を移動し再配置できます。" },
    { kIdCuttingSheet, "切断指示書を印刷します。用紙の選択は”プロパティ”で設定してください。" },
    { 0, nullptr },
};

QString toQ(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

} // namespace

ResultView::ResultView(AllocationJob& job, QWidget* owner)
    : QDialog(owner)
    , m_job(job)
    , m_owner(owner)
{
    setWindowTitle(QStringLiteral("最適サイズの選択と最適割り付け。"));
    setFixedSize(kStartWidth, kStartHeight);
    connect(controlEvents(this), &ControlEvents::command, this, &ResultView::onCommand);
    createControls(this, kConditionControls, kIdSimulate);
    attachToolTips(this, kConditionTips);
    fillConditions();
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + area.width() / 8, area.y() + area.height() / 8);
    }
}

ResultView::~ResultView()
{
    // Leaving the view releases the pieces and the bars; the next run expands them anew.
    m_job.pieces.clear();
    m_job.bars.clear();
    m_job.pieceCount = 0;
    m_job.barCount = 0;
    m_job.selected = -1;
    releaseControlFonts(this);
}

void ResultView::fillConditions()
{
    std::u16string candidates;
    for (int k = 0; k < candidateCount(m_job); ++k)
        candidates += formatString(u"%.1lf, ", m_job.candidates[static_cast<std::size_t>(k)] / 1000.0);
    setControlText(this, kIdCandidates, toQ(candidates));
    setControlTextF(this, kIdHeadTrim, u"%.1lf", m_job.headTrim);
    setControlTextF(this, kIdKerf, u"%.1lf", m_job.kerf);
    setControlTextF(this, kIdTailTrim, u"%.1lf", m_job.tailTrim);

    QStringList entries;
    for (const Piece& piece : m_job.pieces)
        entries << toQ(formatString(u" %-10s %9.1lf", piece.mark, piece.length));
    const double total = pieceTotal(m_job) / 1000.0;
    entries << toQ(formatString(u"        合計%9.1lf", total));
    fillComboBox(this, kIdPieces, entries, 0);
    setControlTextF(this, kIdPieceTotal, u"部材合計 %d本 部材総延長 %.1lfm",
        static_cast<long long>(m_job.pieceCount), total);
}

int ResultView::planHeight(int barCount, int screenHeight)
{
    const int limit = static_cast<int>(screenHeight * 0.8);
    int h = 330;
    int remembered = h;
    for (int k = 1; k <= barCount; ++k) {
        if (h > limit)
            return h;
        remembered = h;
        h += 60;
    }
    return remembered;
}

// More than eight candidate rows reach below the top of the canvas: the plan part then moves down
// by the rows' extra height, so that no row is hidden behind the drawing.
int ResultView::extraRowsHeight() const
{
    const int rowsBottom = 45 + 25 * (m_rowCount - 1) + 22;
    return std::max(0, rowsBottom - (m_proposal ? kWideRowsBottomWithoutShift : kRowsBottomWithoutShift));
}

QRadioButton* ResultView::candidateRow(int k) const
{
    return control<QRadioButton>(this, kIdFirstCandidate + k);
}

void ResultView::simulate()
{
    if (m_canvas)
        return;
    if (auto* button = control<QPushButton>(this, kIdSimulate))
        button->setEnabled(false);
    createControls(this, kPlanControls, kIdCuttingSheet);
    attachToolTips(this, kPlanTips);
    m_canvas = control<Canvas>(this, kIdCanvas);
    addRemnantControls();
    connect(
        m_canvas, &Canvas::paintRequested, this, [this](Canvas*, QPainter& painter) { paintPlan(painter); });
    connect(m_canvas, &Canvas::scrolled, this, [this](Canvas*, int value) {
        m_scroll = value;
        m_canvas->update();
    });
    connect(m_canvas, &Canvas::wheelTurned, this, [this](Canvas*, int delta, QPoint, Qt::KeyboardModifiers) {
        if (delta != 0)
            scrollTo(m_scroll + (delta > 0 ? -kResultRowPixels : kResultRowPixels));
    });

    CandidateEvaluation evaluation;
    try {
        evaluation = evaluateCandidates(m_job);
    } catch (const std::bad_alloc&) {
        giveUpOutOfMemory();
        return;
    }
    m_candidateCount = static_cast<int>(evaluation.results.size());
    m_rowCount = m_candidateCount;
    int ticked = evaluation.proposed >= 0 ? evaluation.proposed : 0;
    if (m_flags.optimal) {
        std::optional<OptimalProposal> proposal;
        try {
            proposal = runOptimal(evaluation);
        } catch (const std::bad_alloc&) {
            giveUpOutOfMemory();
            return;
        }
        if (m_closeAfterRun) {
            done(QDialog::Rejected);
            return;
        }
        if (proposal && proposal->solved && proposal->plan(proposal->proposed))
            m_proposal = std::make_unique<OptimalProposal>(std::move(*proposal));
        else if (proposal)
            ask(this, QString::fromStdString(proposal->error), QStringLiteral("ERROR"), MessageIcon::Error);
    }
    const int rowWidth = m_proposal ? 1100 : 600;
    for (int k = 0; k < m_candidateCount; ++k) {
        const CandidateResult& result = evaluation.results[static_cast<std::size_t>(k)];
        const QString text
            = m_proposal ? toQ(m_proposal->rows[static_cast<std::size_t>(k)]) : toQ(result.line);
        const ControlSpec row { 0, cls::Button, text, AutoRadio | NoWrap, 470, 45 + 25 * k, rowWidth, 22,
            kIdFirstCandidate + k, 2 };
        QWidget* radio = createControl(this, row);
        radio->setEnabled(result.usable);
    }
    if (m_proposal)
        addOptimalRows();
    if (evaluation.hint)
        createControl(this,
            { 0, cls::Static, QString::fromUtf16(kChoiceHint.data(), kChoiceHint.size()), NoWrap, 470, 25,
                200, 18, kIdHint, 2 });
    if (m_proposal) {
        ticked = m_proposal->proposed;
        if (QRadioButton* row = candidateRow(ticked))
            row->setChecked(true);
        if (!applyRow(ticked))
            return;
        sizeForPlan();
        return;
    }
    if (QRadioButton* row = candidateRow(ticked))
        row->setChecked(true);
    if (!selectGuarded(evaluation.proposed))
        return;
    sizeForPlan();
}

std::optional<OptimalProposal> ResultView::runOptimal(const CandidateEvaluation& evaluation)
{
    OptimalChoiceRequest request;
    request.deadline = std::chrono::steady_clock::now()
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(kOptimalSeconds));
    const int k = evaluation.proposed >= 0 ? evaluation.proposed : 0;
    m_bestSteel = k < static_cast<int>(evaluation.results.size())
        ? evaluation.results[static_cast<std::size_t>(k)].steelTotal
        : 0.0;
    // The first usable candidate is solved first.
    m_solvingLength = 0;
    for (const CandidateResult& result : evaluation.results) {
        if (result.usable) {
            m_solvingLength = result.length;
            break;
        }
    }
    // The default rule's offcuts are where every plan starts; each plan may cut others.
    std::optional<RemnantOffer> offer;
    if (m_remnants)
        offer = RemnantOffer { m_remnants->job, supplyRooms(*m_remnants->job, m_remnants->supply),
            m_remnants->plan };
    m_run = std::make_unique<OptimalRun>(m_job, evaluation, m_flags, request,
        m_solver ? m_solver : OptimalSolver(proposeOptimalPlans), offer ? &*offer : nullptr);
    QEventLoop loop;
    connect(m_run.get(), &OptimalRun::progress, this, [this](int candidate, double best) {
        m_solvingLength = candidate >= 0 && candidate < candidateCount(m_job)
            ? m_job.candidates[static_cast<std::size_t>(candidate)]
            : 0.0;
        m_bestSteel = best;
        if (m_progress)
            m_progress->showProgress(m_solvingLength, m_bestSteel);
    });
    connect(m_run.get(), &OptimalRun::done, &loop, &QEventLoop::quit);
    QTimer delay;
    delay.setSingleShot(true);
    connect(&delay, &QTimer::timeout, this, &ResultView::showProgressWindow);
    delay.start(m_progressDelay);
    if (!m_run->finished())
        loop.exec();
    delay.stop();
    m_progress.reset();
    OptimalProposal result = m_run->takeResult();
    m_run.reset();
    return result;
}

void ResultView::showProgressWindow()
{
    if (!m_run || m_progress)
        return;
    m_progress = std::make_unique<OptimalProgressWindow>(this);
    m_progress->showProgress(m_solvingLength, m_bestSteel);
    connect(m_progress.get(), &OptimalProgressWindow::cancelRequested, this, [this] {
        if (m_run)
            m_run->cancel();
    });
    m_progress->show();
    emit progressShown(m_progress.get());
}

void ResultView::abandonRun()
{
    if (!m_run)
        return;
    m_closeAfterRun = true;
    m_run->cancel();
}

// Closing the view during a run cancels it; the view goes once the searches have ended.
void ResultView::reject()
{
    if (m_run) {
        abandonRun();
        return;
    }
    QDialog::reject();
}

// The mixed plan's row below the candidates, and the hint with the steel saved.
void ResultView::addOptimalRows()
{
    if (!m_proposal->mixedRow.empty()) {
        createControl(this,
            { 0, cls::Button, toQ(m_proposal->mixedRow), AutoRadio | NoWrap, 470, 45 + 25 * m_rowCount, 1100,
                22, kIdFirstCandidate + m_rowCount, 2 });
        ++m_rowCount;
    }
    createControl(this,
        { 0, cls::Static, toQ(savingHint(m_proposal->saving())), NoWrap, 680, 25, 500, 18, kIdSaving, 2 });
}

bool ResultView::applyRow(int k)
{
    if (!m_proposal)
        return selectGuarded(k);
    try {
        if (!m_remnants) {
            applyProposalRow(m_job, *m_proposal, k);
            return true;
        }
        // Each plan cuts offcuts of its own: the pieces for new bars and the offcut lines follow.
        const std::vector<std::size_t> rest = m_remnants->plan.rest;
        applyProposalRow(m_job, *m_proposal, k, *m_remnants->job, m_remnants->plan);
        showRemnantCuts();
        if (m_remnants->plan.rest != rest)
            fillConditions();
        return true;
    } catch (const std::bad_alloc&) {
        giveUpOutOfMemory();
        return false;
    }
}

// Counted from the job directly: a resize must not copy a plan of many pieces.
int ResultView::planRows(int canvasWidth) const
{
    const auto free = static_cast<std::size_t>(
        std::count_if(m_job.pieces.begin(), m_job.pieces.end(), [](const Piece& p) { return !p.placed; }));
    return resultPlanRows(m_job.bars.size(), free, canvasWidth);
}

// The conditions list the pieces left for new bars; under them, before the run, a line says what
// the offcuts take, so that the piece count is not mistaken for the whole list's.
void ResultView::setRemnants(RemnantRun remnants)
{
    m_remnants = std::make_unique<RemnantRun>(std::move(remnants));
    std::size_t pieces = 0;
    for (const RemnantCut& cut : m_remnants->plan.cuts)
        pieces += cut.pieces.size();
    const double length = piecesOnRemnants(*m_remnants->job, m_remnants->plan);
    createControl(this,
        { 0, cls::Static,
            toQ(formatString(u"ほかに在庫の端材 %d本から 部材 %d本 部材総延長 %.1lfm",
                static_cast<int>(m_remnants->plan.cuts.size()), static_cast<int>(pieces), length / 1000.0)),
            NoWrap, 28, 252, 440, 20, kIdRemnantSummary, 2 });
}

int ResultView::remnantLinesHeight() const
{
    if (!m_remnants)
        return 0;
    const int lines = std::min(static_cast<int>(m_remnants->plan.cuts.size()), kRemnantLinesShown);
    return kRemnantLinePixels * lines + 8;
}

// The offcuts cut, one line each above the bars of new stock, and the way back to the stock file.
void ResultView::addRemnantControls()
{
    if (!m_remnants)
        return;
    // The cuts themselves now take the summary's place.
    delete findControl(this, kIdRemnantSummary);
    createControl(this,
        { 0, cls::Edit, QString(), MultiLine | ReadOnly | VScroll | HScroll | NoBorder, 50, kCanvasTop, 400,
            remnantLinesHeight(), kIdRemnantLines, 2 });
    showRemnantCuts();
    // Shown with the plan: not to be pressed while the optimal searches still run.
    createControl(
        this, { 0, cls::Button, QStringLiteral("在庫に登録"), PushButton, 400, 210, 140, 25, kIdRegister, 2 })
        ->hide();
}

void ResultView::showRemnantCuts()
{
    QStringList lines;
    for (const RemnantCut& cut : m_remnants->plan.cuts)
        lines << toQ(remnantCutLine(*m_remnants->job, m_remnants->supply, cut));
    // Set on the widget itself: a control's text is cut to the length of a field.
    if (auto* edit = control<QPlainTextEdit>(this, kIdRemnantLines))
        edit->setPlainText(lines.join(u'\n'));
}

void ResultView::registerRemnants()
{
    if (!m_remnants)
        return;
    const RemnantRun& run = *m_remnants;
    // The job names no 製番 here: the usage rows are written with it empty, and the word says so.
    const PartsInFile done = registerPiecesPartsInFile(run.path, run.supply.stamp,
        remnantCutParts(*run.job, run.plan, std::u16string()), jobTrims(*run.job));
    if (done.refusal) {
        QString text = toQ(done.refusal->text);
        if (!done.refusedNumber.empty())
            text = QStringLiteral("%1: %2").arg(toQ(done.refusedNumber), text);
        ask(this, text, toQ(done.refusal->caption), done.refusal->icon);
        return;
    }
    // Registered once: a second press would cut the same parts again.
    m_remnants->supply.stamp = done.stamp;
    m_registered = true;
    if (QWidget* button = findControl(this, kIdRegister))
        button->setEnabled(false);
    // The stock file now holds these cuts: a plan cutting other offcuts can no longer be chosen.
    for (int k = 0; m_proposal && k < m_rowCount; ++k) {
        const RemnantPlan* cuts = m_proposal->remnants(k);
        if (QRadioButton* row = candidateRow(k); row && cuts && *cuts != m_remnants->plan)
            row->setEnabled(false);
    }
    ask(this,
        QStringLiteral("端材 %1 本から切る部材を在庫に登録しました（製番は空欄）。\r\n%2")
            .arg(run.plan.cuts.size())
            .arg(QString::fromStdU16String(run.path.u16string())),
        QStringLiteral("在庫に登録"), MessageIcon::Information);
}

bool ResultView::selectGuarded(int k)
{
    try {
        selectCandidate(m_job, k);
        return true;
    } catch (const std::bad_alloc&) {
        giveUpOutOfMemory();
        return false;
    }
}

// A plan that does not fit in memory ends the view with a word; the set-up window keeps its list.
void ResultView::giveUpOutOfMemory()
{
    m_job.bars.clear();
    m_job.barCount = 0;
    m_job.selected = -1;
    ask(this, QString::fromUtf16(kOutOfMemoryText.data(), kOutOfMemoryText.size()), QStringLiteral("ERROR"),
        MessageIcon::Error);
    done(QDialog::Rejected);
}

void ResultView::chooseCandidate(int k)
{
    if (k < 0 || k >= m_rowCount)
        return;
    QRadioButton* row = candidateRow(k);
    if (!row || !row->isEnabled())
        return;
    row->setChecked(true);
    if (!applyRow(k))
        return;
    sizeForPlan();
    if (m_canvas)
        m_canvas->update();
}

void ResultView::sizeForPlan()
{
    if (QWidget* button = findControl(this, kIdRegister))
        button->show();
    const QScreen* screen = this->screen();
    const QSize screenSize = screen ? screen->availableGeometry().size() : QSize(1920, 1080);
    // Rows of pieces put aside in the manual editor count as bars do.
    const int rows = planRows(m_canvas ? m_canvas->drawingRect().width() : width());
    const int h = planHeight(rows, screen ? screen->geometry().height() : 1080) + extraRowsHeight()
        + remnantLinesHeight();
    const int frameWidth = frameGeometry().width() - width();
    const int width = static_cast<int>(screenSize.width() * 0.8) - frameWidth;
    setMinimumSize(1000 - frameWidth, std::min(330 + extraRowsHeight() + remnantLinesHeight(), h));
    setMaximumSize(2000 - frameWidth, h);
    resize(std::clamp(width, minimumWidth(), maximumWidth()), h);
    layoutPlan();
}

void ResultView::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layoutPlan();
}

void ResultView::layoutPlan()
{
    if (!m_canvas)
        return;
    const int shift = extraRowsHeight();
    const int w = width();
    const int h = height();
    const int lines = remnantLinesHeight();
    if (QWidget* remnants = findControl(this, kIdRemnantLines))
        remnants->setGeometry(50, kCanvasTop + shift, std::max(0, w - 100), lines);
    if (QWidget* button = findControl(this, kIdRegister))
        button->setGeometry(w - 600, 210 + shift, 140, 25);
    m_canvas->setGeometry(
        50, kCanvasTop + shift + lines, std::max(0, w - 100), std::max(0, h - 255 - shift - lines));
    if (QWidget* manual = findControl(this, kIdManual))
        manual->setGeometry(w - 430, 210 + shift, 140, 25);
    if (QWidget* print = findControl(this, kIdCuttingSheet))
        print->setGeometry(w - 175, 200 + shift, 80, 30);
    if (QScrollBar* bar = m_canvas->verticalScrollBar()) {
        const QSignalBlocker blocker(bar);
        // The far end of the range shows the last bar with the line under it at the canvas's
        // bottom, not an empty canvas below the plan; a page is as many whole bars as fit.
        const int visible = m_canvas->drawingRect().height();
        const int rows = planRows(m_canvas->drawingRect().width());
        const int planPixels = kResultRowPixels * rows + kPlanBottomMargin;
        bar->setRange(0, std::max(0, planPixels - visible));
        bar->setSingleStep(kResultRowPixels);
        bar->setPageStep(std::max(kResultRowPixels, visible / kResultRowPixels * kResultRowPixels));
        bar->setValue(0);
    }
    m_scroll = 0;
    m_canvas->update();
}

void ResultView::scrollTo(int position)
{
    if (!m_canvas)
        return;
    QScrollBar* bar = m_canvas->verticalScrollBar();
    if (bar) {
        const QSignalBlocker blocker(bar);
        bar->setValue(position);
        m_scroll = bar->value();
    } else {
        m_scroll = std::max(0, position);
    }
    m_canvas->repaint();
}

void ResultView::paintPlan(QPainter& painter)
{
    if (m_job.selected < 0)
        return;
    const QRect area = m_canvas->drawingRect();
    paintPlanSteps(painter, drawResultPlan(planBars(m_job), area.width(), area.height(), m_scroll));
}

void ResultView::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    paintTopRule(this);
}

void ResultView::onCommand(int id, int code, QWidget* control)
{
    if (code != Notify::Clicked)
        return;
    if (id >= kIdFirstCandidate && id < kIdFirstCandidate + m_rowCount) {
        if (auto* radio = qobject_cast<QRadioButton*>(control); radio && radio->isChecked())
            chooseCandidate(id - kIdFirstCandidate);
        return;
    }
    switch (id) {
    case kIdBack:
        if (m_run)
            abandonRun();
        else
            done(QDialog::Rejected);
        break;
    case kIdSimulate:
        simulate();
        break;
    case kIdManual:
        openManualEditor();
        break;
    case kIdCuttingSheet:
        printCuttingSheet();
        break;
    case kIdRegister:
        registerRemnants();
        break;
    default:
        break;
    }
}

void ResultView::openManualEditor()
{
    // QDialog::hide() would end this view's own exec() as well: hide the window only.
    QWidget::setVisible(false);
    {
        ManualEditor editor(m_job, m_owner ? m_owner : this);
        editor.exec();
    }
    show();
    // The editor may have added or removed bars and put pieces aside: the height, the scroll range
    // and the scale follow the edited plan.
    if (m_canvas)
        sizeForPlan();
}

void ResultView::printCuttingSheet()
{
    m_job.printMode = 1;
    CuttingSheetWindow window(m_job, this);
    if (m_remnants)
        window.setRemnants(remnantPlanBars(*m_remnants->job, m_remnants->supply, m_remnants->plan));
    window.exec();
}

} // namespace varnholt
