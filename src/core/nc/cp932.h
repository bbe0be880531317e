// CP932 (Shift_JIS as Japanese Windows writes it) to UTF-8, for drawings written on Japanese systems.
#pragma once

#include <string>
#include <string_view>

namespace varnholt {

/// `bytes` decoded from CP932; a byte sequence that is not CP932 becomes U+FFFD.
std::string cp932ToUtf8(std::string_view bytes);

} // namespace varnholt
