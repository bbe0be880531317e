// varnholt-cli sections: the section steel catalogue as a table, with the area, perimeter and unit
// mass the catalogue window shows for every size row at a given density.
//
//   varnholt-cli sections [--kind NAME] [--density D] [--json|--csv]
#include "cli/commands.h"
#include "cli/jsonwriter.h"
#include "core/sections/sectionformulas.h"
#include "core/sections/sectiontables.h"
#include "core/text/textops.h"
#include "core/text/utf.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

namespace varnholt::cli {

namespace {

// Prints the section catalogue, for one kind or for all, as a text table, JSON or CSV. runSections
// parses the options and builds the list of kinds, then passes it to one of three writers. The
// writers share figuresOfKind, which formats the numbers once as text, so the same row shows the
// same digits in each format. Plates carry only a label, and each writer deals with their missing
// figures in its own way.
constexpr std::string_view kUsage
    = "usage: varnholt-cli sections [--kind NAME] [--density D] [--json|--csv]\n"
      "  --kind NAME    only the kind of this exact name (for example \"H形鋼\")\n"
      "  --density D    specific gravity in g/cm3 (default 7.85)\n"
      "  --json         one JSON array, one element per kind\n"
      "  --csv          comma-separated, one line per size row\n";

enum class Format { Text, Json, Csv };

struct Options {
    int kind = -1; // -1: every kind
    double density = 7.85;
    // The density as it was typed, for the last line of the text table: "7.850" is shown as such
    // and not reformatted. It has to change together with density.
    std::u16string densityText = u"7.85";
    Format format = Format::Text;
};

/// One size row as the catalogue shows it; plates have only a label.
struct RowFigures {
    std::string label;
    std::string area;
    std::string perimeter;
    std::string unitMass;
};

// Accepts a finite number above 0 that fills the whole text. "7.85x" leaves a rest and is refused;
// so are "0", negative numbers and "inf", which from_chars itself would read.
std::optional<double> parseDensity(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// Builds the rows of one kind in catalogue order. For plates the three figures stay empty strings.
std::vector<RowFigures> figuresOfKind(int kind, double density)
{
    std::vector<RowFigures> rows;
    const int count = standardSizeCount(kind);
    for (int index = 0; index < count; ++index) {
        const SizeRow row = *sizeRow(kind, index);
        RowFigures figures;
        figures.label = toUtf8(sizeLabel(kind, row));
        if (!isPlateKind(kind)) {
            // Unit mass comes from the shown (rounded) area, exactly as the window computes it.
            const SectionProperties p = sectionProperties(kind, row);
            // The area is formatted and read back so that the mass follows from the digits shown.
            // An area of 10.0034 cm2 is shown as 10.003 and gives 7.852 kg/m at 7.85; the
            // unrounded area would give 7.853.
            const std::u16string area = formatString(u"%.3lf", p.area);
            double shownArea = 0;
            scanText(area, u"%lf", &shownArea);
            figures.area = toUtf8(area);
            figures.perimeter = toUtf8(formatString(u"%.1lf", p.perimeter));
            // Area in cm2 times density in g/cm3 is grams per centimetre, and dividing by 10 makes
            // it kg/m: 10 cm2 at 7.85 is 78.5 g/cm, or 7.85 kg/m.
            figures.unitMass = toUtf8(formatString(u"%.3lf", shownArea / 10 * density));
        }
        rows.push_back(std::move(figures));
    }
    return rows;
}

// Quotes a field only when it contains a comma, a quote or a line break, and doubles the quotes
// inside it: a,"b" becomes "a,""b""".
std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

// Lays out the array by hand, one row per line. The figures are written as strings, which keeps
// trailing zeros such as "7.850"; plate rows leave these keys out.
void writeJson(const std::vector<int>& kindList, double density, std::ostream& out)
{
    out << "[";
    bool firstKind = true;
    for (const int kind : kindList) {
        const SectionKind& k = *sectionKind(kind);
        // The separator goes in front of each element, so no comma follows the last one. The two
        // flags also decide whether a closing bracket needs a line of its own: a kind without rows
        // ends as "rows": []}.
        out << (firstKind ? "\n" : ",\n");
        firstKind = false;
        out << "  {\"kind\": " << JsonWriter::quote(toUtf8(k.kindName)) << ", \"code\": " << k.kindCode
            << ", \"rows\": [";
        bool firstRow = true;
        for (const RowFigures& row : figuresOfKind(kind, density)) {
            out << (firstRow ? "\n" : ",\n");
            firstRow = false;
            out << "    {\"label\": " << JsonWriter::quote(row.label);
            if (!isPlateKind(kind))
                out << ", \"area\": " << JsonWriter::quote(row.area)
                    << ", \"perimeter\": " << JsonWriter::quote(row.perimeter)
                    << ", \"unitMass\": " << JsonWriter::quote(row.unitMass);
            out << "}";
        }
        out << (firstRow ? "]}" : "\n  ]}");
    }
    out << (firstKind ? "]\n" : "\n]\n");
}

void writeCsv(const std::vector<int>& kindList, double density, std::ostream& out)
{
    out << "kind,code,label,area,perimeter,unitMass\n";
    for (const int kind : kindList) {
        const SectionKind& k = *sectionKind(kind);
        const std::string name = csvField(toUtf8(k.kindName));
        // Plate rows keep their commas with nothing between them, so each line has the six columns
        // of the header. Only the name and the label can hold text that needs quoting.
        for (const RowFigures& row : figuresOfKind(kind, density))
            out << name << ',' << k.kindCode << ',' << csvField(row.label) << ',' << row.area << ','
                << row.perimeter << ',' << row.unitMass << '\n';
    }
}

void writeText(const std::vector<int>& kindList, const Options& options, std::ostream& out)
{
    bool first = true;
    for (const int kind : kindList) {
        const SectionKind& k = *sectionKind(kind);
        if (!first)
            out << '\n';
        first = false;
        out << toUtf8(k.kindName) << "  (code " << k.kindCode << ")\n";
        if (isPlateKind(kind)) {
            out << "  size\n";
            for (const RowFigures& row : figuresOfKind(kind, options.density))
                out << "  " << row.label << '\n';
            continue;
        }
        // The heading uses the same widths as the rows below; change both formats together or the
        // columns no longer line up.
        out << toUtf8(formatString(
            u"  %-22s %12s %12s %14s\n", u"size", u"area cm2", u"perimeter mm", u"unit mass kg/m"));
        for (const RowFigures& row : figuresOfKind(kind, options.density))
            out << toUtf8(formatString(u"  %-22s %12s %12s %14s\n", fromUtf8(row.label), fromUtf8(row.area),
                fromUtf8(row.perimeter), fromUtf8(row.unitMass)));
    }
    out << "\ndensity " << toUtf8(options.densityText) << " g/cm3\n";
}

} // namespace

int runSections(const Arguments& args, std::ostream& out, std::ostream& err)
{
    Options options;
    bool formatGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> value;
        // Splits "--name=value" at the first equals sign, so the value may contain more of them.
        // "--kind=" gives an empty value, which still counts as given.
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        // Returns the value after the equals sign or else the next argument. In the second case it
        // moves i forward, so it may be called only once per option.
        const auto takeValue = [&]() -> std::optional<std::string_view> {
            if (value)
                return value;
            if (i + 1 < args.size())
                return std::string_view(args[++i]);
            return std::nullopt;
        };
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        } else if (arg == "--kind") {
            const std::optional<std::string_view> name = takeValue();
            if (!name) {
                err << "varnholt-cli sections: --kind needs a kind name\n" << kUsage;
                return 1;
            }
            // A negative index means that no kind has this name; the error then lists the valid
            // names.
            options.kind = findKindByName(fromUtf8(*name));
            if (options.kind < 0) {
                err << "varnholt-cli sections: no section kind is named \"" << *name
                    << "\"; the kinds are:\n";
                for (const SectionKind& k : kinds())
                    err << "  " << toUtf8(k.kindName) << '\n';
                return 1;
            }
        } else if (arg == "--density") {
            const std::optional<std::string_view> text = takeValue();
            const std::optional<double> density = text ? parseDensity(*text) : std::nullopt;
            if (!density) {
                err << "varnholt-cli sections: --density needs a number above 0 (g/cm3)\n";
                return 1;
            }
            options.density = *density;
            // A density was parsed, so text is known to hold a value here.
            options.densityText = fromUtf8(*text);
        } else if ((arg == "--json" || arg == "--csv") && !value) {
            // Any second format option is refused, even the same one twice. With a value attached,
            // as in "--json=1", the option does not get here and is reported as unknown.
            if (formatGiven) {
                err << "varnholt-cli sections: give only one of --json and --csv\n";
                return 1;
            }
            formatGiven = true;
            options.format = arg == "--json" ? Format::Json : Format::Csv;
        } else {
            // Prints args[i] and not arg, which may have lost its value at the equals sign.
            err << "varnholt-cli sections: unknown argument \"" << args[i] << "\"\n" << kUsage;
            return 1;
        }
    }

    // The writers take a list in either case, so a single kind is simply a list of one.
    std::vector<int> kindList;
    if (options.kind >= 0) {
        kindList.push_back(options.kind);
    } else {
        for (int kind = 0; kind < kSectionKindCount; ++kind)
            kindList.push_back(kind);
    }
    switch (options.format) {
    case Format::Json:
        writeJson(kindList, options.density, out);
        break;
    case Format::Csv:
        writeCsv(kindList, options.density, out);
        break;
    case Format::Text:
        writeText(kindList, options, out);
        break;
    }
    // Flushing first brings a failed write, such as one to a full disk, into the stream's state,
    // which then decides the exit code.
    out.flush();
    return out ? 0 : 1;
}

} // namespace varnholt::cli
