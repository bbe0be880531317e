// Plane geometry of the drawing model: points, bounds and affine transforms in millimetres.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace varnholt {

struct NcPoint {
    double x = 0;
    double y = 0;
};

/// An axis-aligned box; empty until the first point is added.
struct NcBounds {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    bool empty() const { return minX > maxX; }
    void add(double x, double y)
    {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    void add(const NcBounds& other)
    {
        if (other.empty())
            return;
        add(other.minX, other.minY);
        add(other.maxX, other.maxY);
    }
    bool intersects(const NcBounds& other) const
    {
        return !(other.minX > maxX || other.maxX < minX || other.minY > maxY || other.maxY < minY);
    }
};

/// x' = a·x + c·y + e, y' = b·x + d·y + f.
struct NcAffine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static NcAffine translation(double x, double y) { return { 1, 0, 0, 1, x, y }; }
    static NcAffine scaling(double sx, double sy) { return { sx, 0, 0, sy, 0, 0 }; }
    static NcAffine rotation(double radians)
    {
        const double cs = std::cos(radians);
        const double sn = std::sin(radians);
        return { cs, sn, -sn, cs, 0, 0 };
    }
    /// A rotation by `degrees`, exact for multiples of 90.
    static NcAffine rotationDegrees(double degrees)
    {
        const double quarter = degrees / 90.0;
        if (quarter == std::floor(quarter) && std::abs(quarter) < 1e9) {
            static constexpr double kCos[4] = { 1, 0, -1, 0 };
            static constexpr double kSin[4] = { 0, 1, 0, -1 };
            const int k = static_cast<int>(((static_cast<long long>(quarter) % 4) + 4) % 4);
            return { kCos[k], kSin[k], -kSin[k], kCos[k], 0, 0 };
        }
        return rotation(degrees * 3.141592653589793 / 180.0);
    }
    /// Mirrors x: the plane of an entity whose extrusion is (0, 0, -1).
    static NcAffine mirrorX() { return { -1, 0, 0, 1, 0, 0 }; }

    NcPoint apply(NcPoint p) const { return { a * p.x + c * p.y + e, b * p.x + d * p.y + f }; }
    NcPoint applyLinear(NcPoint v) const { return { a * v.x + c * v.y, b * v.x + d * v.y }; }
    double determinant() const { return a * d - b * c; }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0; }
    bool linearIsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1; }
    /// A rotation, a uniform scale and perhaps a mirror: circles stay circles.
    bool isSimilarity() const
    {
        const double n0 = a * a + b * b;
        const double n1 = c * c + d * d;
        const double tolerance = 1e-12 * std::max(n0, n1);
        return std::abs(n0 - n1) <= tolerance && std::abs(a * c + b * d) <= tolerance;
    }

    /// This transform after `inner`: (this * inner)(p) = this(inner(p)).
    NcAffine operator*(const NcAffine& inner) const
    {
        return { a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f };
    }
};

inline constexpr double kNcPi = 3.141592653589793;

} // namespace varnholt
