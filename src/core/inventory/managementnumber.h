// Management numbers generated from the local time, "%c%c%02d%c%02d%02d": year − 1955, "A" + month,
// day, "a" + hour, minutes, seconds (2020-08-23 14:05:09 gives AI23o0509).
#pragma once

#include <functional>
#include <string>

namespace varnholt {

/// A moment of local time, month 1..12, hour 0..23.
struct LocalTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// Where the inventory takes the time from; tests set their own.
using InventoryClock = std::function<LocalTime()>;

/// The computer's local time now.
LocalTime systemLocalTime();

/// The management number of a moment.
std::u16string managementNumberAt(const LocalTime& time);

/// Today's date as the order date field shows it, "%d/%d/%d".
std::u16string orderDateText(const LocalTime& time);

} // namespace varnholt
