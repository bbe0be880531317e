// varnholt-cli: runs one batch command and exits with its code.
#include "cli/commands.h"

#include <iostream>
#include <new>
#include <string_view>

namespace {

// Finds the subcommand named by the first argument in a table, runs it on the remaining arguments
// and returns its exit code as that of the process. The same table drives the usage list, so a new
// command needs one entry with a function of this signature to be both callable and listed.
struct Command {
    std::string_view name;
    int (*run)(const varnholt::cli::Arguments&, std::ostream&, std::ostream&);
    std::string_view summary;
};

// The usage text lists the commands in this order.
constexpr Command commands[] = {
    { "allocate", varnholt::cli::runAllocate, "plan the cutting of a member list from stock lengths" },
    { "members", varnholt::cli::runMembers, "print a member list (.len) to PDF" },
    { "sections", varnholt::cli::runSections, "list the section steel catalogue" },
    { "judge", varnholt::cli::runJudge, "judge the flaw records of an inspection report (.ut)" },
    { "report", varnholt::cli::runReport, "print an inspection report (.ut) to PDF" },
    { "stock", varnholt::cli::runStock, "list and register the pieces of a stock file (.stk)" },
    { "nc", varnholt::cli::runNc, "read a DXF or Gerber cutting file as the NC viewer does" },
};

void printUsage(std::ostream& out)
{
    out << "usage: varnholt-cli COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (const Command& command : commands)
        out << "  " << command.name << "  " << command.summary << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    // argv[1] exists only from here on.
    if (argc < 2) {
        printUsage(std::cerr);
        return 1;
    }
    const std::string_view name = argv[1];
    // Requested help goes to standard output with exit 0, while usage printed after a mistake goes
    // to standard error with exit 1.
    if (name == "--help" || name == "-h") {
        printUsage(std::cout);
        return 0;
    }
    for (const Command& command : commands) {
        if (command.name != name)
            continue;
        // Memory that cannot be had ends the command with exit 1 and a message, never with an abort.
        try {
            // With no further arguments both pointers are equal and the list is empty. The list is
            // built inside the try, so running out of memory while copying it is caught too.
            return command.run(varnholt::cli::Arguments(argv + 2, argv + argc), std::cout, std::cerr);
        } catch (const std::bad_alloc&) {
            std::cerr << "varnholt-cli " << name << ": out of memory\n";
            return 1;
        }
    }
    std::cerr << "varnholt-cli: unknown command '" << name << "'\n";
    printUsage(std::cerr);
    return 1;
}
