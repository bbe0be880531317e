// varnholt-cli members: prints the member list of a .len file to a PDF file (A4 portrait), as the
// member-list printout of the allocation window does.
#include "cli/commands.h"
#include "cli/pdfapplication.h"
#include "cli/pdfoutput.h"
#include "core/allocation/memberlistfile.h"
#include "core/records/filereading.h"
#include "core/records/recordreader.h"
#include "core/text/utf.h"
#include "ui/allocation/allocationprinting.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

namespace varnholt::cli {

namespace {

// Turns one .len file into a printed member list in a single pass: the options are stripped from
// the argument list, the file's bytes are cut into rows of three texts, and those rows go to the
// PDF writer. The one argument left after stripping is the input file, so an unknown or incomplete
// option shows up as a wrong argument count. The list is moved into the writer, so whatever is
// reported about it must be taken beforehand. Failures leave with status 1 and a text on the error
// stream.
constexpr const char* kMembersUsage
    = "usage: varnholt-cli members FILE.len --pdf OUT.pdf [--project TEXT] [--steel TEXT]\n"
      "  Prints the member rows of FILE.len (mark, length, quantity) to OUT.pdf on A4 portrait.\n"
      "  --project  the heading (default: none)\n"
      "  --steel    the steel name above the columns (default: the file's shape kind)\n";

std::optional<std::string> takeValue(Arguments& args, const std::string& name)
{
    // Only the first occurrence is taken. A repeated option, or a name standing last without a
    // value, stays in args, so the size check in runMembers answers with the usage text.
    const auto at = std::find(args.begin(), args.end(), name);
    if (at == args.end() || at + 1 == args.end())
        return std::nullopt;
    // Copied before the erase, which invalidates the iterator and removes the string.
    std::string value = *(at + 1);
    args.erase(at, at + 2);
    return value;
}

// The member rows of a .len file and the kind of its first stock-length row, straight from the
// records: each row costs its three texts, and the rows never move while they are read.
std::optional<MemberListSource> readMemberListSource(std::string_view bytes, std::string& error)
{
    MemberListSource list;
    std::size_t records = 0;
    for (RecordReader counter(bytes); counter.next(0);)
        ++records; // counted first, so the rows are allocated once at their size
    // Rounded up for a last row that is cut short: 7 records give 7 / 3 + 1 = 3 rows, two full and
    // one partial. Stock rows are counted too, so the reserve may be larger than needed.
    list.rows.reserve(records / 3 + 1);
    RecordReader reader(bytes);
    std::array<std::u16string, 3> cells;
    std::size_t filled = 0;
    auto endRow = [&] {
        // A marker row is not a member. It only supplies the shape kind, and a later one is used
        // as long as the kind is still empty.
        if (cells[0] != kStockRowMarker)
            list.rows.push_back(std::move(cells));
        else if (list.shapeKind.empty())
            list.shapeKind = cells[1];
        // The strings may have been moved from, and a short last row must not show texts of the
        // row before it.
        cells = {};
        filled = 0;
    };
    while (reader.nextInto(cells[filled])) {
        if (++filled == cells.size())
            endRow();
    }
    // One or two records left at the end still form a row, with its missing cells empty.
    if (filled > 0)
        endRow();
    // Checked after the loop, because a damaged record also ends it; the rows gathered so far are
    // then dropped.
    if (reader.damaged()) {
        error = "damaged file: the record at byte " + std::to_string(reader.offset())
            + " runs past the end of the file";
        return std::nullopt;
    }
    return list;
}

} // namespace

int runMembers(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    Arguments args = arguments;
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        out << kMembersUsage;
        return 0;
    }
    const std::optional<std::string> pdf = takePdfOption(args);
    const std::optional<std::string> project = takeValue(args, "--project");
    const std::optional<std::string> steel = takeValue(args, "--steel");
    if (args.size() != 1 || !pdf || pdf->empty()) {
        err << kMembersUsage;
        return 1;
    }

    FileReadResult file = readOutsideFile(std::filesystem::path(args[0]));
    if (!file) {
        err << "varnholt-cli members: cannot read " << args[0] << ": " << file.reason << '\n';
        return 1;
    }
    std::string error;
    std::optional<MemberListSource> list = readMemberListSource(*file.bytes, error);
    file.bytes.reset();
    if (!list) {
        err << "varnholt-cli members: cannot read " << args[0] << ": " << error << '\n';
        return 1;
    }
    if (steel)
        list->shapeKind = fromUtf8(*steel);

    PdfApplication application;
    // Read before the call below moves the list away.
    const std::size_t rows = list->rows.size();
    const PdfFileResult written = writeMemberListPdf(std::filesystem::path(*pdf), std::move(*list),
        project ? fromUtf8(*project) : std::u16string(), currentPrintTime());
    if (!written.ok()) {
        err << "varnholt-cli members: cannot write " << *pdf << ": " << written.reason.toStdString() << '\n';
        return 1;
    }
    const int pages = written.pages;
    out << rows << " rows, " << pages << (pages == 1 ? " page" : " pages") << " written to " << *pdf << '\n';
    return 0;
}

} // namespace varnholt::cli
