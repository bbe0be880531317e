// The drawing model of the NC viewer: what the DXF rows draw, in world millimetres after every block
// transform, with the bounds of each primitive and of the whole, and the counts of what was not drawn.
// It is built once from the command list; painting only reads it.
#pragma once

#include "core/nc/ncgeometry.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace varnholt {

struct NcLine {
    NcPoint from;
    NcPoint to;
};

/// A circular arc drawn counter-clockwise from `startDeg` to `endDeg`, both in [0, 360).
struct NcArc {
    NcPoint center;
    double radius;
    double startDeg;
    double endDeg;
};

struct NcCircle {
    NcPoint center;
    double radius;
};

/// An elliptical arc: the points center + major·cos t + ratio·perp(major)·sin t for t running
/// counter-clockwise from `start` to `end` (radians, in [0, 2π]; a whole ellipse is 0 to 2π).
struct NcEllipse {
    NcPoint center;
    NcPoint major;
    double ratio;
    double start;
    double end;
};

/// Points `first` .. `first + count - 1` of NcDrawing::points(), joined in order.
struct NcPolyline {
    std::uint32_t first;
    std::uint32_t count;
    NcBounds bounds;
};

enum class NcItemKind : std::uint8_t { Line, Arc, Circle, Ellipse, Polyline };

/// One drawn item in drawing order: its kind and its index in that kind's list.
struct NcItem {
    NcItemKind kind;
    std::uint32_t index;
};

/// Entities that were read but not drawn, by reason.
struct NcNotDrawn {
    long long incomplete = 0; ///< a required code is missing (a LINE without 21)
    long long missingBlock = 0; ///< INSERTs of a block that is not defined
    long long cycle = 0; ///< INSERTs of a block already being expanded, or nested deeper than 16
    long long badNumber = 0; ///< a value that should be a number is not one

    bool operator==(const NcNotDrawn&) const = default;
};

class NcDrawing {
public:
    /// Expansion of blocks stops at this many primitives.
    static constexpr std::size_t kPrimitiveLimit = 10'000'000;

    const std::vector<NcLine>& lines() const { return m_lines; }
    const std::vector<NcArc>& arcs() const { return m_arcs; }
    const std::vector<NcCircle>& circles() const { return m_circles; }
    const std::vector<NcEllipse>& ellipses() const { return m_ellipses; }
    const std::vector<NcPolyline>& polylines() const { return m_polylines; }
    const std::vector<NcPoint>& points() const { return m_points; }
    const std::vector<NcItem>& items() const { return m_items; }
    /// The bounds of everything drawn (arcs by their actual sweep); empty when nothing is drawn.
    const NcBounds& extents() const { return m_extents; }

    const NcNotDrawn& notDrawn() const { return m_notDrawn; }
    NcNotDrawn& notDrawn() { return m_notDrawn; }
    /// Skipped entities by DXF name, in the order they were first met.
    const std::vector<std::pair<std::string, long long>>& skipped() const { return m_skipped; }
    void addSkipped(const std::string& name, long long count);
    /// True when block expansion stopped at kPrimitiveLimit.
    bool truncated() const { return m_truncated; }
    bool full() const { return m_items.size() >= kPrimitiveLimit; }
    void markTruncated() { m_truncated = true; }

    /// Adders: each normalises angles, updates the extents and refuses degenerate shapes; when the
    /// drawing is full they mark it truncated and add nothing.
    void addLine(NcPoint from, NcPoint to);
    void addArc(NcPoint center, double radius, double startDeg, double endDeg);
    void addCircle(NcPoint center, double radius);
    void addEllipse(NcPoint center, NcPoint major, double ratio, double start, double end);
    void addPolyline(const std::vector<NcPoint>& points);

private:
    bool admit();

    std::vector<NcLine> m_lines;
    std::vector<NcArc> m_arcs;
    std::vector<NcCircle> m_circles;
    std::vector<NcEllipse> m_ellipses;
    std::vector<NcPolyline> m_polylines;
    std::vector<NcPoint> m_points;
    std::vector<NcItem> m_items;
    NcBounds m_extents;
    NcNotDrawn m_notDrawn;
    std::vector<std::pair<std::string, long long>> m_skipped;
    bool m_truncated = false;
};

/// The bounds of an arc (degrees, counter-clockwise) following its sweep.
NcBounds arcBounds(NcPoint center, double radius, double startDeg, double endDeg);
/// The bounds of an elliptical arc following its sweep.
NcBounds ellipseBounds(const NcEllipse& ellipse);

} // namespace varnholt
