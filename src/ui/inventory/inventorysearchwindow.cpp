// The search windows.
#include "ui/inventory/inventorysearchwindow.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorynumbers.h"
#include "core/inventory/inventorysearch.h"
#include "core/inventory/inventorystate.h"
#include "core/inventory/sourcerecord.h"
#include "core/inventory/stockregistration.h"
#include "core/sections/sectiontables.h"
#include "ui/models/texttablemodel.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>

namespace varnholt {

namespace {

using F = InventorySearchWindow::Field;

// One input of a search form. The caption sits at (x, y) and is 20 high; the input with the same
// width starts directly below it at y + 20. The constructor builds the window from a table of
// these rows.
struct FieldRow {
    const char* label;
    int id;
    int x, y, width;
    const char* className;
};

// The constructor and both searches compare against these two values; any other command is treated
// as the plate search.
constexpr int kCommandStock = 154;
constexpr int kCommandLinear = 155;

// The second line of fields starts at y 62 because an edit of the first line ends at 10 + 20 + 26
// = 56. The caption "まで" repeats, so an input is told apart by its id, not by its text.
const FieldRow kStockFields[] = {
    { "形鋼", F::Kind, 20, 10, 160, cls::ComboBox },
    { "サイズ", F::Size, 190, 10, 150, cls::Edit },
    { "鋼種", F::Grade, 350, 10, 100, cls::Edit },
    { "発注者", F::Orderer, 460, 10, 110, cls::Edit },
    { "製番", F::Job, 580, 10, 100, cls::Edit },
    { "発注日 から", F::FromDate, 20, 62, 100, cls::EditHalf },
    { "まで", F::ToDate, 130, 62, 100, cls::EditHalf },
    { "長さ から", F::LengthFrom, 250, 62, 80, cls::EditHalf },
    { "まで", F::LengthTo, 340, 62, 80, cls::EditHalf },
    { "残り から", F::RemainingFrom, 440, 62, 80, cls::EditHalf },
    { "まで", F::RemainingTo, 530, 62, 80, cls::EditHalf },
    { "使用済み", F::UsedState, 630, 62, 120, cls::ComboBox },
};

const FieldRow kLinearFields[] = {
    { "製番", F::Job, 20, 10, 140, cls::Edit },
    { "部材名", F::Mark, 170, 10, 140, cls::Edit },
    { "長さ から", F::LengthFrom, 320, 10, 90, cls::EditHalf },
    { "まで", F::LengthTo, 420, 10, 90, cls::EditHalf },
};

const FieldRow kPlateFields[] = {
    { "製番", F::Job, 20, 10, 140, cls::Edit },
    { "部材名", F::Mark, 170, 10, 140, cls::Edit },
    { "ファイルの種類", F::PartKind, 320, 10, 120, cls::ComboBox },
    { "NCファイル", F::NcFile, 450, 10, 300, cls::Edit },
};

// The length is passed along because a string view need not end with a null character.
QString q(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Tells a plate part from a linear one by the text in the Weight column of its usage row. The
// comparison is exact, so any other text, an empty one included, counts as linear.
bool isPlatePartKind(const std::u16string& kind)
{
    return kind == u"DXF" || kind == u"GERBER" || kind == u"RECT" || kind == u"CIRCLE" || kind == u"ARC";
}

} // namespace

// m_hits gets the column set of the list that will be searched, stock or usage, so a found row's
// cells can be copied over unchanged.
InventorySearchWindow::InventorySearchWindow(QWidget* parent, InventoryState& state, int command)
    : QDialog(parent)
    , m_state(state)
    , m_command(command)
    , m_hits(command == kCommandStock ? makeStockList() : makeUsageList())
{
    setWindowTitle(command == kCommandStock ? QStringLiteral("在庫検索")
            : command == kCommandLinear     ? QStringLiteral("使用リニアー管理材検索")
                                            : QStringLiteral("使用プレーン管理材検索"));
    setFixedSize(900, 520);
    std::span<const FieldRow> fields = command == kCommandStock ? std::span<const FieldRow>(kStockFields)
        : command == kCommandLinear                             ? std::span<const FieldRow>(kLinearFields)
                                                                : std::span<const FieldRow>(kPlateFields);
    // Caption ids count up from 3001. The twelve stock captions end at 3012, well below the input
    // ids that start at 3101.
    int labelId = 3001;
    for (const FieldRow& field : fields) {
        createControl(this,
            { 0, cls::Static, QString::fromUtf8(field.label), ctl::NoWrap, field.x, field.y, field.width, 20,
                labelId++, 2 });
        // className is a plain char pointer, so the texts are compared through QLatin1String; a
        // bare == would compare addresses.
        const bool combo = QLatin1String(field.className) == QLatin1String(cls::ComboBox);
        createControl(this,
            { 0, field.className, QString(), combo ? ctl::DropDownList : 0u, field.x, field.y + 20,
                field.width, combo ? 300 : 26, field.id, 10 });
    }
    if (command == kCommandStock) {
        QStringList kinds { QString() };
        for (const SectionKind& kind : varnholt::kinds())
            kinds << q(kind.kindName);
        fillComboBox(this, F::Kind, kinds, 0);
        // The order of these entries matters: searchStock maps the index 1, 2 or 3 to a usage
        // state and treats anything else as no restriction.
        fillComboBox(this, F::UsedState,
            { QStringLiteral("すべて"), QStringLiteral("未使用済み"), QStringLiteral("使用済み"),
                QStringLiteral("未使用") },
            0);
    } else if (command != kCommandLinear) {
        // Apart from the blank first entry these are the texts isPlatePartKind accepts; keep the
        // two lists alike.
        fillComboBox(this, F::PartKind,
            { QString(), QStringLiteral("DXF"), QStringLiteral("GERBER"), QStringLiteral("RECT"),
                QStringLiteral("CIRCLE"), QStringLiteral("ARC") },
            0);
    }
    createControl(this,
        { 0, cls::Button, QStringLiteral("検索"), ctl::PushButton, 770, 26, 110, 30, F::SearchButton, 3 });
    createControl(this,
        { 0, cls::ListView, QString(), ctl::SingleSelection | ctl::ShowSelectionAlways, 20, 120, 860, 340,
            F::HitList, 7 });
    createControl(this,
        { 0, cls::Button, QStringLiteral("選択"), ctl::PushButton, 770, 474, 110, 32, F::ChooseButton, 3 });
    m_view = control<QTableView>(this, F::HitList);
    m_model = new TextTableModel(m_hits, false, this);
    m_view->setModel(m_model);
    const auto& specs = m_hits.columnSpecs();
    for (int column = 0; column < static_cast<int>(specs.size()); ++column) {
        const int width = specs[static_cast<std::size_t>(column)].width;
        // A width of 0 hides a column, except the one at UsageField::NcFile, which is shown with a
        // width of 100 instead.
        m_view->setColumnHidden(column, width == 0 && column != UsageField::NcFile);
        m_view->setColumnWidth(column, width == 0 ? 100 : width);
    }
    connect(
        m_view, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { choose(index.row()); });
    // selectedRows() lists fully selected rows. If it is empty, value(0) is an invalid index whose
    // row is -1, and choose ignores that.
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int, QWidget*) {
        if (id == F::SearchButton)
            runSearch();
        else if (id == F::ChooseButton && m_view->selectionModel()->hasSelection())
            choose(m_view->selectionModel()->selectedRows().value(0).row());
    });
    placeWindow(this, 0);
}

InventorySearchWindow::~InventorySearchWindow()
{
    // The view and the model are children, deleted by the base class after the members are gone.
    // Taking the model off here keeps the view from reading m_hits once that table is destroyed.
    m_view->setModel(nullptr);
    releaseControlFonts(this);
}

void InventorySearchWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

// Reads one numeric limit into `value`. A text that readBound refuses brings up a message with
// `label`, and the false result makes the caller give up the search.
bool InventorySearchWindow::bound(int id, const char16_t* label, std::optional<double>& value)
{
    if (readBound(controlText(this, id).toStdU16String(), value))
        return true;
    ask(this, badBoundMessage(label));
    return false;
}

bool InventorySearchWindow::runSearch()
{
    // m_hitRows runs parallel to m_hits: entry i is the stock row of hit i. Both are emptied
    // together so that an old hit cannot lead to a wrong row.
    m_hitRows.clear();
    m_hits.clear();
    const bool found = m_command == kCommandStock ? searchStock() : searchParts();
    // The refresh also runs after a refused field or an empty result, since the old hits have been
    // removed by then.
    m_model->refresh();
    return found;
}

bool InventorySearchWindow::searchStock()
{
    StockQuery query;
    query.kindName = controlText(this, F::Kind).toStdU16String();
    query.size = controlText(this, F::Size).toStdU16String();
    query.grade = controlText(this, F::Grade).toStdU16String();
    query.orderer = controlText(this, F::Orderer).toStdU16String();
    query.job = controlText(this, F::Job).toStdU16String();
    // A blank date is skipped and leaves its limit as StockQuery set it. A text that dateKey
    // cannot turn into a date ends the search before any hit is added.
    for (auto [id, target] :
        { std::pair { int(F::FromDate), &query.fromDate }, { int(F::ToDate), &query.toDate } }) {
        const QString text = controlText(this, id).trimmed();
        if (text.isEmpty())
            continue;
        *target = dateKey(text.toStdU16String());
        if (!*target) {
            ask(this, badBoundMessage(u"発注日"));
            return false;
        }
    }
    // The tests stop at the first refused limit, so one bad number brings one message even if
    // several fields are wrong.
    if (!bound(F::LengthFrom, u"長さ", query.length.low) || !bound(F::LengthTo, u"長さ", query.length.high)
        || !bound(F::RemainingFrom, u"残り", query.remaining.low)
        || !bound(F::RemainingTo, u"残り", query.remaining.high))
        return false;
    const int state = control<QComboBox>(this, F::UsedState)->currentIndex();
    query.usage = state == 1 ? UsageState::NotUsedUp
        : state == 2         ? UsageState::UsedUp
        : state == 3         ? UsageState::Unused
                             : UsageState::Any;
    // The query runs over the stock table; the callback adds two facts about a row, its remaining
    // amount as a number and whether parts are recorded under its management number.
    const std::vector<int> rows = varnholt::searchStock(m_state.stock, query, [this](int row) {
        const std::u16string& number = m_state.stock.cell(row, StockField::ManagementNumber);
        return StockFacts { finiteNumber(m_state.stock.cell(row, StockField::Remaining)),
            m_state.hasPartsOf(number) };
    });
    for (int row : rows) {
        // The hit takes over the cells and the check mark, and the stock row is appended in the
        // same step to keep the two lists parallel.
        const int hit = m_hits.appendRow(m_state.stock.row(row).cells);
        m_hits.row(hit).checked = m_state.stock.row(row).checked;
        m_hitRows.push_back(row);
    }
    if (rows.empty()) {
        ask(this, noHitMessage());
        return false;
    }
    return true;
}

bool InventorySearchWindow::searchParts()
{
    PartQuery query;
    query.job = controlText(this, F::Job).toStdU16String();
    query.mark = controlText(this, F::Mark).toStdU16String();
    const bool linear = m_command == kCommandLinear;
    // The linear form has length fields and the plate form has kind and NC file, so just the
    // controls that exist in this window are read.
    if (linear) {
        if (!bound(F::LengthFrom, u"長さ", query.length.low)
            || !bound(F::LengthTo, u"長さ", query.length.high))
            return false;
    } else {
        query.kind = controlText(this, F::PartKind).toStdU16String();
        query.ncFile = controlText(this, F::NcFile).toStdU16String();
    }
    for (int part : varnholt::searchParts(m_state.usage, query)) {
        const auto& cells = m_state.usage.row(part).cells;
        // Skips parts of the other sort. In the linear window "DXF" gives true == true and is
        // dropped; in the plate window it gives true == false and stays.
        if (isPlatePartKind(cells[UsageField::Weight]) == linear)
            continue;
        m_hits.appendRow(cells);
        // A negative result is stored too: the part is still listed, but choose will not accept
        // it.
        m_hitRows.push_back(findStockRow(m_state, cells[UsageField::ManagementNumber]));
    }
    // Tested after the filter above, because the query may find parts that are all of the other
    // sort.
    if (m_hitRows.empty()) {
        ask(this, noHitMessage());
        return false;
    }
    return true;
}

// Turns a list position into a stock row: with m_hitRows { 4, 9 }, index 1 chooses stock row 9. An
// index outside the list, or a hit without a stock row, leaves the window open and m_chosen
// unchanged.
void InventorySearchWindow::choose(int index)
{
    if (index < 0 || index >= static_cast<int>(m_hitRows.size())
        || m_hitRows[static_cast<std::size_t>(index)] < 0)
        return;
    m_chosen = m_hitRows[static_cast<std::size_t>(index)];
    accept();
}

} // namespace varnholt
