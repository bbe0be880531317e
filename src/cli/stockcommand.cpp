// varnholt-cli stock: lists the pieces of a stock file (.stk) that match the given data, with the
// remaining lengths worked out from their parts, and registers parts, write-offs and plate parts
// by the inventory window's rules.
#include "cli/commands.h"
#include "cli/jsonwriter.h"
#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorynumbers.h"
#include "core/inventory/inventorysearch.h"
#include "core/inventory/inventorystate.h"
#include "core/inventory/platecollect.h"
#include "core/inventory/stockfile.h"
#include "core/inventory/stockregistration.h"
#include "core/inventory/stocksummary.h"
#include "core/inventory/usagerules.h"
#include "core/text/numbers.h"
#include "core/text/textops.h"
#include "core/text/utf.h"

#include <limits>
#include <map>
#include <optional>
#include <string_view>

namespace varnholt::cli {

namespace {

// Written to the error stream after the specific complaint, and only for a UsageError; a failed
// read, a refusal or a failed save prints its own message without it.
constexpr std::string_view kUsage
    = "usage: varnholt-cli stock FILE.stk [--json] [--kind K] [--size T] [--grade G] [--orderer O]\n"
      "         [--job J] [--from Y/M/D] [--to Y/M/D] [--length A:B] [--remaining A:B] [--unused]\n"
      "         [--head 10 --kerf 2 --tail 10]\n"
      "       varnholt-cli stock FILE.stk --use N --mark M --length MM [--job J] [--remarks R] [--out FILE]\n"
      "       varnholt-cli stock FILE.stk --write-off N [--out FILE]\n"
      "       varnholt-cli stock FILE.stk --plate N --mark M (--nc PATH --format DXF|GERBER | --rect V,H\n"
      "         | --circle R | --arc R,S,E) [--job J] [--remarks R] [--out FILE]\n"
      "  lists one line per matching piece: 管理番号, 形鋼, サイズ, 長さ, remaining length, used up\n"
      "  (remaining lengths come from the parts with the trims, default 10, 2 and 10 mm)\n";

// List doubles as the mark that no action was chosen yet: setAction in parse() tests for it to
// refuse a second action.
enum class Action { List, Use, WriteOff, Plate };

// What one command line asks for. The query matters only to list(); the number, mark, job, remarks
// and shape data matter only to registerPart(). Both sides use the trims and the kerf.
struct Options {
    std::string file;
    Action action = Action::List;
    bool json = false;
    StockQuery query;
    // Millimetres. The usage text states the same defaults, so a change here has to be made there
    // too.
    double headTrim = 10, kerf = 2, tailTrim = 10;
    std::u16string number; ///< the piece of --use, --write-off, --plate
    std::u16string mark;
    // Unset means the option was not given, and registerPart() then takes the job of the stock
    // row. An empty value counts as given and overrides that job.
    std::optional<std::u16string> job;
    std::u16string remarks;
    std::u16string partLength;
    std::optional<std::u16string> ncPath;
    std::u16string format;
    // Set by --rect, --circle or --arc; when several are given, the last one wins, since each
    // assigns the whole value.
    std::optional<PlacementFields> placement;
    std::string out;
};

// Thrown by parse() and its helpers and caught in runStock(), which turns it into the usage text
// and exit code 1.
struct UsageError {
    std::string text;
};

// Empty text and text of spaces only give no value before readReal() is asked. The leading spaces
// are only skipped for that test; the full text is passed on.
std::optional<double> number(std::string_view text)
{
    // The lower limit has to be -largest, because numeric_limits<double>::min() is the smallest
    // positive normal value, not the most negative one.
    constexpr double largest = std::numeric_limits<double>::max();
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    if (start == text.size())
        return std::nullopt;
    return readReal(fromUtf8(text), -largest, largest);
}

// Zero is accepted, so a trim or the kerf can be switched off; negative values and text without a
// number end the run with the usage text.
double trim(std::string_view name, std::string_view text)
{
    const std::optional<double> value = number(text);
    if (!value || *value < 0)
        throw UsageError { std::string(name) + " needs a number of at least 0" };
    return *value;
}

// Splits at the first colon and leaves an empty side unset: "1000:" sets only the lower bound,
// ":6000" only the upper, and ":" neither.
NumberRange range(std::string_view name, std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        throw UsageError { std::string(name) + " needs A:B" };
    NumberRange result;
    const std::string_view low = text.substr(0, colon), high = text.substr(colon + 1);
    // The assignment inside the condition stores the bound and tests whether there is a value, not
    // whether it differs from zero, so "0:500" is accepted.
    if (!low.empty() && !(result.low = number(low)))
        throw UsageError { std::string(name) + ": bad lower bound" };
    if (!high.empty() && !(result.high = number(high)))
        throw UsageError { std::string(name) + ": bad upper bound" };
    return result;
}

long date(std::string_view name, std::string_view text)
{
    const std::optional<long> key = dateKey(fromUtf8(text));
    if (!key)
        throw UsageError { std::string(name) + " needs Y/M/D" };
    return *key;
}

/// "a,b,c" as `count` texts.
std::vector<std::u16string> numbersList(std::string_view name, std::string_view text, std::size_t count)
{
    std::vector<std::u16string> parts;
    std::u16string all = fromUtf8(text);
    std::size_t start = 0;
    // The piece after the last comma is stored before the loop ends, so n commas give n + 1 texts.
    // Empty pieces are kept: "5,,7" gives "5", "" and "7" and passes for a count of 3. Only the
    // count is checked here; the texts stay unparsed.
    for (;;) {
        const std::size_t comma = all.find(u',', start);
        parts.push_back(
            all.substr(start, comma == std::u16string::npos ? std::u16string::npos : comma - start));
        if (comma == std::u16string::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() != count)
        throw UsageError { std::string(name) + " needs " + std::to_string(count) + " numbers" };
    return parts;
}

// Reads the arguments in one pass, then does the checks that need several options together.
// Because those wait until the loop has ended, the options and the file name may come in any
// order.
Options parse(const Arguments& args)
{
    Options options;
    // Held back as raw text, because what they mean depends on the action, which may follow later
    // on the command line.
    std::optional<std::string> lengthValue, jobValue;
    // Moves the caller's loop index onto the value, so the loop does not read it again as an
    // option. The following argument is taken whatever it looks like, which lets a value begin
    // with '-'.
    auto next = [&](std::size_t& i) -> const std::string& {
        if (i + 1 >= args.size())
            throw UsageError { args[i] + " needs a value" };
        return args[++i];
    };
    // The three actions share options.number, so a second one would overwrite the piece of the
    // first; it is refused even when it repeats the same action.
    auto setAction = [&](Action action, const std::string& value) {
        if (options.action != Action::List)
            throw UsageError { "only one of --use, --write-off and --plate" };
        options.action = action;
        options.number = fromUtf8(value);
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The reference is bound to the element itself, so it still names the option after next(i)
        // has moved i on, and calls such as date(a, next(i)) report the right name.
        const std::string& a = args[i];
        if (a == "--json")
            options.json = true;
        else if (a == "--kind")
            options.query.kindName = fromUtf8(next(i));
        else if (a == "--size")
            options.query.size = fromUtf8(next(i));
        else if (a == "--grade")
            options.query.grade = fromUtf8(next(i));
        else if (a == "--orderer")
            options.query.orderer = fromUtf8(next(i));
        else if (a == "--job")
            jobValue = next(i);
        else if (a == "--from")
            options.query.fromDate = date(a, next(i));
        else if (a == "--to")
            options.query.toDate = date(a, next(i));
        else if (a == "--length")
            lengthValue = next(i);
        else if (a == "--remaining")
            options.query.remaining = range(a, next(i));
        else if (a == "--unused")
            options.query.usage = UsageState::Unused;
        else if (a == "--head")
            options.headTrim = trim(a, next(i));
        else if (a == "--kerf")
            options.kerf = trim(a, next(i));
        else if (a == "--tail")
            options.tailTrim = trim(a, next(i));
        else if (a == "--use")
            setAction(Action::Use, next(i));
        else if (a == "--write-off")
            setAction(Action::WriteOff, next(i));
        else if (a == "--plate")
            setAction(Action::Plate, next(i));
        else if (a == "--mark")
            options.mark = fromUtf8(next(i));
        else if (a == "--remarks")
            options.remarks = fromUtf8(next(i));
        else if (a == "--nc")
            options.ncPath = fromUtf8(next(i));
        else if (a == "--format")
            options.format = fromUtf8(next(i));
        else if (a == "--rect") {
            // The leading flag marks a rectangle; its two texts fill the next two fields and the
            // circle fields stay empty.
            const auto v = numbersList(a, next(i), 2);
            options.placement = PlacementFields { true, v[0], v[1] };
        } else if (a == "--circle") {
            // A circle fills only the fourth field, the radius. The start and end that an arc adds
            // stay empty: "--arc 50,0,90" sets "50", "0" and "90" in fields four to six.
            options.placement = PlacementFields { false, {}, {}, fromUtf8(next(i)) };
        } else if (a == "--arc") {
            const auto v = numbersList(a, next(i), 3);
            options.placement = PlacementFields { false, {}, {}, v[0], v[1], v[2] };
        } else if (a == "--out")
            options.out = next(i);
        else if (!a.empty() && a[0] == '-')
            throw UsageError { "unknown option " + a };
        else if (options.file.empty())
            options.file = a;
        else
            throw UsageError { "one stock file only" };
    }
    if (options.file.empty())
        throw UsageError { "no stock file given" };
    // --length and --job are the part's data when registering, the filters when listing.
    if (options.action == Action::Use) {
        if (!lengthValue)
            throw UsageError { "--use needs --length MM" };
        // Kept as text, so that checkLinearPartFields() judges it as typed; converting it comes
        // after that check.
        options.partLength = fromUtf8(*lengthValue);
    } else if (lengthValue) {
        options.query.length = range("--length", *lengthValue);
    }
    if (jobValue) {
        if (options.action == Action::List)
            options.query.job = fromUtf8(*jobValue);
        else
            options.job = fromUtf8(*jobValue);
    }
    if (options.action == Action::Plate) {
        // Comparing the two booleans refuses both cases at once: neither source given, and both
        // given. From here on exactly one of them is set, which registerPart() relies on when it
        // dereferences ncPath.
        if (options.ncPath.has_value() == options.placement.has_value())
            throw UsageError { "--plate needs either --nc PATH --format F or one shape" };
        if (options.ncPath && options.format != u"DXF" && options.format != u"GERBER")
            throw UsageError { "--format must be DXF or GERBER" };
    }
    return options;
}

// Writes the cells as a plain array of strings in column order, for stock rows and part rows
// alike.
void writeCells(JsonWriter& json, const TextRow& row)
{
    json.beginArray();
    for (const std::u16string& cell : row.cells)
        json.value(cell);
    json.endArray();
}

// The stock array holds only the rows in hits, while the orphan parts and duplicate numbers come
// from the whole file and are written whatever the filters were.
void writeJson(std::ostream& out, const TextTable& stock, const TextTable& usage, const StockSummary& summary,
    const std::vector<int>& hits)
{
    JsonWriter json(out, 0);
    json.beginObject();
    json.key("stock");
    json.beginArray();
    for (int row : hits) {
        // The summary has one entry per stock row at the same index, so a hit indexes both the
        // table and the summary.
        const StockRowSummary& facts = summary.rows[static_cast<std::size_t>(row)];
        json.beginObject();
        json.key("columns");
        writeCells(json, stock.row(row));
        json.key("usedUp");
        json.value(stock.row(row).checked);
        json.key("kindCode");
        json.value(facts.kindCode);
        json.key("lengthMm");
        // A length that could not be determined is written as null, which keeps it apart from a
        // real length of 0.
        facts.lengthMm ? json.value(*facts.lengthMm) : json.null();
        json.key("remainingMm");
        facts.remainingMm ? json.value(*facts.remainingMm) : json.null();
        json.key("usedMm");
        json.value(facts.usedMm);
        json.key("parts");
        json.beginArray();
        // These are row indices of the usage table, not of the stock table.
        for (int part : facts.parts)
            writeCells(json, usage.row(part));
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.key("orphanParts");
    json.beginArray();
    for (int part : summary.orphanParts)
        writeCells(json, usage.row(part));
    json.endArray();
    json.key("duplicateNumbers");
    json.beginArray();
    for (const std::u16string& number : summary.duplicateNumbers)
        json.value(number);
    json.endArray();
    json.endObject();
    json.finish();
}

// Each line has six tab-separated fields. An unknown remaining length or a piece not used up
// leaves its field empty but keeps the tab, so the columns stay in place.
void writeLines(
    std::ostream& out, const TextTable& stock, const StockSummary& summary, const std::vector<int>& hits)
{
    for (int row : hits) {
        const StockRowSummary& facts = summary.rows[static_cast<std::size_t>(row)];
        out << toUtf8(stock.cell(row, StockField::ManagementNumber)) << '\t'
            << toUtf8(stock.cell(row, StockField::KindName)) << '\t'
            << toUtf8(stock.cell(row, StockField::Size)) << '\t'
            << toUtf8(stock.cell(row, StockField::Length)) << '\t'
            << (facts.remainingMm ? toUtf8(formatString(u"%.1lf", *facts.remainingMm)) : std::string())
            << '\t' << (stock.row(row).checked ? "used up" : "") << '\n';
    }
}

// The summary has to be worked out before the search, because the filters on remaining length and
// usage need facts that the stock table itself does not hold.
int list(const Options& options, InventoryState& state, std::ostream& out)
{
    const StockSummary summary = summarizeStock(state.stock, state.usage, options.headTrim, options.kerf);
    const std::vector<int> hits = searchStock(state.stock, options.query, [&](int row) {
        const StockRowSummary& facts = summary.rows[static_cast<std::size_t>(row)];
        // A piece counts as used as soon as one part refers to it, however much of its length is
        // left.
        return StockFacts { facts.remainingMm, !facts.parts.empty() };
    });
    if (options.json)
        writeJson(out, state.stock, state.usage, summary, hits);
    else
        writeLines(out, state.stock, summary, hits);
    // Finding no match is not an error: the output is then an empty list and the exit code still
    // 0.
    return 0;
}

// Builds a refusal in the form the window's own rules return, so that runStock() handles both
// alike; messageLine() prints only the caption and the text.
Message refusalOf(std::u16string text, std::u16string caption = u"ERROR")
{
    return { std::move(text), std::move(caption), MessageIcon::Information, MessageButtons::Ok };
}

/// Registers by the window's rules; the refusal when there is one.
std::optional<Message> registerPart(const Options& options, InventoryState& state)
{
    // The row, the trims and then refreshUsagePages() come first, in this order, because the job
    // default reads the current row and the cases below read usagePage. A refusal may leave the
    // state partly changed, which does no harm to the file: runStock() then returns without
    // writing.
    state.currentRow = findStockRow(state, options.number);
    if (state.currentRow < 0)
        return refusalOf(u"登録する行を選択してください。");
    state.headTrim = options.headTrim;
    state.kerf = options.kerf;
    state.tailTrim = options.tailTrim;
    refreshUsagePages(state);
    const std::u16string job = options.job.value_or(state.currentCell(StockField::Job));
    switch (options.action) {
    case Action::List:
        break;
    case Action::WriteOff:
        // A write-off works for either kind of piece and picks its rule by the page, whereas --use
        // and --plate refuse a piece of the other kind.
        return state.usagePage == kPlatePage ? writeOffPlate(state) : writeOffLinear(state);
    case Action::Use: {
        if (state.usagePage != kLinearPage)
            return refusalOf(u"在庫リストの選択でしか変更できません。", u"Info");
        const LinearPartFields fields { job, options.mark, options.partLength, options.remarks };
        if (std::optional<Message> refused = checkLinearPartFields(fields))
            return refused;
        // The duplicate question is answered Yes: the part is added as a new one.
        if (std::optional<Message> refused = checkPartFits(state, storedNumber(fields.length), -1))
            return refused;
        // Reached only when the field check and the fit check both passed; the fit check comes
        // second because it needs the length as a number.
        registerLinearPart(state, fields, -1);
        return std::nullopt;
    }
    case Action::Plate: {
        if (state.usagePage != kPlatePage)
            return refusalOf(u"在庫リストの選択でしか変更できません。", u"Info");
        // The record is filled by position, so a new field in its type shifts these values. The
        // collecting functions receive it next, before it is registered.
        state.platePart = { {}, job, options.mark, {}, {}, options.remarks, {} };
        if (std::optional<Message> refused = checkPlateMark(options.placement.has_value(), options.mark))
            return refused;
        // The mark has been checked by now, so a refused mark never gets as far as reading the NC
        // file. The flag is true for DXF and false for GERBER, the only formats parse() lets
        // through.
        const CollectResult collected = options.placement
            ? collectPlacement(state.platePart, *options.placement)
            : collectNcFile(state.platePart, { *options.ncPath, options.format == u"DXF" });
        // Anything but 1 stops the registration; the fixed text serves when the collecting
        // function gives no message of its own.
        if (collected.result != 1)
            return collected.message.value_or(refusalOf(u"開始角、終了角を正しく入れてください。　!!"));
        registerPlatePart(state, -1);
        return std::nullopt;
    }
    }
    // Only Action::List gets here, and runStock() has already dealt with that before calling.
    return std::nullopt;
}

// Turns a window message into console text, with the caption in front and CR LF pairs as plain
// line feeds. The search resumes at the replaced spot, where the single line feed cannot match
// again, so the loop ends.
std::string messageLine(const Message& message)
{
    std::u16string text = message.text;
    for (std::size_t at = text.find(u"\r\n"); at != std::u16string::npos; at = text.find(u"\r\n", at))
        text.replace(at, 2, u"\n");
    return toUtf8(message.caption) + ": " + toUtf8(text) + '\n';
}

} // namespace

// Reads the whole file into the state, then either lists it or changes the state and writes it
// back. Exit code 0 means done, 1 a usage, read or write failure, and 2 a registration refused by
// the inventory rules.
int runStock(const Arguments& args, std::ostream& out, std::ostream& err)
{
    Options options;
    try {
        options = parse(args);
    } catch (const UsageError& error) {
        err << "varnholt-cli stock: " << error.text << '\n' << kUsage;
        return 1;
    }
    InventoryState state;
    const std::filesystem::path path = std::filesystem::u8path(options.file);
    const StockFileRead read = readStockFile(path, state.stock, state.usage);
    if (read.status == StockReadStatus::Unreadable) {
        err << "varnholt-cli stock: cannot read " << options.file << ": " << read.reason << '\n';
        return 1;
    }
    if (read.status == StockReadStatus::NotStockFile) {
        err << messageLine(notStockFileMessage(path));
        return 1;
    }
    // Listing returns here, so it never reaches the write below and --out has no effect on it.
    if (options.action == Action::List)
        return list(options, state, out);
    if (std::optional<Message> refused = registerPart(options, state)) {
        err << messageLine(*refused);
        return 2;
    }
    // Without --out the file that was read is overwritten.
    const std::filesystem::path target = options.out.empty() ? path : std::filesystem::u8path(options.out);
    const StockFileWrite written = writeStockFile(target, state.stock, state.usage);
    if (!written.saved) {
        err << messageLine(saveFailedMessage(target)) << "(" << written.reason << ")\n";
        return 1;
    }
    // Printed only after a successful save, so a script can take the number as confirmation.
    out << toUtf8(options.number) << '\n';
    return 0;
}

} // namespace varnholt::cli
