// Reading the numbers of the inventory's texts.
#include "core/inventory/inventorynumbers.h"

#include "core/text/textops.h"

#include <cmath>

namespace varnholt {

std::optional<double> finiteNumber(std::u16string_view text)
{
    double value = 0;
    if (scanText(text, u"%lf", &value) != 1 || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double storedNumber(std::u16string_view text)
{
    return finiteNumber(text).value_or(0.0);
}

} // namespace varnholt
