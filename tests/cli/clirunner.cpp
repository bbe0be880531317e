/*
 * Runs a command line through the shell and collects its exit code, standard output and standard
 * error. Output is read through a pipe while error text goes to a temporary file, so the two
 * streams stay apart. runCli puts the quoted program path in front of its arguments and passes the
 * line to runCommand, which executes it as given; callers must quote their own arguments.
 */
#include "clirunner.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace varnholt::testing {

namespace fs = std::filesystem;

std::string shellQuote(std::string_view text)
{
    std::string quoted = "'";
    for (const char c : text) {
        // A single quote cannot be escaped inside single quotes, so the quoting is closed, an
        // escaped quote added and the quoting reopened: it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

CliRun runCommand(const std::string& commandLine)
{
    static std::atomic<int> counter { 0 };
    // Process id and counter keep the files of parallel test programs and threads apart.
    const fs::path errFile = fs::temp_directory_path()
        / ("varnholt-cli-err-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".txt");
    // The parentheses make the redirection cover the whole line, as in "a; b", not just its last
    // command.
    const std::string command = "( " + commandLine + " ) 2>" + shellQuote(errFile.string());

    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer {};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.out.append(buffer.data(), n);
    // Waits for the command to end, so the error file is complete before it is read below.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

    std::ifstream in(errFile, std::ios::binary);
    std::ostringstream err;
    err << in.rdbuf();
    run.err = err.str();
    std::error_code ignored;
    fs::remove(errFile, ignored);
    return run;
}

CliRun runCli(const std::string& arguments)
{
    return runCommand(shellQuote(VARNHOLT_CLI_PATH) + " " + arguments);
}

} // namespace varnholt::testing
