// The options of `varnholt-cli allocate`.
#pragma once

#include "cli/commands.h"

#include <optional>
#include <ostream>
#include <string>

namespace varnholt::cli {

struct AllocateOptions {
    std::string file; ///< a .len member list, or CSV/TSV lines mark,length_mm,quantity
    std::string kerf = "2.0"; ///< mm, as typed in the kerf field
    std::string head = "0.0"; ///< mm
    std::string tail = "0.0"; ///< mm
    std::optional<std::string> stock; ///< metres, comma-separated like the free setting
    std::optional<int> candidate; ///< 0-based candidate index to plan instead of the proposed one
    double timeLimit = 10.0; ///< seconds for the whole command with --optimal
    std::optional<std::string> inventory; ///< a stock file (.stk) whose remnants are cut first
    std::optional<std::string> kind; ///< 形鋼 of the remnants; the job's kind when not given
    std::optional<std::string> numbers; ///< 管理番号 of the remnants that may be cut, comma-separated
    std::string job; ///< 製番 of the usage rows --register writes
    bool registerCuts = false; ///< --register: the remnants cut written back to the stock file
    bool json = false;
    bool help = false;
};

extern const char* const kAllocateUsage;

/// Parses the arguments after "allocate". Returns false after writing the reason to `err`.
bool parseAllocateOptions(const Arguments& args, AllocateOptions& options, std::ostream& err);

} // namespace varnholt::cli
