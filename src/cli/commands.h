// The subcommands of varnholt-cli. Each takes the arguments after its name, writes its results to
// `out` and its refusals to `err`, and returns the process exit code.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace varnholt::cli {

using Arguments = std::vector<std::string>;

int runAllocate(const Arguments& args, std::ostream& out, std::ostream& err);
int runMembers(const Arguments& args, std::ostream& out, std::ostream& err);
int runSections(const Arguments& args, std::ostream& out, std::ostream& err);
int runJudge(const Arguments& args, std::ostream& out, std::ostream& err);
int runReport(const Arguments& args, std::ostream& out, std::ostream& err);
int runStock(const Arguments& args, std::ostream& out, std::ostream& err);
int runNc(const Arguments& args, std::ostream& out, std::ostream& err);

} // namespace varnholt::cli
