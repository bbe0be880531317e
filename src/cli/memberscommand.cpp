// Placeholder until the command is built.
#include "cli/commands.h"

namespace varnholt::cli {

int runMembers(const Arguments&, std::ostream&, std::ostream& err)
{
    err << "varnholt-cli: the members command is not available in this build\n";
    return 1;
}

} // namespace varnholt::cli
