// Decoding DXF entities from their rows. Later groups of the same code replace earlier ones, except
// where a code repeats by design (polyline vertices, spline knots and points).
#include "core/nc/dxfentity.h"

#include "core/nc/nctext.h"
#include "core/nc/splinefit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace varnholt {

namespace {

using namespace nckeyword;

// Turns the rows of one DXF entity into shapes in a sink. entityEnd finds where the entity stops,
// and decodeEntity picks the decoder by the keyword code on the first row. The decoders read
// through Values into locals, and finish then settles the result: a number that does not read
// outranks a missing one, and shapes are added for Drawn alone. decodeInsert instead fills
// sink.insert while it reads, so that is complete only when the result is Insert. The decoders
// take the rows up to end as their own, so end must not reach into the next entity.
constexpr double kDegree = kNcPi / 180.0;
constexpr double kTwoPi = 2 * kNcPi;

bool isKeyword(const NcCommandList& list, std::size_t i)
{
    // Codes from 10000 up stand for keywords, lower ones are the DXF group codes.
    return list.format(i) == NcFormat::Dxf && list.code(i) >= 10000;
}

bool isParameter(const NcCommandList& list, std::size_t i)
{
    return list.format(i) == NcFormat::Dxf && list.code(i) < 10000;
}

// Reads the numbers an entity needs: each wanted code into its slot; `bad` once any wanted value does
// not read.
class Values {
public:
    explicit Values(const NcCommandList& list)
        : m_list(list)
    {
    }
    bool read(std::size_t row, double& out)
    {
        if (parseNcNumber(m_list.value(row), out))
            return true;
        m_bad = true;
        return false;
    }
    bool bad() const { return m_bad; }

private:
    // Held by reference, so the list must outlive this object.
    const NcCommandList& m_list;
    bool m_bad = false;
};

// A polygon corner. hasX and hasY tell a coordinate that was read from one left at 0, and the
// bulge belongs to the segment that starts here.
struct Vertex {
    NcPoint p;
    double bulge = 0;
    bool hasX = false;
    bool hasY = false;
};

void addSegment(
    const Vertex& from, const Vertex& to, bool bulges, bool mirrored, std::vector<NcShape>& shapes)
{
    const NcPoint p1 = from.p;
    const NcPoint p2 = to.p;
    const double chord = std::hypot(p2.x - p1.x, p2.y - p1.y);
    // Two equal points give no direction and no shape.
    if (chord == 0)
        return;
    const double b = bulges ? from.bulge : 0;
    NcShape shape;
    shape.mirrored = mirrored;
    // |b| * chord / 2 is the height of the arc above its chord. An arc flatter than this is drawn
    // as a line, which also keeps b = 0 out of the division below.
    if (std::abs(b) * chord / 2 < 1e-6) {
        shape.kind = NcShape::Kind::Line;
        shape.p0 = p1;
        shape.p1 = p2;
        shapes.push_back(shape);
        return;
    }
    // The bulge is tan(θ/4) of the included angle θ, positive counter-clockwise.
    const double k = (1 - b * b) / (4 * b);
    // k is the distance of the center from the middle of the chord, in chord lengths, positive to
    // the left of the way from p1 to p2. From (0,0) to (2,0) with b = 0.5, k is 0.375, the center
    // (1, 0.75) and the radius 1.25.
    const NcPoint center { (p1.x + p2.x) / 2 - (p2.y - p1.y) * k, (p1.y + p2.y) / 2 + (p2.x - p1.x) * k };
    const double a1 = std::atan2(p1.y - center.y, p1.x - center.x) / kDegree;
    const double a2 = std::atan2(p2.y - center.y, p2.x - center.x) / kDegree;
    shape.kind = NcShape::Kind::Arc;
    shape.p0 = center;
    shape.radius = chord * (1 + b * b) / (4 * std::abs(b));
    // An arc is stored counter-clockwise from start to end, so a negative bulge swaps the ends.
    // From (0,0) to (2,0), b = 1 gives 180 to 0, the lower half circle, and b = -1 gives 0 to 180,
    // the upper one.
    shape.start = b > 0 ? a1 : a2;
    shape.end = b > 0 ? a2 : a1;
    shapes.push_back(shape);
}

void addPolygon(const std::vector<Vertex>& vertices, bool closed, bool bulges, bool mirrored,
    std::vector<NcShape>& shapes)
{
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i)
        addSegment(vertices[i], vertices[i + 1], bulges, mirrored, shapes);
    if (closed && vertices.size() > 2)
        addSegment(vertices.back(), vertices.front(), bulges, mirrored, shapes);
}

bool mirroredBy(Values& values, std::size_t row)
{
    // Just the sign of the extrusion's Z matters. A value that does not read returns false, but it
    // also marks values as bad.
    double z = 1;
    return values.read(row, z) && z < 0;
}

NcEntityResult finish(const Values& values, bool complete)
{
    if (values.bad())
        return NcEntityResult::BadNumber;
    return complete ? NcEntityResult::Drawn : NcEntityResult::Incomplete;
}

// Reads an entity whose wanted values come one a code: the value of `codes[k]` into `v[k]`, with
// `has[k]` set once it reads. Returns whether the extrusion mirrors the entity, where `extruded`
// says it has one.
template <std::size_t N>
bool readSlots(const NcCommandList& list, std::size_t begin, std::size_t end, const std::array<int, N>& codes,
    bool extruded, Values& values, double (&v)[N], bool (&has)[N])
{
    bool mirrored = false;
    // Starts one row on, since the row at begin holds the keyword.
    for (std::size_t i = begin + 1; i < end; ++i) {
        const int code = list.code(i);
        const std::size_t slot
            = static_cast<std::size_t>(std::find(codes.begin(), codes.end(), code) - codes.begin());
        // find gives slot N for a code that is not wanted. Such a row is not parsed, so text in an
        // unrelated group does not make the entity bad.
        if (slot < N && values.read(i, v[slot]))
            has[slot] = true;
        if (extruded && code == 230)
            mirrored = mirroredBy(values, i);
    }
    return mirrored;
}

NcEntityResult decodeLine(const NcCommandList& list, std::size_t begin, std::size_t end, NcEntitySink& sink)
{
    Values values(list);
    double v[4] = {};
    bool has[4] = {};
    // The slots are x and y of the start, then of the end. DXF gives a LINE in world coordinates,
    // so its extrusion is not asked for.
    readSlots<4>(list, begin, end, { 10, 20, 11, 21 }, false, values, v, has);
    const NcEntityResult result = finish(values, has[0] && has[1] && has[2] && has[3]);
    if (result == NcEntityResult::Drawn) {
        NcShape shape;
        shape.p0 = { v[0], v[1] };
        shape.p1 = { v[2], v[3] };
        sink.shapes.push_back(shape);
    }
    return result;
}

NcEntityResult decodeCircleOrArc(
    const NcCommandList& list, std::size_t begin, std::size_t end, bool arc, NcEntitySink& sink)
{
    Values values(list);
    double v[5] = {};
    bool has[5] = {};
    const bool mirrored = readSlots<5>(list, begin, end, { 10, 20, 40, 50, 51 }, true, values, v, has);
    // A circle needs its center and radius; an arc needs both angles as well.
    const bool complete = has[0] && has[1] && has[2] && (!arc || (has[3] && has[4]));
    const NcEntityResult result = finish(values, complete);
    if (result == NcEntityResult::Drawn) {
        NcShape shape;
        shape.kind = arc ? NcShape::Kind::Arc : NcShape::Kind::Circle;
        shape.mirrored = mirrored;
        shape.p0 = { v[0], v[1] };
        shape.radius = v[2];
        shape.start = v[3];
        shape.end = v[4];
        sink.shapes.push_back(shape);
    }
    return result;
}

NcEntityResult decodeEllipse(
    const NcCommandList& list, std::size_t begin, std::size_t end, NcEntitySink& sink)
{
    Values values(list);
    // The last two slots are the start and end parameters in radians. They default to 0 and a full
    // turn, so an ellipse without groups 41 and 42 is whole, and the completeness test leaves them
    // out.
    double v[7] = { 0, 0, 0, 0, 0, 0, kTwoPi };
    bool has[7] = {};
    const bool mirrored
        = readSlots<7>(list, begin, end, { 10, 20, 11, 21, 40, 41, 42 }, true, values, v, has);
    const NcEntityResult result = finish(values, has[0] && has[1] && has[2] && has[3] && has[4]);
    if (result == NcEntityResult::Drawn) {
        NcShape shape;
        shape.kind = NcShape::Kind::Ellipse;
        shape.mirrored = mirrored;
        shape.p0 = { v[0], v[1] };
        // The end of the major axis, given relative to the center and not as a point of the
        // drawing.
        shape.p1 = { v[2], v[3] };
        // For an ellipse this field holds the ratio of the minor to the major axis.
        shape.radius = v[4];
        shape.start = v[5];
        shape.end = v[6];
        sink.shapes.push_back(shape);
    }
    return result;
}

// A polygon is drawn once every vertex has both coordinates and there are at least two.
NcEntityResult finishPolygon(const Values& values, const std::vector<Vertex>& vertices, bool complete)
{
    for (const Vertex& vertex : vertices)
        complete = complete && vertex.hasX && vertex.hasY;
    return finish(values, complete && vertices.size() >= 2);
}

NcEntityResult decodeLwPolyline(
    const NcCommandList& list, std::size_t begin, std::size_t end, NcEntitySink& sink)
{
    Values values(list);
    std::vector<Vertex> vertices;
    double flags = 0;
    bool mirrored = false;
    bool complete = true;
    for (std::size_t i = begin + 1; i < end; ++i) {
        const int code = list.code(i);
        double number = 0;
        if (code == 10) {
            // An x opens a new vertex, so the one before it must have its y by now.
            if (!vertices.empty() && !vertices.back().hasY)
                complete = false;
            vertices.emplace_back();
            vertices.back().hasX = values.read(i, vertices.back().p.x);
        } else if (code == 20) {
            // A y with no vertex open, or a second y for the same vertex, leaves the polyline
            // incomplete.
            if (vertices.empty() || vertices.back().hasY)
                complete = false;
            else
                vertices.back().hasY = values.read(i, vertices.back().p.y);
        } else if (code == 42 && !vertices.empty()) {
            if (values.read(i, number))
                vertices.back().bulge = number;
        } else if (code == 70) {
            values.read(i, flags);
        } else if (code == 230) {
            mirrored = mirroredBy(values, i);
        }
    }
    const NcEntityResult result = finishPolygon(values, vertices, complete);
    // Bit 1 of the flags means closed, whatever else is set: 129 is closed, 128 is open.
    if (result == NcEntityResult::Drawn)
        addPolygon(vertices, (static_cast<long long>(flags) & 1) != 0, true, mirrored, sink.shapes);
    return result;
}

NcEntityResult decodePolyline(
    const NcCommandList& list, std::size_t begin, std::size_t end, NcEntitySink& sink)
{
    Values values(list);
    std::vector<Vertex> vertices;
    double flags = 0;
    bool mirrored = false;
    bool complete = true;
    std::size_t i = begin + 1;
    // The polyline's own groups end at the first keyword. Reading them apart keeps a vertex's
    // group 70 from replacing the polyline's flags, and groups 10 and 20 up here do not count as a
    // vertex.
    for (; i < end && isParameter(list, i); ++i) {
        if (list.code(i) == 70)
            values.read(i, flags);
        else if (list.code(i) == 230)
            mirrored = mirroredBy(values, i);
    }
    for (; i < end; ++i) {
        if (list.code(i) == kVertex) {
            vertices.emplace_back();
            continue;
        }
        // Skips the SEQEND row and anything before the first vertex.
        if (!isParameter(list, i) || vertices.empty())
            continue;
        // The VERTEX row has already opened the vertex, so here its x and y may come in either
        // order.
        Vertex& vertex = vertices.back();
        switch (list.code(i)) {
        case 10:
            vertex.hasX = values.read(i, vertex.p.x);
            break;
        case 20:
            vertex.hasY = values.read(i, vertex.p.y);
            break;
        case 42:
            values.read(i, vertex.bulge);
            break;
        default:
            break;
        }
    }
    const NcEntityResult result = finishPolygon(values, vertices, complete);
    if (result == NcEntityResult::Drawn) {
        // A 3-D polyline is in world coordinates and has no bulges; it is drawn projected.
        const long long bits = static_cast<long long>(flags);
        const bool space = (bits & 8) != 0;
        // Flags of 9, for example, are 8 + 1: a closed 3-D polyline, drawn without bulges and not
        // mirrored.
        addPolygon(vertices, (bits & 1) != 0, !space, mirrored && !space, sink.shapes);
    }
    return result;
}

// Checks the knots against the control points. The degree must already be at least 1 and below the
// number of control points, which decodeSpline tests first.
bool validKnots(const NcSplineDef& def)
{
    // Knots are optional.
    if (def.knots.empty())
        return true;
    // A cubic with 4 control points needs 4 + 3 + 1 = 8 knots. This also keeps both indexes of the
    // last test in range.
    if (def.knots.size() != def.control.size() + static_cast<std::size_t>(def.degree) + 1)
        return false;
    // Equal neighbours are allowed, a falling value is not.
    for (std::size_t i = 1; i < def.knots.size(); ++i) {
        if (def.knots[i] < def.knots[i - 1])
            return false;
    }
    // The curve runs between these two knots, so the range must not be empty. For 0 0 0 0 1 1 1 1
    // and degree 3 it runs from knot 3, which is 0, to knot 4, which is 1.
    return def.knots[static_cast<std::size_t>(def.degree)] < def.knots[def.control.size()];
}

// A point of a list comes as its x, then its y: an x while another waits for its y, or a y with no
// x before it, leaves the entity incomplete. `pending` says an x has read and waits.
void readPointX(Values& values, std::size_t row, std::vector<NcPoint>& points, bool& pending, bool& complete)
{
    complete = complete && !pending;
    points.emplace_back();
    // An x that does not read leaves nothing pending, so its y marks the entity incomplete; finish
    // still reports the bad number first.
    pending = values.read(row, points.back().x);
}

void readPointY(Values& values, std::size_t row, std::vector<NcPoint>& points, bool& pending, bool& complete)
{
    if (!pending)
        complete = false;
    else
        values.read(row, points.back().y);
    pending = false;
}

NcEntityResult decodeSpline(const NcCommandList& list, std::size_t begin, std::size_t end, NcEntitySink& sink)
{
    Values values(list);
    NcSplineDef def;
    // A spline without group 71 counts as cubic.
    double degree = 3;
    bool complete = true;
    bool pendingControl = false;
    bool pendingFit = false;
    for (std::size_t i = begin + 1; i < end; ++i) {
        double number = 0;
        switch (list.code(i)) {
        case 71:
            values.read(i, degree);
            break;
        case 40:
            if (values.read(i, number))
                def.knots.push_back(number);
            break;
        case 41:
            if (values.read(i, number))
                def.weights.push_back(number);
            break;
        case 10:
            readPointX(values, i, def.control, pendingControl, complete);
            break;
        case 20:
            readPointY(values, i, def.control, pendingControl, complete);
            break;
        case 11:
            readPointX(values, i, def.fit, pendingFit, complete);
            break;
        case 21:
            readPointY(values, i, def.fit, pendingFit, complete);
            break;
        default:
            break;
        }
    }
    // Catches a last x whose y never came.
    complete = complete && !pendingControl && !pendingFit;
    // A degree outside 1 to 31 becomes 0, which stands for unusable; a fraction is cut off, so 3.9
    // gives 3.
    def.degree = degree >= 1 && degree <= 31 ? static_cast<int>(degree) : 0;
    const bool controlled = !def.control.empty();
    if (controlled) {
        // The order matters: validKnots uses the degree as an index, so the tests before it must
        // have passed.
        complete = complete && def.degree >= 1 && def.control.size() > static_cast<std::size_t>(def.degree)
            && validKnots(def);
        for (double w : def.weights)
            complete = complete && w > 0;
        // Weights that do not pair up with the control points are dropped and the spline goes on
        // without them. The test above has seen them by then, so a weight of 0 still leaves the
        // entity incomplete.
        if (def.weights.size() != def.control.size())
            def.weights.clear();
    } else {
        complete = complete && def.fit.size() >= 2;
    }
    const NcEntityResult result = finish(values, complete);
    if (result == NcEntityResult::Drawn) {
        // With no control points the curve comes from the fit points, and an unusable degree falls
        // back to 3 instead of refusing the spline.
        if (!controlled)
            interpolateFitPoints(def, def.degree >= 1 ? def.degree : 3);
        NcShape shape;
        shape.kind = NcShape::Kind::Spline;
        // The index is taken before the push, so it is the place where def lands.
        shape.spline = static_cast<std::uint32_t>(sink.splines.size());
        sink.splines.push_back(std::move(def));
        sink.shapes.push_back(shape);
    }
    return result;
}

int count(double value)
{
    // Written this way round so that NaN gives 1 too, like 0 and negative numbers.
    if (!(value >= 1))
        return 1;
    // The cap keeps the conversion to int in range; below it fractions are cut off, so 2.7 gives
    // 2.
    return value > 32767 ? 32767 : static_cast<int>(value);
}

NcEntityResult decodeInsert(const NcCommandList& list, std::size_t begin, std::size_t end, NcEntitySink& sink)
{
    Values values(list);
    NcInsertSpec& insert = sink.insert;
    // Clears what an earlier INSERT left in the sink.
    insert = NcInsertSpec {};
    // The block's name is the value on the keyword row itself.
    insert.name = std::string(list.value(begin));
    insert.row = begin;
    bool hasX = false;
    bool hasY = false;
    // Read as numbers first and brought into range by count once the rows are done.
    double columns = 1;
    double rows = 1;
    for (std::size_t i = begin + 1; i < end; ++i) {
        switch (list.code(i)) {
        case 10:
            hasX = values.read(i, insert.at.x);
            break;
        case 20:
            hasY = values.read(i, insert.at.y);
            break;
        case 41:
            values.read(i, insert.scaleX);
            break;
        case 42:
            values.read(i, insert.scaleY);
            break;
        case 50:
            values.read(i, insert.angleDeg);
            break;
        case 70:
            values.read(i, columns);
            break;
        case 71:
            values.read(i, rows);
            break;
        case 44:
            values.read(i, insert.columnSpacing);
            break;
        case 45:
            values.read(i, insert.rowSpacing);
            break;
        case 230:
            insert.mirrored = mirroredBy(values, i);
            break;
        default:
            break;
        }
    }
    insert.columns = count(columns);
    insert.rows = count(rows);
    const NcEntityResult result = finish(values, hasX && hasY && !insert.name.empty());
    // Insert tells the caller to look at sink.insert; no shape has been added.
    return result == NcEntityResult::Drawn ? NcEntityResult::Insert : result;
}

} // namespace

std::size_t entityEnd(const NcCommandList& list, std::size_t begin, std::size_t end)
{
    // The row at begin is taken as the keyword without a test, so the result is at least begin +
    // 1.
    std::size_t i = begin + 1;
    while (i < end && isParameter(list, i))
        ++i;
    if (list.code(begin) != kPolyline)
        return i;
    // A polyline runs on over its vertices, each with the groups that follow it.
    while (i < end && isKeyword(list, i) && list.code(i) == kVertex) {
        ++i;
        while (i < end && isParameter(list, i))
            ++i;
    }
    // SEQEND may be absent: the polyline then ends at the first row that belongs to neither a
    // vertex nor its groups.
    if (i < end && isKeyword(list, i) && list.code(i) == kSeqEnd)
        ++i;
    return i;
}

NcEntityResult decodeEntity(const NcCommandList& list, std::size_t begin, std::size_t end, NcEntitySink& sink)
{
    switch (list.code(begin)) {
    case kLine:
        return decodeLine(list, begin, end, sink);
    case kCircle:
        return decodeCircleOrArc(list, begin, end, false, sink);
    case kArc:
        return decodeCircleOrArc(list, begin, end, true, sink);
    case kEllipse:
        return decodeEllipse(list, begin, end, sink);
    case kLwPolyline:
        return decodeLwPolyline(list, begin, end, sink);
    case kPolyline:
        return decodePolyline(list, begin, end, sink);
    case kSpline:
        return decodeSpline(list, begin, end, sink);
    case kInsert:
        return decodeInsert(list, begin, end, sink);
    default:
        // Other keywords leave the sink untouched.
        return NcEntityResult::Ignored;
    }
}

} // namespace varnholt
