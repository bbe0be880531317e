// The grid set-up of the key plan.
#include "ui/report/keyplangridwindow.h"

#include "core/report/keyplan.h"
#include "ui/models/texttablemodel.h"
#include "ui/report/centreover.h"
#include "ui/report/keyplanpage.h"
#include "ui/report/reportpagehost.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/picturepanel.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tooltips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>

namespace varnholt {

namespace {

using namespace ctl;
using Id = KeyPlanGridWindow::Id;

// Edits the axis grid and column shapes directly in the page's KeyPlan, so OK merely closes the
// window and there is nothing to roll back. The constructor builds the controls, loads the plan
// into them and connects the commands last, so that loading is not taken for a user's choice.
// After that onCommand sends each handled command to one method, which changes the plan and has
// the page redrawn. m_xCount and m_yCount hold the counts behind the intersection list; applyShape
// needs them to turn a list row back into a pair of axes.
const ControlSpec kControls[] = {
    { 0, cls::ComboBox, QString(), DropDownList, 40, 168, 130, 200, Id::Orientation, 9 },
    { 0, cls::Button, QStringLiteral("マトリックス"), GroupBox, 20, 198, 400, 132, Id::Matrix, 2 },
    { 0, cls::Static, QStringLiteral("ピッチ"), NoWrap, 200, 216, 70, 18, Id::PitchLabel, 2 },
    { 0, cls::Static, QStringLiteral("X 軸"), NoWrap, 40, 240, 45, 18, Id::XLabel, 2 },
    { 0, cls::ComboBox, QString(), DropDownList, 90, 237, 70, 300, Id::XCount, 9 },
    { 0, cls::Static, QStringLiteral("Y 軸"), NoWrap, 40, 270, 45, 18, Id::YLabel, 2 },
    { 0, cls::ComboBox, QString(), DropDownList, 90, 267, 70, 300, Id::YCount, 9 },
    { 0, cls::Static, QStringLiteral("オフセットX"), NoWrap, 40, 300, 80, 18, Id::ShiftXLabel, 2 },
    { 0, cls::Static, QStringLiteral("オフセットY"), NoWrap, 210, 300, 80, 18, Id::ShiftYLabel, 2 },
    { 0, cls::Button, QStringLiteral("表示"), PushButton, 330, 236, 76, 28, Id::Show, 2 },
    { 0, cls::Static, QStringLiteral("Nの方向"), NoWrap, 40, 346, 70, 18, Id::NorthLabel, 2 },
    { 0, cls::ComboBox, QString(), DropDownList, 120, 343, 90, 200, Id::North, 9 },
    { 0, cls::ListView, QString(), ShowSelectionAlways, 20, 378, 150, 190, Id::Intersections, 9 },
    { 0, cls::Button, QStringLiteral("柱の形状"), GroupBox, 190, 374, 230, 108, Id::ShapeGroup, 2 },
    { 0, cls::Button, QStringLiteral("□"), AutoRadio | Group, 210, 400, 55, 22, Id::ShapeSquareRadio, 9 },
    { 0, cls::Button, QStringLiteral("〇"), AutoRadio, 275, 400, 55, 22, Id::ShapeCircleRadio, 9 },
    { 0, cls::Button, QStringLiteral("Ｈ"), AutoRadio, 340, 400, 55, 22, Id::ShapeHRadio, 9 },
    { 0, cls::Button, QStringLiteral("工"), AutoRadio, 210, 440, 55, 22, Id::ShapeIRadio, 9 },
    { 0, cls::Button, QStringLiteral("無し"), AutoRadio, 275, 440, 70, 22, Id::ShapeNoneRadio, 9 },
    { 0, cls::Button, QStringLiteral("適用"), PushButton, 200, 494, 80, 28, Id::Apply, 2 },
    { 0, cls::Button, QStringLiteral("全てに適用"), AutoCheckBox, 292, 497, 128, 22, Id::ApplyToAll, 2 },
    { 0, cls::Button, QStringLiteral("OK"), DefaultButton, 330, 540, 90, 28, Id::Ok, 2 },
};

const ToolTipEntry kToolTips[] = {
    { Id::XCount, "X軸の本数、最大20" },
    { Id::YCount, "Y軸の本数、最大20" },
    { Id::XPitch, "X軸とX軸の距離" },
    { Id::YPitch, "Y軸とY軸の距離" },
    { Id::ShiftX, "大きくすると中央寄りになります" },
    { Id::ShiftY, nullptr },
    { Id::Show, "設定した条件で紙に描画します" },
    { Id::North, "Xの方向が0°" },
    { Id::Apply, "選択したリストの一行に形状を適用します" },
    { Id::ApplyToAll, "チェックを入れるとリストの全ての行に形状を適用します" },
    { 0, nullptr },
};

// The spin boxes are kept apart from kControls and made by createSpinBoxes. QSpinBox clamps to its
// range: a stored pitch of 5 would show as 10, and showGrid would then write 10 back to the plan.
struct SpinRow {
    int id;
    int x, y;
    int minimum, maximum;
};
const SpinRow kSpins[] = {
    { Id::XPitch, 200, 237, 10, 250 },
    { Id::YPitch, 200, 267, 10, 250 },
    { Id::ShiftX, 120, 297, 0, 500 },
    { Id::ShiftY, 290, 297, 0, 500 },
};

/// The radios in the order of the shape codes 0..4.
constexpr int kShapeRadios[]
    = { Id::ShapeNoneRadio, Id::ShapeSquareRadio, Id::ShapeCircleRadio, Id::ShapeHRadio, Id::ShapeIRadio };

// Horizontal start of the grid by sheet layout: 100 for sheetLayout 1, 467 otherwise.
constexpr int kPortraitOriginX = 100;
constexpr int kLandscapeOriginX = 467;

// A code outside 0 to kMaxShapeCode would index past the glyph array, so it is shown as code 0.
std::u16string glyphOf(int code)
{
    if (code < 0 || code > KeyPlan::kMaxShapeCode)
        code = 0;
    return std::u16string(1, kColumnShapeGlyphs[static_cast<std::size_t>(code)]);
}

int spinValue(const QWidget* window, int id)
{
    const auto* spin = control<QSpinBox>(window, id);
    return spin ? spin->value() : 0;
}

void setSpinValue(QWidget* window, int id, int value)
{
    if (auto* spin = control<QSpinBox>(window, id))
        spin->setValue(value);
}

/// The count chosen in a count list (" 1" .. "20"), 0 when none is chosen.
int countOf(const QWidget* window, int id)
{
    const auto* combo = control<QComboBox>(window, id);
    return combo ? combo->currentIndex() + 1 : 0;
}

} // namespace

KeyPlanGridWindow::KeyPlanGridWindow(KeyPlanPage& page)
    : QDialog(page.window())
    , m_page(page)
{
    setWindowTitle(QStringLiteral("柱のキープラン設定"));
    setFixedSize(440, 580);
    createControls(this, kControls, Id::Ok);
    createSpinBoxes();
    m_table.setColumnSpecs({ { 0, 40, u"交点" }, { 0, 40, u"形状" } });
    // The model works on m_table by reference to the same rows the window edits. m_table is
    // declared before m_model, so it is destroyed after it.
    m_model = std::make_unique<TextTableModel>(m_table);
    auto* view = control<QTableView>(this, Id::Intersections);
    view->setModel(m_model.get());
    view->setColumnWidth(0, 40);
    view->setColumnWidth(1, 40);
    // Pressing a row means one intersection is wanted, so "apply to all" is switched off and the
    // next Apply changes that row alone.
    connect(view, &QTableView::pressed, this,
        [this] { control<QCheckBox>(this, Id::ApplyToAll)->setChecked(false); });

    QStringList counts;
    for (int i = 1; i <= KeyPlan::kMaxAxes; ++i)
        counts << QString::asprintf("%2d", i);
    fillComboBox(this, Id::XCount, counts, -1);
    fillComboBox(this, Id::YCount, counts, -1);
    // The order is fixed by its readers: loadFromDocument selects entry 4 for a hidden arrow, and
    // northChosen uses the index in kNorthAngles.
    fillComboBox(this, Id::North, { "  0", " 90", "180", "270", "非表示" }, -1);
    fillComboBox(this, Id::Orientation, { "A4 横長", "A4 縦長" }, -1);
    control<QRadioButton>(this, Id::ShapeSquareRadio)->setChecked(true);
    attachToolTips(this, kToolTips);

    // The plan is read before the picture is made, and both come before the connection below, so
    // no handler runs on a half-built window.
    loadFromDocument();
    m_picture = createPicturePanel(this, plan().sheetLayout == 1 ? 166 : 165, kFrameNone);
    m_picture->move(40, 30);
    m_picture->show();
    m_page.placeNorthArrow();

    connect(controlEvents(this), &ControlEvents::command, this,
        [this](int id, int code, QWidget*) { onCommand(id, code); });
    centreOver(this, &m_page);
}

KeyPlanGridWindow::~KeyPlanGridWindow()
{
    // The child controls still exist here; QWidget deletes them after this body has run.
    releaseControlFonts(this);
}

// Looked up through the page at each call, so the window keeps no second pointer to the plan.
KeyPlan& KeyPlanGridWindow::plan() const
{
    return m_page.plan();
}

void KeyPlanGridWindow::createSpinBoxes()
{
    for (const SpinRow& row : kSpins) {
        auto* spin = new QSpinBox(this);
        spin->setRange(row.minimum, row.maximum);
        spin->setGeometry(row.x, row.y, 72, 24);
        if (const auto font = makeFont(9))
            spin->setFont(*font);
        // spinValue and setSpinValue find the box by this id.
        setControlId(spin, row.id);
    }
}

void KeyPlanGridWindow::loadFromDocument()
{
    KeyPlan& p = plan();
    setSpinValue(this, Id::XPitch, p.xPitch);
    setSpinValue(this, Id::YPitch, p.yPitch);
    setSpinValue(this, Id::ShiftX, p.gridShiftX);
    setSpinValue(this, Id::ShiftY, p.gridShiftY);
    // The quotient is the list index: 270 / 90 gives 3. A negative angle means no arrow and
    // selects entry 4.
    const int north = p.northAngle < 0 ? 4 : p.northAngle / 90;
    control<QComboBox>(this, Id::North)->setCurrentIndex(north);
    control<QComboBox>(this, Id::Orientation)->setCurrentIndex(p.sheetLayout == 1 ? 1 : 0);
    if (p.xCount >= 1 || p.yCount >= 1) {
        // Opening the window on an existing grid already writes to the plan: the horizontal origin
        // goes back to the default of the layout.
        p.originX = p.sheetLayout == 1 ? kPortraitOriginX : kLandscapeOriginX;
        // Index 0 stands for one axis, hence the minus one. A count of 0 gives -1, which clears
        // the choice in a QComboBox.
        control<QComboBox>(this, Id::XCount)->setCurrentIndex(p.xCount - 1);
        control<QComboBox>(this, Id::YCount)->setCurrentIndex(p.yCount - 1);
        // These must be set before fillIntersections, which loops over them and not over the
        // plan's counts.
        m_xCount = p.xCount;
        m_yCount = p.yCount;
        fillIntersections(true);
    } else {
        // Without a grid the list has no row to pick, so the first Apply is set to cover all
        // intersections.
        control<QCheckBox>(this, Id::ApplyToAll)->setChecked(true);
    }
}

// The letter names the Y axis and the number the X axis, with the X axis running fastest. Three X
// and two Y axes give A1, A2, A3, B1, B2, B3, the order applyShape relies on to find the axes of a
// row. Without glyphs the shape column starts blank.
void KeyPlanGridWindow::fillIntersections(bool withGlyphs)
{
    m_table.clear();
    for (int j = 0; j < m_yCount; ++j) {
        for (int i = 0; i < m_xCount; ++i) {
            std::u16string name(1, static_cast<char16_t>(u'A' + j));
            name += QString::number(i + 1).toStdU16String();
            m_table.appendRow({ name, withGlyphs ? glyphOf(plan().columnShape[j][i]) : std::u16string() });
        }
    }
    m_model->refresh();
}

void KeyPlanGridWindow::showOrientationPicture()
{
    if (m_picture)
        m_picture->setPicture(plan().sheetLayout == 1 ? 166 : 165);
}

// The two lists handled first act as soon as a choice is made. The axis counts are not handled
// here and wait for Show, just as the shape radios are read when Apply is clicked.
void KeyPlanGridWindow::onCommand(int id, int code)
{
    if (id == Id::Orientation && code == Notify::SelectionChanged)
        orientationChosen();
    else if (id == Id::North && code == Notify::SelectionChanged)
        northChosen();
    else if (code != Notify::Clicked)
        return;
    else if (id == Id::Show)
        showGrid();
    else if (id == Id::Apply)
        applyShape();
    else if (id == Id::Ok)
        accept();
}

void KeyPlanGridWindow::orientationChosen()
{
    // The index is stored as the layout itself: 0 for A4 横長, 1 for A4 縦長. The check keeps Qt's -1
    // for no choice out of the plan.
    const int layout = control<QComboBox>(this, Id::Orientation)->currentIndex();
    if (layout < 0)
        return;
    plan().sheetLayout = layout;
    showOrientationPicture();
    // A new orientation discards the old origin: y is 702 for both layouts, x depends on the
    // layout.
    plan().originY = 702;
    plan().originX = layout == 1 ? kPortraitOriginX : kLandscapeOriginX;
    afterOrientationOrNorth();
}

void KeyPlanGridWindow::northChosen()
{
    const int index = control<QComboBox>(this, Id::North)->currentIndex();
    // Cast to size_t, an index of -1 would read far outside kNorthAngles.
    if (index < 0)
        return;
    plan().northAngle = kNorthAngles[static_cast<std::size_t>(index)];
    afterOrientationOrNorth();
}

void KeyPlanGridWindow::afterOrientationOrNorth()
{
    m_page.placeNorthArrow();
    m_page.update();
    // Without a grid nothing is drawn, so the report has not changed yet.
    if (plan().xCount != 0 || plan().yCount != 0)
        m_page.host().documentChanged();
}

void KeyPlanGridWindow::showGrid()
{
    KeyPlan& p = plan();
    p.xCount = countOf(this, Id::XCount);
    p.yCount = countOf(this, Id::YCount);
    p.xPitch = spinValue(this, Id::XPitch);
    p.yPitch = spinValue(this, Id::YPitch);
    p.gridShiftX = spinValue(this, Id::ShiftX);
    p.gridShiftY = spinValue(this, Id::ShiftY);
    // Only a change of counts clears the shapes; new pitches or offsets keep them. The list must
    // be rebuilt then, because rows move: row 3 is B1 with three X axes but A4 with four.
    if (p.xCount != m_xCount || p.yCount != m_yCount) {
        for (auto& row : p.columnShape)
            row.fill(ShapeNone);
        m_xCount = p.xCount;
        m_yCount = p.yCount;
        fillIntersections(false);
    }
    pageChanged();
}

// The position in kShapeRadios is the shape code, so reordering that array would store wrong
// shapes.
int KeyPlanGridWindow::chosenShape() const
{
    for (int code = 0; code <= KeyPlan::kMaxShapeCode; ++code) {
        if (control<QRadioButton>(this, kShapeRadios[code])->isChecked())
            return code;
    }
    return ShapeNone;
}

void KeyPlanGridWindow::applyShape()
{
    KeyPlan& p = plan();
    if (p.xCount == 0 && p.yCount == 0) {
        ask(this, QStringLiteral("X軸、Y軸のマトリックスを設定してください。"), QStringLiteral("ERROR"),
            MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    const int code = chosenShape();
    if (control<QCheckBox>(this, Id::ApplyToAll)->isChecked()) {
        // The bounds keep the writes inside columnShape even if the plan holds more axes than the
        // array has room for.
        for (int j = 0; j < std::min(p.yCount, KeyPlan::kMaxAxes); ++j)
            for (int i = 0; i < std::min(p.xCount, KeyPlan::kMaxAxes); ++i)
                p.columnShape[j][i] = code;
        // The cells are changed beneath the model, so one refresh after the loop brings the view
        // up to date.
        for (int r = 0; r < m_table.rowCount(); ++r)
            m_table.setCell(r, 1, glyphOf(code));
        m_model->refresh();
    } else {
        // The selection lives in the view. It has to be copied into the table first, or
        // firstSelected would not see the row just pressed.
        m_model->storeSelection(*control<QTableView>(this, Id::Intersections)->selectionModel());
        const int row = m_table.firstSelected();
        // A negative row means nothing is selected, and a zero count would make the division below
        // fail. Both leave the plan and the page as they were.
        if (row < 0 || m_xCount <= 0)
            return;
        // The list holds A1, A2, ... row by row of the counts it was made for.
        const int j = row / m_xCount;
        // With four X axes, row 6 gives j = 1 and i = 2, the row named B3.
        const int i = row % m_xCount;
        if (j >= KeyPlan::kMaxAxes || i >= KeyPlan::kMaxAxes)
            return;
        p.columnShape[j][i] = code;
        m_model->setCell(row, 1, QString::fromStdU16String(glyphOf(code)));
    }
    pageChanged();
}

// Shared end of showGrid and applyShape. Unlike afterOrientationOrNorth it tells the host without
// looking at the counts, so setting both to none is reported too.
void KeyPlanGridWindow::pageChanged()
{
    m_page.update();
    m_page.placeNorthArrow();
    m_page.host().documentChanged();
}

void KeyPlanGridWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Drawn after the base class, so the rule is not painted over by the dialog's background.
    paintTopRule(this);
}

} // namespace varnholt
