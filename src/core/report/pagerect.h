// Small value types shared by the report blocks: a rectangle in page units and a Reiwa date.
#pragma once

#include <cstdint>

namespace varnholt {

/// A rectangle in page units (1 unit = 1/2.7 mm); right and bottom lie outside it.
struct PageRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const PageRect&, const PageRect&) = default;
};

/// A date of the report: year in the Reiwa era (Gregorian year - 2018), month and day; 0 = not set.
struct ReiwaDate {
    std::int32_t reiwaYear = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;

    friend bool operator==(const ReiwaDate&, const ReiwaDate&) = default;
};

/// The Reiwa date of a Gregorian date (as the date picker gives it).
inline ReiwaDate reiwaDateFromGregorian(int year, int month, int day)
{
    return { year - 2018, month, day };
}

} // namespace varnholt
