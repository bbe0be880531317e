// The options of `varnholt-cli allocate`.
#include "cli/allocateoptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace varnholt::cli {

// Goes to the error stream when a value or FILE is missing, an option is unknown or a second FILE
// is given, and to the output for --help. The defaults quoted here aren't set by the parser below,
// so a change to them has to be matched in this text.
const char* const kAllocateUsage
    = "usage: varnholt-cli allocate FILE [--kerf MM] [--head MM] [--tail MM] [--stock M,M,...]\n"
      "                               [--candidate K] [--json]\n"
      "                               [--inventory INV.stk [--kind K] [--numbers N1,N2,...]\n"
      "                                [--register [--job J]]]\n"
      "  FILE           a member list (.len) or CSV/TSV lines: mark,length_mm,quantity\n"
      "  --kerf MM      length lost at each cut (default 2.0)\n"
      "  --head MM      irregular end trimmed off the head of each bar (default 0.0)\n"
      "  --tail MM      irregular end trimmed off the tail of each bar (default 0.0)\n"
      "  --stock M,...  candidate stock lengths in metres; replaces those of a .len file\n"
      "  --candidate K  plan candidate K (0 = the longest) instead of the proposed one\n"
      "  --json         one JSON object instead of text\n"
      "  --inventory F  cut the remnants of stock file F (not used up, of the job's kind) first;\n"
      "                 with --optimal each plan cuts those that give the least new steel, then\n"
      "                 the least remnant steel\n"
      "  --kind K       the 形鋼 of the remnants instead of the job's kind\n"
      "  --numbers N,.. only the remnants with these 管理番号\n"
      "  --register     write the parts cut from remnants to F as usage rows\n"
      "  --job J        the 製番 of those rows (default: none)\n"
      "exit status: 0 planned, 1 unreadable file or bad arguments, 2 the run was refused\n";

namespace {

// An option that takes a value. `name` includes the dashes and is compared whole, so abbreviations
// don't match. `set` stores the value and answers false to refuse it; the parser then writes the
// message.
struct ValueOption {
    std::string_view name;
    std::function<bool(const std::string&, AllocateOptions&)> set;
};

// The whole text must be a decimal integer: "3" gives 3, while "3x", "+3", an empty text and a
// number too large for int are refused. "-1" parses and is refused by the sign test. Whether
// candidate K exists is known only after evaluation, so runAllocate checks the upper end.
bool setCandidate(const std::string& text, AllocateOptions& options)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return false;
    options.candidate = value;
    return true;
}

bool setTimeLimit(const std::string& text, AllocateOptions& options)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The empty text needs its own test: strtod converts nothing there and leaves `end` at the end
    // of the text, which would pass as 0. The isfinite test refuses "inf", "nan" and overflows
    // such as "1e999"; 0 is accepted.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value < 0)
        return false;
    options.timeLimit = value;
    return true;
}

// The lambdas use the comma operator to assign the text and then answer true, so these values are
// kept as typed; kerf, head and tail are judged later by the run check. An option with a value
// needs only an entry here, whereas plain switches are handled in the parser.
const ValueOption kValueOptions[] = {
    { "--kerf", [](const std::string& v, AllocateOptions& o) { return o.kerf = v, true; } },
    { "--head", [](const std::string& v, AllocateOptions& o) { return o.head = v, true; } },
    { "--tail", [](const std::string& v, AllocateOptions& o) { return o.tail = v, true; } },
    { "--stock", [](const std::string& v, AllocateOptions& o) { return o.stock = v, true; } },
    { "--candidate", setCandidate },
    { "--time-limit", setTimeLimit },
    { "--inventory", [](const std::string& v, AllocateOptions& o) { return o.inventory = v, true; } },
    { "--kind", [](const std::string& v, AllocateOptions& o) { return o.kind = v, true; } },
    { "--numbers", [](const std::string& v, AllocateOptions& o) { return o.numbers = v, true; } },
    { "--job", [](const std::string& v, AllocateOptions& o) { return o.job = v, true; } },
};

} // namespace

// Answers true at once on --help, perhaps with no FILE set, so the caller has to look at `help`
// before using `file`. On false the message is already written and `options` may be partly filled.
bool parseAllocateOptions(const Arguments& args, AllocateOptions& options, std::ostream& err)
{
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0) {
            // Cut at the first '=' only: "--kind=a=b" gives the name "--kind" and the value "a=b".
            // The value is copied before `arg` is shortened.
            if (auto equals = arg.find('='); equals != std::string::npos) {
                inlineValue = arg.substr(equals + 1);
                arg.resize(equals);
            }
        }
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return true;
        }
        // A switch takes no value, so "--json=1" falls through to the unknown-option message.
        if (arg == "--json" && !inlineValue) {
            options.json = true;
            continue;
        }
        if (arg == "--register" && !inlineValue) {
            options.registerCuts = true;
            continue;
        }
        const ValueOption* option = nullptr;
        for (const ValueOption& candidate : kValueOptions) {
            if (candidate.name == arg)
                option = &candidate;
        }
        if (option) {
            if (!inlineValue && i + 1 >= args.size()) {
                err << "varnholt-cli allocate: " << arg << " needs a value\n" << kAllocateUsage;
                return false;
            }
            // Without '=' the next argument is consumed as the value even if it starts with a
            // dash: "--candidate -1" is reported as a bad value, not as an unknown option.
            const std::string value = inlineValue ? *inlineValue : args[++i];
            if (!option->set(value, options)) {
                err << "varnholt-cli allocate: bad value for " << arg << ": " << value << '\n';
                return false;
            }
            continue;
        }
        // A lone "-" is not an option and goes on as the FILE. The message quotes `args[i]`
        // because `arg` may have lost its "=value" part.
        if (arg.size() > 1 && arg[0] == '-') {
            err << "varnholt-cli allocate: unknown option " << args[i] << '\n' << kAllocateUsage;
            return false;
        }
        if (haveFile) {
            err << "varnholt-cli allocate: give one FILE only\n" << kAllocateUsage;
            return false;
        }
        options.file = arg;
        haveFile = true;
    }
    if (!haveFile) {
        err << "varnholt-cli allocate: no FILE given\n" << kAllocateUsage;
        return false;
    }
    // Tested after the loop, so --kind may stand before --inventory.
    if (!options.inventory && (options.kind || options.numbers || options.registerCuts)) {
        err << "varnholt-cli allocate: --kind, --numbers and --register need --inventory\n";
        return false;
    }
    return true;
}

} // namespace varnholt::cli
