// One row of a section size table: up to six dimensions in millimetres (tabulated kinds also hold
// the area in cm2 and the perimeter in mm), in the order the kind's table gives them.
#pragma once

#include <cstddef>

namespace varnholt {

struct SizeRow {
    double values[6] = {};

    constexpr double operator[](std::size_t index) const { return values[index]; }
};

} // namespace varnholt
