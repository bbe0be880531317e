// Placeholder until the command is built.
#include "cli/commands.h"

namespace varnholt::cli {

int runJudge(const Arguments&, std::ostream&, std::ostream& err)
{
    err << "varnholt-cli: the judge command is not available in this build\n";
    return 1;
}

} // namespace varnholt::cli
