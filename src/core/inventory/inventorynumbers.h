// Numbers kept as texts in the inventory's lists and fields.
#pragma once

#include <optional>
#include <string_view>

namespace varnholt {

/// The number a stored text holds ("%lf"); a text holding no finite number counts 0.
double storedNumber(std::u16string_view text);

/// The finite number a text holds ("%lf"), or nothing.
std::optional<double> finiteNumber(std::u16string_view text);

} // namespace varnholt
