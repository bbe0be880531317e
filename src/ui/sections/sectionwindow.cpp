// The catalogue window: its commands, the layout by kind, the glue between the fields and the
// recomputation, and the entry points of the inventory.

#include "ui/sections/sectionwindow.h"

#include "core/inventory/sourcerecord.h"
#include "core/sections/sectionrecompute.h"
#include "core/sections/sectiontables.h"
#include "core/text/numbers.h"
#include "core/text/textops.h"
#include "ui/sections/conversionwindow.h"
#include "ui/sections/sectioncatalogueowner.h"
#include "ui/sections/sectionwindowcontrols.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/picturepanel.h"
#include "ui/toolkit/pictures.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>

namespace varnholt {

namespace {

// Lets the user pick a steel section by kind, size and length, or a plate by size and thickness,
// and shows its unit mass, weights and paint area. Field and list events pass through onCommand,
// which drops them while m_quiet is above zero. The handlers prepare lists and fields under that
// guard and then call recompute, which copies the fields into a struct, has the core calculate,
// and writes the results back. With an owner the window is modeless and exchanges stock rows
// through sectionData and requestSection; without one it runs as a modal dialog.
constexpr int kWindowWidth = 930;
constexpr int kWindowHeight = 290;
constexpr int kWindowIcon = 108;
constexpr QPoint kDrawingPosition { 80, 85 };

QString q(std::u16string_view text)
{
    return QString::fromStdU16String(std::u16string(text));
}

QStringList toStringList(const std::vector<std::u16string>& texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::u16string& text : texts)
        list.append(QString::fromStdU16String(text));
    return list;
}

} // namespace

SectionWindow::SectionWindow(QWidget* parent)
    : SectionWindow(parent, nullptr)
{
}

// The owner pointer decides the mode of the window: null means the modal catalogue, anything else
// the inventory's input form.
SectionWindow::SectionWindow(QWidget* parent, SectionCatalogueOwner* owner)
    : QDialog(parent)
    , m_item(std::make_unique<SectionItem>())
    , m_owner(owner)
{
    setWindowTitle(QStringLiteral("形鋼データ"));
    if (!pictureSize(kWindowIcon).isEmpty())
        setWindowIcon(QIcon(loadPicture(kWindowIcon)));
    setFixedSize(kWindowWidth, kWindowHeight);

    // A counter and not a flag, because guarded sections nest: setFieldText below raises it again
    // and lowers it without ending the outer guard.
    ++m_quiet;
    const std::span<const ControlSpec> table = sectionWindowControls();
    createControls(this, table, table.back().id);
    QStringList kindNames;
    // The names must keep the order of kinds(): kindChosen uses the index in this list directly as
    // the index of the kind.
    for (const SectionKind& kind : kinds())
        kindNames.append(q(kind.kindName));
    // Index -1 leaves the list without a choice, so the user has to pick a kind first.
    fillComboBox(this, SectionId::KindList, kindNames, -1);
    setFieldText(SectionId::Density, q(kInitialDensityText));
    fillComboBox(this, SectionId::DensityList, toStringList(densityList()), kInitialDensityIndex);
    attachToolTips(this, sectionWindowToolTips());
    --m_quiet;

    connect(controlEvents(this), &ControlEvents::command, this, &SectionWindow::onCommand);

    if (m_owner) {
        setModal(false);
        // The window deletes itself when it closes, so one with an owner has to be created with
        // new, as openFromOwner does.
        setAttribute(Qt::WA_DeleteOnClose);
        placeWindow(this, 2);
    } else {
        placeWindow(this, 0);
    }
}

SectionWindow::~SectionWindow()
{
    // Runs while the child controls still exist; the base class deletes them after this body.
    releaseControlFonts(this);
}

// The owner gets the pointer before the window is shown. The returned pointer does not own the
// window and is dead once the window has closed; childDone tells the owner when to drop it.
SectionWindow* SectionWindow::openFromOwner(SectionCatalogueOwner& owner)
{
    auto* window = new SectionWindow(owner.ownerWindow(), &owner);
    owner.catalogueOpened(window);
    window->show();
    placeWindow(window, 2);
    return window;
}

// No section owner is passed, so sectionData and requestSection return at once in this mode.
void runSectionCatalogue(QWidget* owner)
{
    SectionWindow window(owner);
    window.exec();
}

// ---- fields ----

QComboBox* SectionWindow::combo(int id) const
{
    return control<QComboBox>(this, id);
}

std::u16string SectionWindow::fieldText(int id) const
{
    return controlText(this, id).toStdU16String();
}

void SectionWindow::setFieldText(int id, const std::u16string& text)
{
    setFieldText(id, QString::fromStdU16String(text));
}

// A field that already holds the text is left untouched, cursor and selection included. Otherwise
// the guard keeps the write from coming back through onCommand as if the user had typed it.
void SectionWindow::setFieldText(int id, const QString& text)
{
    if (controlText(this, id) == text)
        return;
    ++m_quiet;
    setControlText(this, id, text);
    --m_quiet;
}

void SectionWindow::moveFocusTo(int id)
{
    // As Tab would: the field's text selected, so that the next figure typed replaces it.
    if (QWidget* field = findControl(this, id))
        field->setFocus(Qt::TabFocusReason);
}

bool SectionWindow::isPlate() const
{
    return isPlateKind(m_kind);
}

// ---- commands ----

void SectionWindow::onCommand(int id, int code, QWidget*)
{
    // Changes made by the program itself end here; whoever raised the counter calls the needed
    // handler or recompute directly.
    if (m_quiet > 0)
        return;
    using namespace SectionId;
    switch (id) {
    case KindList:
        if (code == Notify::SelectionChanged)
            kindChosen();
        break;
    case SizeList:
        if (code == Notify::SelectionChanged)
            sizeChosen();
        break;
    case LengthList:
        if (code == Notify::SelectionChanged)
            lengthChosen();
        break;
    case DensityList:
        if (code == Notify::SelectionChanged)
            densityChosen();
        break;
    case ThicknessList:
        if (code == Notify::SelectionChanged)
            recompute();
        break;
    // The notification code is not tested: whatever these controls report leads to a
    // recomputation.
    case Density:
    case Quantity:
    case IncludeSides:
        recompute();
        break;
    case FreeLength:
    case PlateH:
        // Recomputed before the focus moves, so the results already fit the entered figure when
        // Enter leads on to the quantity.
        recompute();
        if (code == Vk::Return)
            moveFocusTo(Quantity);
        break;
    // Enter walks through a free plate size: from V to H, and from H to the quantity.
    case PlateV:
        recompute();
        if (code == Vk::Return)
            moveFocusTo(PlateH);
        break;
    default:
        break; // the result fields start no action
    }
}

// Starts over for the chosen kind: new drawing, emptied item, new layout and lists with their
// first entries selected. The whole change runs under the guard and ends in a single recompute.
void SectionWindow::kindChosen()
{
    const int index = combo(SectionId::KindList)->currentIndex();
    const SectionKind* kind = sectionKind(index);
    if (!kind)
        return;
    ++m_quiet;
    delete m_drawing;
    // Emptied before the kind's code and name are written, or they would be lost again.
    m_item->clear();
    // Has to be set before applyLayout and the list building below, since isPlate and the tables
    // go by m_kind.
    m_kind = index;
    m_item->kindCode = kind->kindCode;
    m_item->setKindName(kind->kindName);

    m_drawing = createPicturePanel(this, kind->drawingId, kFramePressed);
    m_drawing->move(kDrawingPosition);
    m_drawing->setFocusPolicy(Qt::NoFocus);
    // Sent to the back so that it does not cover the controls, which were created before it.
    m_drawing->lower();
    // A child created after its window became visible stays hidden until it is shown explicitly.
    m_drawing->show();

    applyLayout();
    for (int id :
        { SectionId::UnitMass, SectionId::SingleWeight, SectionId::TotalWeight, SectionId::PaintArea })
        setFieldText(id, QString());
    setFieldText(SectionId::Quantity, QStringLiteral("1"));
    setFieldText(SectionId::SizeCaption, q(kind->sizeCaption));
    const std::vector<std::u16string> labels = sizeLabels(index);
    // Selecting entry 0 does not reach sizeChosen while the guard is up, so the size label, the
    // properties and the length list are set by hand below.
    fillComboBox(this, SectionId::SizeList, toStringList(labels), 0);
    if (!labels.empty())
        m_item->setSizeLabel(labels.front());
    if (isPlate()) {
        fillComboBox(this, SectionId::ThicknessList, toStringList(thicknessList(index)), 0);
        showFreePlateSize(false);
    } else {
        computeProperties(0);
        buildLengthList(0);
    }
    --m_quiet;
    recompute();
    setFocus();
}

void SectionWindow::sizeChosen()
{
    QComboBox* sizes = combo(SectionId::SizeList);
    const QString text = sizes->currentText();
    const int index = sizes->currentIndex();
    if (m_kind < 0 || index < 0)
        return;
    // This entry is a command and not a size. Returning here keeps it out of the item's size
    // label; runConversion sets the lists back afterwards.
    if (text == q(kConversionEntry)) {
        runConversion();
        return;
    }
    ++m_quiet;
    if (text.contains(q(kFreeLengthEntry))) {
        for (int id : { SectionId::SingleWeight, SectionId::TotalWeight, SectionId::PaintArea })
            setFieldText(id, QString());
    }
    setFieldText(SectionId::Quantity, QStringLiteral("1"));
    m_item->setSizeLabel(text.toStdU16String());
    if (isPlate()) {
        // The entries after the standard sizes stand for a free size: with 5 standard sizes,
        // indexes 0 to 4 hide the V and H fields and index 5 shows them.
        showFreePlateSize(index >= standardSizeCount(m_kind));
    } else {
        computeProperties(index);
        // Other kinds keep their length list, and with it the length already chosen. The pointer
        // needs no check, because kindChosen stores an index only after sectionKind has found it.
        if (sectionKind(m_kind)->lengthsFollowSize)
            buildLengthList(index);
    }
    --m_quiet;
    recompute();
    setFocus();
}

// The state of the free length field is settled first, also for the conversion entry, and then
// either the conversion or the recomputation runs.
void SectionWindow::lengthChosen()
{
    const QString text = combo(SectionId::LengthList)->currentText();
    ++m_quiet;
    applyFreeLengthState(text == q(kFreeLengthEntry));
    --m_quiet;
    if (text == q(kConversionEntry))
        runConversion();
    else
        recompute();
    setFocus();
}

void SectionWindow::densityChosen()
{
    const QString entry = combo(SectionId::DensityList)->currentText();
    if (entry.isEmpty())
        return;
    // The first six characters of the entry go into the density field, so each entry has to begin
    // with its figure. Writing the field is muted, hence the explicit recompute.
    setFieldText(SectionId::Density, entry.left(6));
    recompute();
}

// Prepares the item, lets the modal conversion window work on it, and then takes the lists off the
// conversion entry, back to their first entry.
void SectionWindow::runConversion()
{
    ++m_quiet;
    for (int id :
        { SectionId::Quantity, SectionId::SingleWeight, SectionId::TotalWeight, SectionId::PaintArea })
        setFieldText(id, QString());
    auto* sides = control<QCheckBox>(this, SectionId::IncludeSides);
    // The conversion works on the item and does not see this window's check box, so its state has
    // to be copied over beforehand.
    m_item->includeSides = sides && sides->isChecked() ? 1 : 0;
    --m_quiet;

    // The qualifier is needed: inside the class the bare name finds this member function and not
    // the free function. The call returns when the user has closed the window.
    varnholt::runConversion(this, *m_item);

    ++m_quiet;
    if (isPlate()) {
        combo(SectionId::SizeList)->setCurrentIndex(0);
        // sizeChosen is muted here, so the label of the reselected size is written to the item
        // directly.
        m_item->setSizeLabel(combo(SectionId::SizeList)->currentText().toStdU16String());
        showFreePlateSize(false);
    } else {
        QComboBox* lengths = combo(SectionId::LengthList);
        lengths->setCurrentIndex(0);
        // The first entry may be the free length (square tubes): keep its field usable.
        applyFreeLengthState(lengths->currentText() == q(kFreeLengthEntry));
    }
    setFieldText(SectionId::Quantity, QStringLiteral("1"));
    --m_quiet;
    // Fills the result fields that were emptied before the conversion.
    recompute();
}

// ---- layout and lists ----

void SectionWindow::applyLayout()
{
    using namespace SectionId;
    const bool plate = isPlate();
    for (int id :
        { AreaLabel, Area, PerimeterLabel, Perimeter, UnitMassLabel, LengthLabel, LengthList, FreeLength })
        findControl(this, id)->setVisible(!plate);
    // This also shows the V and H fields; kindChosen then calls showFreePlateSize(false) to hide
    // them until a free size is chosen.
    for (int id : { ThicknessLabel, ThicknessList, PlateUnitMassLabel, PlateSizeLabel, PlateSizeCross, PlateV,
             PlateH, IncludeSides })
        findControl(this, id)->setVisible(plate);
    // Hidden for plates here; for the other kinds applyFreeLengthState decides whether it is seen.
    if (plate)
        findControl(this, FreeLengthLabel)->hide();
    setFieldText(Hint, hintText());
    findControl(this, UnitMass)
        ->setToolTip(
            plate ? QStringLiteral("比重 x 厚さ = 単位質量") : QStringLiteral("比重 x 断面積 = 単位質量"));
    findControl(this, SingleWeight)
        ->setToolTip(plate ? QStringLiteral("単位質量 x サイズ = 単品重量")
                           : QStringLiteral("単位質量 x 長さ = 単品重量"));
    findControl(this, PaintArea)
        ->setToolTip(plate ? QStringLiteral("縦 x 横 = 塗装面積") : QStringLiteral("周長 x 長さ = 塗装面積"));
    for (int id : { UnitMass, SingleWeight, PaintArea })
        findControl(this, id)->setToolTipDuration(kToolTipDurationMs);

    const std::u16string note = bendRadiusNote(m_kind);
    setFieldText(Note, note);
    // Kinds without a bend radius note get an empty text, and the label disappears with it.
    findControl(this, Note)->setVisible(!note.empty());
}

// Selects the first entry under the caller's guard, so lengthChosen does not run and the free
// length field has to be adjusted here.
void SectionWindow::buildLengthList(int sizeIndex)
{
    const std::vector<std::u16string> entries = lengthList(m_kind, sizeIndex);
    fillComboBox(this, SectionId::LengthList, toStringList(entries), 0);
    applyFreeLengthState(!entries.empty() && entries.front() == kFreeLengthEntry);
}

// Three cases: the free entry clears the results and opens the field, a listed length empties and
// locks it, and the conversion entry locks it but keeps the typed length.
void SectionWindow::applyFreeLengthState(bool free)
{
    QWidget* field = findControl(this, SectionId::FreeLength);
    if (free) {
        for (int id : { SectionId::SingleWeight, SectionId::TotalWeight, SectionId::PaintArea })
            setFieldText(id, QString());
    } else if (combo(SectionId::LengthList)->currentText() != q(kConversionEntry)) {
        setFieldText(SectionId::FreeLength, QString());
    }
    field->setEnabled(free);
    findControl(this, SectionId::FreeLengthLabel)->setVisible(free && !isPlate());
}

void SectionWindow::showFreePlateSize(bool free)
{
    for (int id :
        { SectionId::PlateSizeLabel, SectionId::PlateSizeCross, SectionId::PlateV, SectionId::PlateH })
        findControl(this, id)->setVisible(free);
    // The edge faces count for every plate size, so the check box stays in view with the plates.
    findControl(this, SectionId::IncludeSides)->setVisible(true);
}

// If the table has no row for this size, the fields keep their former area and perimeter.
void SectionWindow::computeProperties(int sizeIndex)
{
    const std::optional<SizeRow> row = sizeRow(m_kind, sizeIndex);
    if (!row)
        return;
    // A scratch struct: two of its texts, area and perimeter, are copied to the window.
    SectionFields fields;
    showSectionProperties(*m_item, fields, sectionProperties(m_kind, *row));
    setFieldText(SectionId::Area, fields.area);
    setFieldText(SectionId::Perimeter, fields.perimeter);
}

// Does not look at m_quiet, so handlers can call it directly. The input fields are read but not
// written back, so the cursor of a user who is typing is not disturbed.
void SectionWindow::recompute()
{
    using namespace SectionId;
    if (m_kind < 0)
        return;
    if (isPlate()) {
        // The old results go in along with the inputs, so a figure that the calculation leaves
        // alone stays as it is on the screen.
        PlateFields f;
        f.density = fieldText(Density);
        f.thicknessChoice = fieldText(ThicknessList);
        f.unitMass = fieldText(UnitMass);
        f.freeV = fieldText(PlateV);
        f.freeH = fieldText(PlateH);
        auto* sides = control<QCheckBox>(this, IncludeSides);
        f.includeSides = sides && sides->isChecked();
        f.singleWeight = fieldText(SingleWeight);
        f.quantity = fieldText(Quantity);
        f.totalWeight = fieldText(TotalWeight);
        f.paintArea = fieldText(PaintArea);
        recomputePlate(*m_item, m_kind, combo(SizeList)->currentIndex(), f);
        setFieldText(UnitMass, f.unitMass);
        setFieldText(SingleWeight, f.singleWeight);
        setFieldText(TotalWeight, f.totalWeight);
        setFieldText(PaintArea, f.paintArea);
        showRefusal(f.refusal);
        return;
    }
    SectionFields f;
    f.density = fieldText(Density);
    f.area = fieldText(Area);
    f.perimeter = fieldText(Perimeter);
    f.unitMass = fieldText(UnitMass);
    f.lengthChoice = fieldText(LengthList);
    f.freeLength = fieldText(FreeLength);
    f.singleWeight = fieldText(SingleWeight);
    f.quantity = fieldText(Quantity);
    f.totalWeight = fieldText(TotalWeight);
    f.paintArea = fieldText(PaintArea);
    recomputeSection(*m_item, f);
    setFieldText(UnitMass, f.unitMass);
    setFieldText(SingleWeight, f.singleWeight);
    setFieldText(TotalWeight, f.totalWeight);
    setFieldText(PaintArea, f.paintArea);
    showRefusal(f.refusal);
}

// A refused field is named in the hint line while the user types (a message box on every key
// would be in the way); the hint comes back once the field holds a value again.
void SectionWindow::showRefusal(const std::u16string& refusal)
{
    // Kept beyond the hint line: requestSection files nothing while a refusal stands.
    m_refusal = refusal;
    if (!refusal.empty())
        setFieldText(SectionId::Hint, refusal);
    else
        setFieldText(SectionId::Hint, hintText());
}

QString SectionWindow::hintText() const
{
    return isPlate() ? QStringLiteral("設定するのは　サイズ、　厚さ、　数量。")
                     : QStringLiteral("設定するのは　サイズ、　長さ、　数量。");
}

// ---- the inventory's entry points ----

void SectionWindow::sectionData(QWidget* sender)
{
    // Calls from anyone but the owner's window are ignored, and so is any call when there is no
    // owner.
    if (!m_owner || !sender || sender != m_owner->ownerWindow())
        return;
    const QStringList row = m_owner->currentStockRow();
    // Covers the empty list of an owner without a current row. The columns are read with at(), up
    // to index 15, so a shorter row must not get through.
    if (row.size() < StockColumn::Count)
        return;
    fillFromRow(row);
}

// The order is fixed: choosing a kind rebuilds the size list, and choosing a size may rebuild the
// length list, so each value is set after the step that could overwrite it.
void SectionWindow::fillFromRow(const QStringList& row)
{
    using namespace SectionId;
    // 1. The kind, by its exact name; an unknown name keeps the current selection.
    const int kind = findKindByName(row.at(StockColumn::KindName).toStdU16String());
    if (kind >= 0) {
        // Muted because kindChosen is called directly below. That way it runs exactly once, also
        // when the index does not change and the list would report nothing.
        ++m_quiet;
        combo(KindList)->setCurrentIndex(kind);
        --m_quiet;
    }
    if (combo(KindList)->currentIndex() < 0)
        return;
    kindChosen();

    // 2. The size, by the label between "<" and ">" of the source record.
    const SourceRecord record = parseSourceRecord(row.at(StockColumn::SourceRecord).toStdU16String());
    // A label that is not found leaves the first size, which kindChosen has just selected.
    const int size = findSizeByLabel(m_kind, record.sizeLabel);
    if (size >= 0) {
        ++m_quiet;
        combo(SizeList)->setCurrentIndex(size);
        --m_quiet;
    }
    // With the conversion entry selected, sizeChosen would open the modal conversion window in the
    // middle of filling.
    if (combo(SizeList)->currentText() != q(kConversionEntry))
        sizeChosen();

    // 3. Kind code and density of the record (a record without them keeps the chosen kind's code).
    const int kindCode = record.numbersRead >= 2 ? record.kindCode : m_item->kindCode;
    // The value -1 marks a record without a density; step 5 then leaves the density field as it
    // is.
    const double density = record.numbersRead >= 4 ? record.density : -1;
    const bool plateRow = kindCode == 7 || kindCode == 8;

    // 4. Thickness of a plate row, length of any other row.
    ++m_quiet;
    // The record and the window must agree: a plate record on a kind that is no plate, or the
    // reverse, fills neither thickness nor length.
    if (plateRow && isPlate()) {
        double thickness = 0;
        if (scanText(row.at(StockColumn::ThicknessMm).toStdU16String(), u"%lf", &thickness) == 1) {
            // The lists write whole millimetres without decimals ("4") but also keep "1.0",
            // "3.0", "4.0" and "5.0": the trimmed text first, then the one-decimal text.
            QComboBox* thicknesses = combo(ThicknessList);
            int entry = thicknesses->findText(q(trimmedNumber(thickness)), Qt::MatchExactly);
            if (entry < 0)
                entry = thicknesses->findText(q(formatString(u"%.1lf", thickness)), Qt::MatchExactly);
            // A thickness that is not in the list leaves the first entry selected.
            if (entry >= 0)
                thicknesses->setCurrentIndex(entry);
        }
        // A free plate size comes back into its V and H fields.
        double v = 0, h = 0;
        // Done when the chosen size is a free one and both figures can be read: "100 x 200" gives
        // V 100 and H 200.
        if (combo(SizeList)->currentIndex() >= standardSizeCount(m_kind)
            && scanText(row.at(5).toStdU16String(), u"%lf x %lf", &v, &h) == 2) {
            setFieldText(PlateV, formatString(u"%.0lf", v));
            setFieldText(PlateH, formatString(u"%.0lf", h));
        }
    } else if (!plateRow && !isPlate()) {
        const std::u16string lengthText = row.at(StockColumn::LengthMm).toStdU16String();
        double millimetres = 0;
        if (scanText(lengthText, u"%lf", &millimetres) == 1) {
            QComboBox* lengths = combo(LengthList);
            // The row holds millimetres while the list shows metres with one decimal: 6000 becomes
            // "6.0".
            const int entry
                = lengths->findText(q(formatString(u"%.1lf", millimetres / 1000)), Qt::MatchExactly);
            if (entry >= 0) {
                lengths->setCurrentIndex(entry);
                applyFreeLengthState(false);
            } else {
                // A length that is not listed goes into the free length field with the row's own
                // text. The field's state is set by hand because lengthChosen is muted here.
                lengths->setCurrentIndex(lengths->findText(q(kFreeLengthEntry), Qt::MatchExactly));
                applyFreeLengthState(true);
                setFieldText(FreeLength, lengthText);
            }
        }
    }

    // 5. Quantity 1 and the record's density.
    setFieldText(Quantity, QStringLiteral("1"));
    if (density >= 0)
        setFieldText(Density, formatString(u"%.2lf", density));
    --m_quiet;
    // One recomputation for all the steps of the guarded section, with the final fields.
    recompute();
}

// Hands the current item to the owner after checking quantity, density and any standing refusal,
// in that order; the first failure shows a message and files nothing.
void SectionWindow::requestSection(QWidget* sender)
{
    if (!m_owner || !sender || sender != m_owner->ownerWindow() || m_kind < 0)
        return;
    m_item->quantity = readQuantity(fieldText(SectionId::Quantity));
    // The limits are 0 and 1000. A text that yields no value becomes 0 and is refused below.
    const double density = readReal(fieldText(SectionId::Density), 0, 1000).value_or(0);
    if (m_item->quantity < 1) {
        ask(this, QStringLiteral("数量　!!"), QStringLiteral("ERROR"), MessageIcon::Warning);
        return;
    }
    // Written as a negation so that a value that is not a number is refused as well.
    if (!(density > 0)) {
        ask(this, QStringLiteral("比重　!!"), QStringLiteral("ERROR"), MessageIcon::Warning);
        return;
    }
    // Any other refused field: the item would carry figures of an earlier value.
    if (!m_refusal.empty()) {
        ask(this, QString::fromStdU16String(m_refusal), QStringLiteral("ERROR"), MessageIcon::Warning);
        return;
    }
    m_item->density = density;
    // The item goes out by reference, and the next choice of a kind empties it, so the owner has
    // to take what it needs during the call.
    m_owner->sectionData(*m_item, this);
}

// Blocks typing; the text in the field still counts in recompute and requestSection.
void SectionWindow::enableQuantity(bool enable)
{
    if (QWidget* quantity = findControl(this, SectionId::Quantity))
        quantity->setEnabled(enable);
}

// ---- events ----

void SectionWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

void SectionWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape and Enter do nothing: only the close box closes the catalogue.
    switch (event->key()) {
    // QDialog's own handler would close the window on Escape and press a default button on Enter.
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void SectionWindow::closeEvent(QCloseEvent* event)
{
    // The owner is told first, while the window is still whole; the deletion set up in the
    // constructor follows after the close has been accepted.
    if (m_owner)
        m_owner->childDone(this);
    QDialog::closeEvent(event);
}

} // namespace varnholt
