// The two variants of the spreadsheet conversion window and their clipboard round trip.

#include "ui/sections/conversionwindow.h"

#include "core/records/texttable.h"
#include "ui/models/texttablemodel.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/windowops.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <algorithm>
#include <vector>

namespace varnholt {

namespace {

// Turns a column of figures copied from a spreadsheet into weights or paint areas and puts the
// results back on the clipboard. The constructor picks one of two control tables by the item's
// kind code, then ties each list view to a text table through a model, so rows appended to a model
// are read back from its table. Button clicks arrive in onCommand: a mode button renames the
// output column, an import button runs the whole round trip. That trip empties the output, reads
// the clipboard, converts with the section item, fills the output list, writes the clipboard and
// announces the result.
constexpr int kFont = 9;
const QString kCtrlCUnit = QStringLiteral("（\u00A0Ctrl\u00A0+\u00A0C）");
constexpr int kListColumnWidth = 100;

namespace Id {
// Ids 3000 to 3004 are common to both variants. From 3005 on the same number means different
// controls, for example 3006 is the import button of the length variant but the instruction text
// of the size variant. Code that uses these ids must know the variant first.
inline constexpr int UnitLabel = 3000;
inline constexpr int Unit = 3001;
inline constexpr int Group = 3002;
inline constexpr int WeightMode = 3003;
inline constexpr int PaintMode = 3004;
// Length variant
inline constexpr int LengthInstructions = 3005;
inline constexpr int LengthImport = 3006;
inline constexpr int LengthInput = 3007;
inline constexpr int LengthOutput = 3008;
// Size variant
inline constexpr int AreaMode = 3005;
inline constexpr int SizeInstructions = 3006;
inline constexpr int VerticalImport = 3007;
inline constexpr int HorizontalImport = 3008;
inline constexpr int VerticalInput = 3009;
inline constexpr int HorizontalInput = 3010;
inline constexpr int SizeOutput = 3011;
} // namespace Id

// Decodes the caption as UTF-8 and adjusts it before it goes into the control entry, so both
// tables below can hold plain literals.
ControlSpec row(
    const char* className, const char* text, std::uint32_t style, int x, int y, int w, int h, int id)
{
    // Windows line ends in captions show as line breaks.
    QString caption = QString::fromUtf8(text);
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // No-break spaces hold "（ Ctrl + C）" together: a wrapped line never ends inside it.
    caption.replace(QStringLiteral("（ Ctrl + C）"), kCtrlCUnit);
    return ControlSpec { 0, className, caption, style, x, y, w, h, id, kFont };
}

// The constructor passes the id of the last row to createControls, so the output list has to stay
// at the end when rows are added.
std::vector<ControlSpec> lengthTable()
{
    return {
        row(cls::Static, "エクセルでの単位", ctl::Right | ctl::VCentre | ctl::NoWrap, 20, 16, 130, 24,
            Id::UnitLabel),
        row(cls::ComboBox, "", ctl::DropDownList, 160, 16, 110, 120, Id::Unit),
        row(cls::Button, "長さから", ctl::GroupBox, 20, 52, 405, 58, Id::Group),
        row(cls::Button, "単品重量算出", ctl::AutoRadio | ctl::Group, 40, 74, 160, 24, Id::WeightMode),
        row(cls::Button, "塗装面積算出", ctl::AutoRadio, 220, 74, 160, 24, Id::PaintMode),
        row(cls::Static,
            "エクセル側で長さの範囲を選択して右クリックしてコピー（ Ctrl + C）。その後下の "
            "［データ取り込み］ "
            "ボタンをクリックします。",
            0, 20, 118, 405, 48, Id::LengthInstructions),
        row(cls::Button, "データ取り込み", 0, 20, 172, 150, 30, Id::LengthImport),
        row(cls::ListView, "", ctl::SingleSelection, 20, 212, 190, 470, Id::LengthInput),
        row(cls::ListView, "", ctl::SingleSelection, 235, 212, 190, 470, Id::LengthOutput),
    };
}

// Adds a third mode and a second input list to the common controls. Each import button stands
// directly above the list it fills, at x 20 and x 180. The output list stays last here too, for
// the same reason as in the length table.
std::vector<ControlSpec> sizeTable()
{
    return {
        row(cls::Static, "エクセルでの単位", ctl::Right | ctl::VCentre | ctl::NoWrap, 20, 16, 130, 24,
            Id::UnitLabel),
        row(cls::ComboBox, "", ctl::DropDownList, 160, 16, 110, 120, Id::Unit),
        row(cls::Button, "長さから", ctl::GroupBox, 20, 52, 480, 58, Id::Group),
        row(cls::Button, "単品重量算出", ctl::AutoRadio | ctl::Group, 40, 74, 140, 24, Id::WeightMode),
        row(cls::Button, "塗装面積算出", ctl::AutoRadio, 190, 74, 140, 24, Id::PaintMode),
        row(cls::Button, "縦 x 横 の値算出", ctl::AutoRadio, 340, 74, 150, 24, Id::AreaMode),
        row(cls::Static,
            "エクセル側で範囲を選択して右クリックしてコピー（ Ctrl + C）。\r\nその後下の ［データ取り込み］ "
            "ボタンをクリックします。",
            0, 20, 118, 480, 48, Id::SizeInstructions),
        row(cls::Button, "データ取り込み", 0, 20, 172, 150, 30, Id::VerticalImport),
        row(cls::Button, "データ取り込み", 0, 180, 172, 150, 30, Id::HorizontalImport),
        row(cls::ListView, "", ctl::SingleSelection, 20, 212, 150, 470, Id::VerticalInput),
        row(cls::ListView, "", ctl::SingleSelection, 180, 212, 150, 470, Id::HorizontalInput),
        row(cls::ListView, "", ctl::SingleSelection, 340, 212, 160, 470, Id::SizeOutput),
    };
}

// Reads column 0 from top to bottom, so the index of a text is its row number. An empty table
// gives an empty vector.
std::vector<std::u16string> columnTexts(const TextTable& table)
{
    std::vector<std::u16string> texts;
    texts.reserve(static_cast<std::size_t>(table.rowCount()));
    for (int i = 0; i < table.rowCount(); ++i)
        texts.push_back(table.cell(i, 0));
    return texts;
}

// Appends below the rows that are already there; a caller that wants a fresh list has to clear the
// model first.
void fillModel(TextTableModel& model, const std::vector<std::u16string>& rows)
{
    for (const std::u16string& text : rows)
        model.appendRow({ QString::fromStdU16String(text) });
}

// A control that is missing or is not a radio button counts as not checked.
bool isChecked(const QWidget* window, int id)
{
    const auto* radio = control<QRadioButton>(window, id);
    return radio && radio->isChecked();
}

} // namespace

// The variant is fixed here for the life of the window, because the controls are built for it. The
// item is kept as a reference and must outlive the window.
ConversionWindow::ConversionWindow(QWidget* catalogue, SectionItem& item)
    : QDialog(catalogue)
    , m_item(item)
    , m_sizeVariant(item.kindCode == 7 || item.kindCode == 8)
    , m_inputTable(std::make_unique<TextTable>(1))
    , m_otherTable(std::make_unique<TextTable>(1))
    , m_outputTable(std::make_unique<TextTable>(1))
{
    setWindowTitle(QStringLiteral("エクセルデータ変換。"));
    setModal(true);
    // The widths follow from the tables: a left margin of 20, contents 480 or 405 wide, and 20 on
    // the right give 520 or 445. The lists end at 212 + 470 = 682, which leaves 18 pixels below
    // them.
    setFixedSize(m_sizeVariant ? 520 : 445, 700);

    const std::vector<ControlSpec> table = m_sizeVariant ? sizeTable() : lengthTable();
    createControls(this, table, table.back().id);
    // The order matters: metres() takes index 1 as metres and any other index as millimetres.
    fillComboBox(this, Id::Unit, { QStringLiteral("ミリ"), QStringLiteral("メートル") }, 0);
    // Matches the "単品重量" header that the output list gets below, so the mode and the column title
    // agree from the start.
    if (auto* weight = control<QRadioButton>(this, Id::WeightMode))
        weight->setChecked(true);
    if (m_sizeVariant) {
        setUpList(Id::VerticalInput, *m_inputTable, m_input, "縦");
        setUpList(Id::HorizontalInput, *m_otherTable, m_other, "横");
        setUpList(Id::SizeOutput, *m_outputTable, m_output, "単品重量");
    } else {
        setUpList(Id::LengthInput, *m_inputTable, m_input, "長さ");
        setUpList(Id::LengthOutput, *m_outputTable, m_output, "単品重量");
    }
    // Connected after the lists are set up, because onCommand reaches setOutputHeader and the
    // imports, which use m_output and m_input without a null check.
    connect(controlEvents(this), &ControlEvents::command, this, &ConversionWindow::onCommand);

    // Centred on the catalogue, at least 10 pixels inside the screen.
    const QRect screen
        = (catalogue && catalogue->screen() ? catalogue->screen() : QGuiApplication::primaryScreen())
              ->availableGeometry();
    // Without a catalogue the screen itself is the reference, so the window lands in the middle of
    // the primary screen.
    const QRect reference = catalogue ? catalogue->frameGeometry() : screen;
    QPoint topLeft = reference.center() - QPoint(width() / 2, height() / 2);
    // Works on one axis. With origin 0, extent 1920 and size 445, a position of 1600 would end at
    // 2045, so it becomes 1920 - 445 - 10 = 1465.
    const auto keepInside = [](int position, int size, int origin, int extent) {
        if (position > origin + 9 && position + size > origin + extent)
            position = origin + extent - size - 10;
        // The near edge has the last word: a position of 5 becomes 10, and a window larger than
        // the screen also starts at 10, with its overhang at the far side.
        return std::max(position, origin + 10);
    };
    topLeft.setX(keepInside(topLeft.x(), width(), screen.left(), screen.width()));
    topLeft.setY(keepInside(topLeft.y(), height(), screen.top(), screen.height()));
    move(topLeft);
}

ConversionWindow::~ConversionWindow()
{
    // Runs while the child controls still exist; the base class deletes them after this body.
    releaseControlFonts(this);
}

void runConversion(QWidget* catalogue, SectionItem& item)
{
    // The window lives on the stack and exec() blocks, so its reference to the item ends before
    // the caller goes on.
    ConversionWindow window(catalogue, item);
    window.exec();
}

// The column is described before the model is made over the table. The model is created even if no
// view has this id, so the imports can still work on it; the return value is null in that case.
QTableView* ConversionWindow::setUpList(
    int id, TextTable& table, std::unique_ptr<TextTableModel>& model, const char* header)
{
    table.setColumnSpecs(
        { ListColumnSpec { 0, kListColumnWidth, QString::fromUtf8(header).toStdU16String() } });
    model = std::make_unique<TextTableModel>(table);
    auto* view = control<QTableView>(this, id);
    if (view) {
        view->setModel(model.get());
        view->setColumnWidth(0, kListColumnWidth);
    }
    return view;
}

void ConversionWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

// A missing unit box counts as millimetres.
bool ConversionWindow::metres() const
{
    const auto* unit = control<QComboBox>(this, Id::Unit);
    return unit && unit->currentIndex() == 1;
}

// Changes a copy of the column description and sets it back, so the width survives and the title
// alone is replaced.
void ConversionWindow::setOutputHeader(std::u16string_view header)
{
    std::vector<ListColumnSpec> specs = m_outputTable->columnSpecs();
    if (specs.empty())
        specs.push_back({ 0, kListColumnWidth, {} });
    specs.front().title = std::u16string(header);
    m_outputTable->setColumnSpecs(std::move(specs));
    // The table was changed directly and not through the model, so the view has to be told to
    // redraw its header.
    emit m_output->headerDataChanged(Qt::Horizontal, 0, 0);
}

// The mode buttons do no conversion: they set the column title, and the mode itself is read from
// the radio buttons at the next import.
void ConversionWindow::onCommand(int id, int code, QWidget*)
{
    if (code != Notify::Clicked)
        return;
    if (id == Id::WeightMode)
        setOutputHeader(m_sizeVariant ? plateOutputHeader(PlateOutput::SingleWeight)
                                      : lengthOutputHeader(LengthOutput::SingleWeight));
    else if (id == Id::PaintMode)
        setOutputHeader(m_sizeVariant ? plateOutputHeader(PlateOutput::PaintArea)
                                      : lengthOutputHeader(LengthOutput::PaintArea));
    else if (m_sizeVariant && id == Id::AreaMode)
        setOutputHeader(plateOutputHeader(PlateOutput::AreaOfSize));
    else if (!m_sizeVariant && id == Id::LengthImport)
        importLengths();
    else if (m_sizeVariant && id == Id::VerticalImport)
        importSizes(true);
    else if (m_sizeVariant && id == Id::HorizontalImport)
        importSizes(false);
}

// There are three ways to -1: no text could be read, which adds no message here; the text is
// empty; or splitClipboardColumn reports -1. The first two return before the list is cleared, so
// the former rows stay.
int ConversionWindow::importClipboardColumn(TextTableModel& list, TextTableModel* other)
{
    const std::optional<QString> text = readClipboardText(this);
    if (!text)
        return -1;
    if (text->isEmpty()) {
        ask(this, QString::fromStdU16String(std::u16string(kEmptyClipboardMessage)),
            QString::fromStdU16String(std::u16string(kConversionErrorCaption)), MessageIcon::Warning);
        return -1;
    }
    list.clear();
    // Spreadsheets outside Windows end their rows with a bare LF; as a row end it reads like CR LF.
    static const QRegularExpression bareLineFeed(QStringLiteral("(?<!\\r)\\n"));
    QString rows = *text;
    // The lookbehind skips a LF that already follows a CR: "10\n20\r\n" becomes "10\r\n20\r\n",
    // not a doubled CR.
    rows.replace(bareLineFeed, QStringLiteral("\r\n"));
    const ColumnImport import = splitClipboardColumn(rows.toStdU16String(), other != nullptr);
    // The rows go into the lists before the result is checked, so the user sees what was read when
    // the warning appears.
    fillModel(list, import.rows);
    if (other)
        fillModel(*other, import.otherRows);
    if (import.result == -1)
        ask(this, QString::fromStdU16String(std::u16string(kNotNumberMessage)),
            QString::fromStdU16String(std::u16string(kConversionErrorCaption)), MessageIcon::Warning);
    return import.result;
}

void ConversionWindow::putListOnClipboard(const TextTableModel& list, bool sideBySide)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdU16String(joinClipboardColumn(columnTexts(list.table()), sideBySide)));
}

// Takes its wording from the current output header, so the message names the same quantity as the
// column.
void ConversionWindow::announce()
{
    const std::vector<ListColumnSpec>& specs = m_outputTable->columnSpecs();
    const std::u16string header = specs.empty() ? std::u16string() : specs.front().title;
    ask(this, QString::fromStdU16String(convertedMessage(header)),
        QString::fromStdU16String(std::u16string(kConvertedCaption)), MessageIcon::Information);
}

void ConversionWindow::importLengths()
{
    // The results of an earlier import go first, so a refused import leaves no figures that belong
    // to other lengths.
    m_output->clear();
    const int sideBySide = importClipboardColumn(*m_input, nullptr);
    if (sideBySide == -1)
        return;
    // This variant has two modes, so anything but the weight button means paint area.
    const LengthOutput output
        = isChecked(this, Id::WeightMode) ? LengthOutput::SingleWeight : LengthOutput::PaintArea;
    // The unit and the mode are read at this moment; a later change of either takes effect with
    // the next import.
    fillModel(*m_output, convertLengths(m_item, columnTexts(*m_inputTable), metres(), output));
    // Results go out in the layout the lengths came in: a result of 1 gives TABs, 0 gives one
    // figure per line.
    putListOnClipboard(*m_output, sideBySide == 1);
    announce();
}

// The pressed button decides which list takes the first figure of a cell. With "100 x 200" the
// vertical button puts 100 under 縦 and 200 under 横; the horizontal button does the reverse.
void ConversionWindow::importSizes(bool vertical)
{
    TextTableModel& list = vertical ? *m_input : *m_other;
    TextTableModel& other = vertical ? *m_other : *m_input;
    m_output->clear();
    if (importClipboardColumn(list, &other) == -1)
        return;
    if (m_inputTable->empty() || m_otherTable->empty())
        return; // the user imports the other list next
    // Heights and widths are paired by row, so lists of unequal length cannot be converted. The
    // output was emptied above and stays empty.
    if (m_inputTable->rowCount() != m_otherTable->rowCount()) {
        ask(this, QString::fromStdU16String(std::u16string(kCountMismatchMessage)),
            QString::fromStdU16String(std::u16string(kConversionErrorCaption)), MessageIcon::Warning);
        return;
    }
    m_output->clear();
    PlateOutput output = PlateOutput::SingleWeight;
    if (isChecked(this, Id::PaintMode))
        output = PlateOutput::PaintArea;
    else if (isChecked(this, Id::AreaMode))
        output = PlateOutput::AreaOfSize;
    fillModel(*m_output,
        convertPlateSizes(m_item, columnTexts(*m_inputTable), columnTexts(*m_otherTable), metres(), output));
    // Plate results go out one per line, whatever the layout of the cells that were read.
    putListOnClipboard(*m_output, false);
    announce();
}

} // namespace varnholt
