// Running varnholt-cli (and other commands) as a shell script would, for the end-to-end tests.
#pragma once

#include <string>
#include <string_view>

namespace varnholt::testing {

struct CliRun {
    int exitCode = -1; ///< -1 when the command could not be started or did not exit normally
    std::string out;
    std::string err;
};

/// `text` in single quotes for the shell.
std::string shellQuote(std::string_view text);

/// Runs a shell command line; its standard output goes to `out`, its standard error to `err`.
CliRun runCommand(const std::string& commandLine);

/// Runs "varnholt-cli <arguments>" (arguments already shell-quoted).
CliRun runCli(const std::string& arguments);

} // namespace varnholt::testing
