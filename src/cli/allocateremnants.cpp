// Remnants from a stock file in `varnholt-cli allocate --inventory`.
#include "cli/allocateremnants.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/stockfileparts.h"
#include "core/records/texttable.h"
#include "core/text/textops.h"
#include "core/text/utf.h"

#include <algorithm>
#include <functional>
#include <map>

namespace varnholt::cli {

namespace {

// Lets a plan cut pieces from the remnants of a stock file as well as from new bars.
// readRemnantSupply reads the file and narrows its pieces by kind and number. A plan made from
// that supply is shown by writeRemnantText or writeRemnantJson, and registerRemnantCuts puts its
// cuts into the same file. Cuts name pieces by their index in the job and remnants through the
// supply, so job, supply and plan must belong together. The stamp taken at reading is kept in the
// supply, and registering needs a stamp along with the cuts.
std::vector<std::u16string> splitNumbers(const std::string& text)
{
    std::vector<std::u16string> numbers;
    std::size_t from = 0;
    while (from <= text.size()) {
        // After the last comma find gives npos, and min turns that into the text's end, so from
        // becomes size + 1 and the loop stops. Empty fields are dropped but spaces are kept: "A,,
        // B" gives "A" and " B".
        const std::size_t comma = std::min(text.find(',', from), text.size());
        if (comma > from)
            numbers.push_back(fromUtf8(text.substr(from, comma - from)));
        from = comma + 1;
    }
    return numbers;
}

std::string messageText(const Message& message)
{
    std::u16string text = message.text;
    // Each CR LF becomes a single line feed. The search resumes at that line feed, which cannot
    // start another pair, so the loop always moves on.
    for (std::size_t at = text.find(u"\r\n"); at != std::u16string::npos; at = text.find(u"\r\n", at))
        text.replace(at, 2, u"\n");
    return toUtf8(message.caption) + ": " + toUtf8(text);
}

} // namespace

std::optional<RemnantSupply> readRemnantSupply(const AllocateOptions& options, std::u16string_view kind,
    const AllocationJob& job, std::ostream& err, int& exitCode)
{
    TextTable stock = makeStockList();
    TextTable usage = makeUsageList();
    // The inventory option is dereferenced unchecked here, so call this only when --inventory was
    // given.
    const StockFileRead read = readStockFile(std::filesystem::path(*options.inventory), stock, usage);
    if (read.status != StockReadStatus::Read) {
        err << "varnholt-cli allocate: cannot read " << *options.inventory << ": "
            << (read.status == StockReadStatus::NotStockFile ? "not a stock file" : read.reason) << '\n';
        exitCode = 1;
        return std::nullopt;
    }
    RemnantSupply supply { read.stamp, {} };
    // The remaining lengths depend on the job's head trim and kerf, so both must be set in the job
    // before this call.
    std::vector<RemainingPiece> pieces = remainingLinearPieces(stock, usage, job.headTrim, job.kerf);
    std::erase_if(pieces, [kind](const RemainingPiece& piece) { return piece.kindName != kind; });
    if (options.numbers) {
        // The numbers are looked up after the filter by kind, so a remnant of another kind is
        // refused just like a number that does not exist. The first number not found ends the
        // command.
        const std::vector<std::u16string> numbers = splitNumbers(*options.numbers);
        for (const std::u16string& number : numbers) {
            if (std::none_of(pieces.begin(), pieces.end(),
                    [&](const RemainingPiece& piece) { return piece.managementNumber == number; })) {
                err << "varnholt-cli allocate: " << toUtf8(number) << ": no " << toUtf8(kind)
                    << " remnant not used up in " << *options.inventory << '\n';
                exitCode = 2;
                return std::nullopt;
            }
        }
        // Runs only once every requested number has been found, so nothing asked for is dropped
        // silently.
        std::erase_if(pieces, [&](const RemainingPiece& piece) {
            return std::find(numbers.begin(), numbers.end(), piece.managementNumber) == numbers.end();
        });
    }
    supply.remnants = stockedRemnants(job, pieces);
    return supply;
}

void writeRemnantText(
    std::ostream& out, const AllocationJob& job, const RemnantSupply& supply, const RemnantPlan& plan)
{
    for (const RemnantCut& cut : plan.cuts) {
        // The cut itself does not carry the remnant's data. It is looked up in the supply the plan
        // was made from.
        const Remnant& remnant = stockedRemnant(supply, cut).remnant;
        std::u16string line = formatString(
            u"端材 %s %.1lfm 残り長 %.0lf", remnant.number, remnant.length / 1000, remnant.remaining);
        for (std::size_t index : cut.pieces) {
            const Piece& piece = job.pieces[index];
            line += formatString(u"  %s %.1lf", piece.mark, piece.length);
        }
        // What is left after this cut, not the length before it: 3000 remaining with 1800 taken
        // prints 1200.
        line += formatString(u"  残り %.0lf", remnant.remaining - takenBy(job, supply, cut));
        out << toUtf8(line) << '\n';
    }
}

// The cuts come from the plan, while rest serves only to count the new bars. Both fields go into
// an object the caller has open.
void writeRemnantJson(JsonWriter& json, const AllocationJob& job, const RemnantSupply& supply,
    const RemnantPlan& plan, const AllocationJob& rest)
{
    json.key("remnants");
    json.beginArray();
    for (const RemnantCut& cut : plan.cuts) {
        const Remnant& remnant = stockedRemnant(supply, cut).remnant;
        json.beginObject();
        json.key("number");
        json.value(std::u16string_view(remnant.number));
        json.key("length");
        json.value(remnant.length);
        json.key("remaining");
        json.value(remnant.remaining);
        json.key("used");
        json.value(takenBy(job, supply, cut));
        json.key("pieces");
        json.beginArray();
        for (std::size_t index : cut.pieces) {
            json.beginObject();
            json.key("mark");
            json.value(std::u16string_view(job.pieces[index].mark));
            json.key("length");
            json.value(job.pieces[index].length);
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    // The descending order of the map puts the longest bars first. Lengths share an entry only
    // when the doubles are exactly equal: 12000, 10000, 12000 gives 12000 twice and 10000 once.
    std::map<double, std::int64_t, std::greater<double>> counts;
    for (const StockBar& bar : rest.bars)
        ++counts[bar.length];
    json.key("newBars");
    json.beginArray();
    for (const auto& [length, count] : counts) {
        json.beginObject();
        json.key("length");
        json.value(length);
        json.key("count");
        json.value(count);
        json.endObject();
    }
    json.endArray();
}

int registerRemnantCuts(const AllocateOptions& options, const FileStamp& stamp, const AllocationJob& job,
    const RemnantPlan& plan, std::ostream& err)
{
    const std::vector<PieceParts> pieces = remnantCutParts(job, plan, fromUtf8(options.job));
    // With nothing cut the stock file is not touched, and the command still succeeds.
    if (pieces.empty())
        return 0;
    const PartsInFile done
        = registerPiecesPartsInFile(std::filesystem::path(*options.inventory), stamp, pieces, jobTrims(job));
    // An empty refusal is the sign of success.
    if (!done.refusal)
        return 0;
    err << "varnholt-cli allocate: ";
    // A refusal need not concern a single piece. The prefix is left out when no number comes with
    // it.
    if (!done.refusedNumber.empty())
        err << toUtf8(done.refusedNumber) << ": ";
    err << messageText(*done.refusal) << '\n';
    return 2;
}

} // namespace varnholt::cli
