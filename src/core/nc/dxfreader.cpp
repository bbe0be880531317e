// The DXF reader: group-code / value pairs, one entity at a time. An entity's groups are collected
// until the next group 0 and only then judged (paper space, extrusion) and listed, because DXF lets
// codes come in any order within an entity.
#include "core/nc/dxfreader.h"

#include "core/nc/ncfile.h"
#include "core/nc/nclines.h"
#include "core/nc/nctext.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace varnholt {

namespace {

using namespace nckeyword;

// Turns the pairs of a text DXF into command list rows in one forward pass. run() feeds the pairs
// to handlePair(), where a group 0 first flushes the entity collected so far and then starts the
// next, while other codes name a section, give the header's units or join the pending entity. The
// section, the in-block flag and the polyline state decide which names start an entity, so the
// flush must come before the next name is looked at. Collected groups are views that must stay
// valid while further lines are read. Skipped kinds are tallied on the way and become rows at the
// end.
enum class Section { None, Header, Blocks, Entities, Other };

struct EntityKind {
    std::string_view name;
    int code;
    bool ocs; ///< coordinates in the entity's own plane: the extrusion applies
};

// VERTEX and SEQEND are absent on purpose: whether they are listed depends on the polyline before
// them, which handleEntityStart() tracks. LINE and SPLINE have `ocs` false, so skipEntity() does
// not judge their extrusion.
constexpr EntityKind kDrawnKinds[] = {
    { "LINE", kLine, false },
    { "CIRCLE", kCircle, true },
    { "ARC", kArc, true },
    { "INSERT", kInsert, true },
    { "LWPOLYLINE", kLwPolyline, true },
    { "POLYLINE", kPolyline, true },
    { "ELLIPSE", kEllipse, true },
    { "SPLINE", kSpline, false },
};

const EntityKind* drawnKind(std::string_view name)
{
    for (const EntityKind& kind : kDrawnKinds) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

// The parameter rows an entity kind lists: group code → row text.
const char* parameterName(int keyword, int code)
{
    // A nullptr means the group gets no row. The names must stay string literals, because
    // appendParameter() keeps their addresses for the whole read.
    switch (keyword) {
    case kLine:
        switch (code) {
        case 10:
            return "StartX";
        case 20:
            return "StartY";
        case 11:
            return "EndX";
        case 21:
            return "EndY";
        }
        return nullptr;
    case kCircle:
    case kArc:
        switch (code) {
        case 10:
            return "CenterX";
        case 20:
            return "CenterY";
        case 40:
            return "R";
        case 50:
            // Only an ARC has angles; on a CIRCLE codes 50 and 51 are dropped.
            return keyword == kArc ? "Startθ" : nullptr;
        case 51:
            return keyword == kArc ? "Endθ" : nullptr;
        case 230:
            return "ExtrusionZ";
        }
        return nullptr;
    case kInsert:
        switch (code) {
        case 10:
            return "InsertX";
        case 20:
            return "InsertY";
        case 41:
            return "ScaleX";
        case 42:
            return "ScaleY";
        case 50:
            return "Angleθ";
        case 70:
            return "Columns";
        case 71:
            return "Rows";
        case 44:
            return "ColumnSpacing";
        case 45:
            return "RowSpacing";
        case 230:
            return "ExtrusionZ";
        }
        return nullptr;
    case kBlock:
        switch (code) {
        case 10:
            return "BaseX";
        case 20:
            return "BaseY";
        }
        return nullptr;
    case kLwPolyline:
    case kPolyline:
    case kVertex:
        switch (code) {
        case 10:
            // An LWPOLYLINE carries its vertices in its own groups, but a POLYLINE's follow as
            // VERTEX entities. The 10/20 on the POLYLINE itself is no vertex and must not be
            // listed as one.
            return keyword == kPolyline ? nullptr : "VertexX";
        case 20:
            return keyword == kPolyline ? nullptr : "VertexY";
        case 42:
            return keyword == kPolyline ? nullptr : "Bulge";
        case 70:
            return "Flags";
        case 230:
            return keyword == kVertex ? nullptr : "ExtrusionZ";
        }
        return nullptr;
    case kEllipse:
        switch (code) {
        case 10:
            return "CenterX";
        case 20:
            return "CenterY";
        case 11:
            return "MajorX";
        case 21:
            return "MajorY";
        case 40:
            return "Ratio";
        case 41:
            return "StartParam";
        case 42:
            return "EndParam";
        case 230:
            return "ExtrusionZ";
        }
        return nullptr;
    case kSpline:
        switch (code) {
        case 70:
            return "Flags";
        case 71:
            return "Degree";
        case 40:
            return "Knot";
        case 41:
            return "Weight";
        case 10:
            return "ControlX";
        case 20:
            return "ControlY";
        case 11:
            return "FitX";
        case 21:
            return "FitY";
        }
        return nullptr;
    }
    return nullptr;
}

// Group codes are short integers, mostly right-aligned: read them without the general parser.
bool readGroupCode(std::string_view line, long long& code)
{
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < n && (line[i] == '-' || line[i] == '+'))
        negative = line[i++] == '-';
    const std::size_t digits = i;
    long long value = 0;
    // At most 12 digits are taken, so `value` cannot overflow. A 13th digit stays unread and fails
    // the end-of-line check below.
    while (i < n && line[i] >= '0' && line[i] <= '9' && i - digits < 12)
        value = value * 10 + (line[i++] - '0');
    // A blank line or a lone sign has no digits and is no group code.
    if (i == digits)
        return false;
    while (i < n && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    if (i != n)
        return false;
    // Written only on success; a refused line leaves `code` as it was.
    code = negative ? -value : value;
    return true;
}

class DxfReader {
public:
    DxfReader(std::string_view bytes, NcCommandList& list)
        : m_lines(bytes)
        , m_list(list)
    {
    }

    NcReadResult run();

private:
    struct Pending {
        int keyword = 0; ///< 0: no entity is being collected
        std::string_view name;
        bool counted = false; ///< skipped entities of this one are counted
        bool ocs = false;
        std::vector<std::pair<int, std::string_view>> groups;
    };
    // Tells the VERTEX and SEQEND entities that follow a POLYLINE whether to be listed or dropped
    // with it; None means no polyline is open.
    enum class PolylineState { None, Listed, Skipped };

    void handlePair(int code, std::string_view value);
    void handleEntityStart(std::string_view name);
    void startEntity(int keyword, std::string_view name, bool counted, bool ocs);
    void flushEntity();
    bool skipEntity(const Pending& entity) const;
    void listEntity(const Pending& entity);
    void openSection(std::string_view name);
    void closeSection();
    void countSkipped(std::string_view name);
    void appendRow(std::string_view command, std::string_view value, int code);
    void appendParameter(const char* name, std::string_view value, int code);
    void appendSkippedRows();

    NcLines m_lines;
    NcCommandList& m_list;
    NcReadResult m_result;
    Section m_section = Section::None;
    bool m_expectSectionName = false;
    bool m_inBlock = false;
    bool m_done = false;
    PolylineState m_polyline = PolylineState::None;
    std::string_view m_headerVariable;
    Pending m_pending;
    std::vector<std::pair<std::string, long long>> m_skipped;
    std::string m_scratch;
    std::string m_layerText;
    // Parameter names are string literals: their ids are found by address.
    std::vector<std::pair<const char*, std::uint32_t>> m_parameterIds;
};

NcReadResult DxfReader::run()
{
    // Must come before the first row, since the file's start is recorded as the current row count.
    m_list.beginFile();
    // Only a guess at the size, about 24 bytes per row with half of the bytes kept as text: 2400
    // bytes reserve 100 rows and 1200 bytes. A wrong guess costs memory or a reallocation, not
    // rows.
    m_list.reserve(m_lines.bytesLeft() / 24, m_lines.bytesLeft() / 2);
    std::string_view codeLine;
    std::string_view valueLine;
    while (!m_done && m_lines.next(codeLine)) {
        long long code = 0;
        if (!readGroupCode(codeLine, code)) {
            // Blank lines after the last pair are no damage.
            if (codeLine.find_first_not_of(" \t") == std::string_view::npos && m_lines.onlyBlanksLeft())
                break;
            m_result.status = NcReadResult::Status::Damaged;
            m_result.line = m_lines.number();
            break;
        }
        // Kept before the next read so that a code without its value line is reported at the
        // code's line.
        const std::size_t codeLineNumber = m_lines.number();
        if (!m_lines.next(valueLine)) {
            m_result.status = NcReadResult::Status::Damaged;
            m_result.line = codeLineNumber;
            break;
        }
        // A code outside the 16-bit range is ignored together with its value, so reading stays in
        // step with the pairs.
        if (code >= -32768 && code <= 32767)
            handlePair(static_cast<int>(code), valueLine);
    }
    // Lists the last entity when the file stops without EOF or is damaged; after an EOF group it
    // was already flushed and this does nothing. It must precede the skipped rows because it can
    // still add to a count.
    flushEntity();
    appendSkippedRows();
    return m_result;
}

void DxfReader::handlePair(int code, std::string_view value)
{
    if (code == 0 || (code == 2 && m_expectSectionName)) {
        // Some writers pad names with blanks.
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
            value.remove_suffix(1);
    }
    if (code == 0) {
        flushEntity();
        handleEntityStart(value);
        return;
    }
    // Code 2 is a section name only after SECTION; elsewhere it falls through and can be the block
    // name of a BLOCK or INSERT.
    if (code == 2 && m_expectSectionName) {
        m_expectSectionName = false;
        openSection(value);
        return;
    }
    if (m_section == Section::Header) {
        // A header variable is a code 9 with its name followed by its value, so the name is
        // remembered until the next code 9.
        if (code == 9) {
            m_headerVariable = value;
        } else if (code == 70 && m_headerVariable == "$INSUNITS") {
            long long units = 0;
            if (parseNcInteger(value, units))
                m_result.insunits = units;
        }
        return;
    }
    // With no pending entity the group belongs to something that is not listed and is dropped.
    // Codes from 1000 up are extended data, not geometry.
    if (m_pending.keyword != 0 && code < 1000)
        m_pending.groups.emplace_back(code, value);
}

// Every return that does not call startEntity() leaves the pending keyword at 0, which makes
// handlePair() drop the groups that follow this name.
void DxfReader::handleEntityStart(std::string_view name)
{
    m_expectSectionName = false;
    if (name == "EOF") {
        m_done = true;
        return;
    }
    if (name == "SECTION") {
        closeSection();
        m_expectSectionName = true;
        return;
    }
    if (name == "ENDSEC") {
        closeSection();
        return;
    }
    bool counted = false;
    if (m_section == Section::Blocks) {
        if (name == "BLOCK") {
            m_inBlock = true;
            m_polyline = PolylineState::None;
            startEntity(kBlock, name, false, false);
            return;
        }
        if (name == "ENDBLK") {
            // The block's last entity was flushed before this call, so its rows stand ahead of the
            // ENDBLK row. An ENDBLK without an open block gives no row.
            if (m_inBlock)
                appendRow("ENDBLK", "", kEndBlock);
            m_inBlock = false;
            m_polyline = PolylineState::None;
            return;
        }
        if (!m_inBlock)
            return;
    } else if (m_section == Section::Entities) {
        // Only entities of the ENTITIES section are counted when skipped; those inside block
        // definitions are left out without a count.
        counted = true;
    } else {
        return;
    }

    if (name == "VERTEX") {
        // A vertex of a skipped polyline starts with keyword 0, so its groups are dropped; one
        // without an open polyline is ignored.
        if (m_polyline != PolylineState::None)
            startEntity(m_polyline == PolylineState::Listed ? kVertex : 0, name, false, false);
        return;
    }
    if (name == "SEQEND") {
        if (m_polyline == PolylineState::Listed)
            appendRow("SEQEND", "", kSeqEnd);
        m_polyline = PolylineState::None;
        return;
    }
    // Any other entity ends an open polyline, even without SEQEND, so a later stray VERTEX is not
    // attached to it.
    m_polyline = PolylineState::None;
    // Attributes get no row and, unlike other kinds that are not drawn, no count.
    if (name == "ATTRIB")
        return;
    if (const EntityKind* kind = drawnKind(name)) {
        startEntity(kind->code, name, counted, kind->ocs);
        return;
    }
    if (counted)
        countSkipped(name);
}

void DxfReader::startEntity(int keyword, std::string_view name, bool counted, bool ocs)
{
    m_pending.keyword = keyword;
    m_pending.name = name;
    m_pending.counted = counted;
    m_pending.ocs = ocs;
    m_pending.groups.clear();
}

// Judges the pending entity, then lists or counts it. For a POLYLINE it also sets the state that
// the following VERTEX names are checked against.
void DxfReader::flushEntity()
{
    if (m_pending.keyword == 0)
        return;
    const bool polyline = m_pending.keyword == kPolyline;
    if (skipEntity(m_pending)) {
        if (m_pending.counted)
            countSkipped(m_pending.name);
        if (polyline)
            m_polyline = PolylineState::Skipped;
    } else {
        listEntity(m_pending);
        if (polyline)
            m_polyline = PolylineState::Listed;
    }
    // Marks the entity as done, so a second flush does nothing.
    m_pending.keyword = 0;
    m_pending.groups.clear();
}

// Paper-space entities, extrusions that are not ±Z (for entities in their own plane), polygon
// meshes and the control frame of spline-fit polylines are not drawn.
bool DxfReader::skipEntity(const Pending& entity) const
{
    // A BLOCK is kept whatever its groups say, because its ENDBLK row is written without asking
    // whether the BLOCK was listed.
    if (entity.keyword == kBlock)
        return false;
    // The default direction +Z holds for each component the entity does not give.
    double extrusion[3] = { 0, 0, 1 };
    long long flags = 0;
    for (const auto& [code, value] : entity.groups) {
        long long number = 0;
        if (code == 67 && parseNcInteger(value, number) && number == 1)
            return true;
        if (code == 70)
            parseNcInteger(value, flags);
        // Codes 210, 220 and 230 map to indexes 0, 1 and 2.
        if (code == 210 || code == 220 || code == 230)
            parseNcNumber(value, extrusion[(code - 210) / 10]);
    }
    // Bit 16 marks a polygon mesh and bit 64 a polyface mesh.
    if (entity.keyword == kPolyline && (flags & (16 | 64)))
        return true;
    // Bit 16 on a vertex marks a control point of the spline frame, which does not lie on the
    // curve.
    if (entity.keyword == kVertex && (flags & 16))
        return true;
    // Bit 8 marks a 3D polyline, whose vertices are not in an own plane, so its extrusion does not
    // matter.
    const bool planar = entity.ocs && !(entity.keyword == kPolyline && (flags & 8));
    if (!planar)
        return false;
    const double length = std::hypot(extrusion[0], extrusion[1], extrusion[2]);
    // A zero vector gives no direction, so the entity is kept.
    if (length == 0)
        return false;
    // The tolerance scales with the vector's length, as extrusions need not be unit vectors. (0,
    // 0, -1) is kept and later treated as mirrored; (0, 0.6, 0.8) has length 1 and y = 0.6, so it
    // is skipped.
    return std::abs(extrusion[0]) > 1e-9 * length || std::abs(extrusion[1]) > 1e-9 * length;
}

void DxfReader::listEntity(const Pending& entity)
{
    std::string_view name;
    std::string_view layer;
    bool hasLayer = false;
    // The codes may stand anywhere among the groups, so the name and layer are found before the
    // keyword row is written. If one repeats, the last wins.
    for (const auto& [code, value] : entity.groups) {
        if (code == 2)
            name = value;
        else if (code == 8) {
            layer = value;
            hasLayer = true;
        }
    }
    std::string_view shown;
    if (entity.keyword == kInsert || entity.keyword == kBlock) {
        shown = decodeNcText(name, m_scratch);
    } else if (hasLayer) {
        // Built in a buffer of its own, since `m_scratch` is used to decode the layer name.
        m_layerText = "Layer ";
        m_layerText.append(decodeNcText(layer, m_scratch));
        shown = cutToUnits(m_layerText, kNcTextUnits);
    }
    const std::string_view keyword = entity.keyword == kVertex ? "VERTEX" : entity.name;
    // Must be appended before the loop below: `shown` may point into `m_scratch`, which decoding
    // the parameters reuses.
    appendRow(keyword, shown, entity.keyword);
    for (const auto& [code, value] : entity.groups) {
        // A negative, zero or unreadable 230 is still listed, so that the decoder of the rows can
        // see it.
        if (code == 230 && entity.keyword != kVertex) {
            double z = 1;
            if (parseNcNumber(value, z) && z > 0)
                continue; // +Z is the default and changes nothing
        }
        // Rows keep the file's order, and repeated codes such as the vertices of an LWPOLYLINE
        // each get a row.
        if (const char* parameter = parameterName(entity.keyword, code))
            appendParameter(parameter, decodeNcText(value, m_scratch), code);
    }
}

void DxfReader::openSection(std::string_view name)
{
    if (name == "HEADER") {
        m_section = Section::Header;
    } else if (name == "BLOCKS") {
        m_section = Section::Blocks;
        appendRow("BLOCKS SECTION", "", kBlocks);
    } else if (name == "ENTITIES") {
        m_section = Section::Entities;
        appendRow("SECTION", "ENTITIES", kEntities);
    } else {
        m_section = Section::Other;
    }
}

// Runs on ENDSEC and also on SECTION, so a section whose ENDSEC is missing still gets its end row.
// Sections that got no opening row get no end row either.
void DxfReader::closeSection()
{
    if (m_section == Section::Entities)
        appendRow("END SECTION", "ENTITIES", kEndSection);
    else if (m_section == Section::Blocks)
        appendRow("END SECTION", "BLOCKS", kEndSection);
    m_section = Section::None;
    m_inBlock = false;
    m_polyline = PolylineState::None;
}

// Kinds keep the order in which they were first met, which is also the order of their rows at the
// end.
void DxfReader::countSkipped(std::string_view name)
{
    for (auto& [kind, count] : m_skipped) {
        if (kind == name) {
            ++count;
            return;
        }
    }
    m_skipped.emplace_back(std::string(name), 1);
}

void DxfReader::appendRow(std::string_view command, std::string_view value, int code)
{
    m_list.appendNamed(command, value, code, NcFormat::Dxf);
}

// The same name may be a literal at two addresses. That only costs a second entry here:
// commandId() looks up by text and returns the same id.
void DxfReader::appendParameter(const char* name, std::string_view value, int code)
{
    for (const auto& [known, id] : m_parameterIds) {
        if (known == name) {
            m_list.appendNamed(id, value, code, NcFormat::Dxf);
            return;
        }
    }
    const std::uint32_t id = m_list.commandId(name);
    m_parameterIds.emplace_back(name, id);
    m_list.appendNamed(id, value, code, NcFormat::Dxf);
}

void DxfReader::appendSkippedRows()
{
    for (const auto& [kind, count] : m_skipped) {
        std::string scratch;
        const std::string command = "未表示 " + std::string(decodeNcText(kind, scratch));
        // The cut comes after the prefix is added, so the whole text fits a row.
        appendRow(cutToUnits(command, kNcTextUnits), std::to_string(count), kNotShown);
    }
}

} // namespace

NcReadResult readDxfBytes(std::string_view bytes, NcCommandList& list)
{
    // Checked before a reader exists, so a binary file adds neither rows nor a file start to the
    // list.
    if (bytes.substr(0, 18) == "AutoCAD Binary DXF") {
        NcReadResult result;
        result.status = NcReadResult::Status::Binary;
        return result;
    }
    return DxfReader(bytes, list).run();
}

NcReadResult readDxf(const std::filesystem::path& path, NcCommandList& list)
{
    return readNcFileWith(path, list, readDxfBytes);
}

} // namespace varnholt
