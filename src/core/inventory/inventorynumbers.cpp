// Reading the numbers of the inventory's texts.
#include "core/inventory/inventorynumbers.h"

#include "core/text/numbers.h"

#include <limits>

namespace varnholt {

std::optional<double> finiteNumber(std::u16string_view text)
{
    constexpr double largest = std::numeric_limits<double>::max();
    return readReal(text, -largest, largest);
}

double storedNumber(std::u16string_view text)
{
    return finiteNumber(text).value_or(0.0);
}

} // namespace varnholt
