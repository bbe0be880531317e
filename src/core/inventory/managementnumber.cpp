// Management numbers and dates from the clock.
#include "core/inventory/managementnumber.h"

#include "core/text/textops.h"

#include <ctime>

namespace varnholt {

// Splits the computer's clock into local calendar fields and formats such fields as a management
// number or a date, from nothing but the moment passed in.
LocalTime systemLocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts {};
#ifdef _WIN32
    localtime_s(&parts, &now);
#else
    localtime_r(&now, &parts);
#endif
    return { parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
        parts.tm_sec };
}

std::u16string managementNumberAt(const LocalTime& time)
{
    // January gives "B", since 65 is added to a month counted from 1; years 2020 to 2045 give "A"
    // to "Z".
    return formatString(u"%c%c%02d%c%02d%02d", time.year - 1955, 65 + time.month, time.day, 97 + time.hour,
        time.minute, time.second);
}

std::u16string orderDateText(const LocalTime& time)
{
    return formatString(u"%d/%d/%d", time.year, time.month, time.day);
}

} // namespace varnholt
