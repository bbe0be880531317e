// How reading one NC file ended.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace varnholt {

struct NcReadResult {
    enum class Status {
        Read, ///< read to its end (or its EOF marker)
        CannotOpen, ///< nothing read; `reason` says why
        Damaged, ///< a group code that is not an integer or a missing value at `line`; rows up to it kept
        Binary, ///< a binary DXF file, which is not read
    };
    Status status = Status::Read;
    std::size_t line = 0; ///< 1-based line at which reading stopped, for Damaged
    std::string reason; ///< for CannotOpen
    std::optional<long long> insunits; ///< the header's $INSUNITS, when the file has one

    bool ok() const { return status == Status::Read; }
};

} // namespace varnholt
