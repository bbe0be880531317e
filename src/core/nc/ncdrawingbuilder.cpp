// The drawing builder: one pass over each file's rows finds its blocks and entities; blocks are
// decoded the first time an INSERT reaches them and then placed through each INSERT's transform.
#include "core/nc/ncdrawingbuilder.h"

#include "core/nc/dxfentity.h"
#include "core/nc/nctext.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace varnholt {

namespace {

using namespace nckeyword;

// Turns DXF rows into drawing primitives, one file of the list at a time. A scan first records
// which row ranges belong to which block and which to ENTITIES; the ranges are then decoded into
// shapes, and emitBlock and expandInsert call each other to carry the composed transform down
// through nested INSERTs. The block tables hold a single file and must be used before the next
// scan clears them, while the output, the refused INSERTs and the placement count run on across
// files. Once the output is marked truncated, the drawing loops end.
constexpr int kMaxNesting = 16;

// Key for m_blockIndex: only ASCII a to z change, other bytes stay as they are. Definitions and
// lookups must both go through it.
std::string foldCase(std::string_view name)
{
    std::string key(name);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

bool isEntityKeyword(int code)
{
    switch (code) {
    case kLine:
    case kCircle:
    case kArc:
    case kInsert:
    case kLwPolyline:
    case kPolyline:
    case kEllipse:
    case kSpline:
        return true;
    default:
        return false;
    }
}

// Rows [begin, end) of the command list, numbered over the whole list and not per file.
struct EntityRange {
    std::size_t begin;
    std::size_t end;
};

struct Block {
    NcPoint base;
    std::vector<EntityRange> entities;
    bool decoded = false;
    // Set while the block is being emitted, so that an INSERT leading back to it is refused
    // instead of recursing.
    bool expanding = false;
    // Decoded content, in entity order: shapes [shapesBegin, shapesEnd) or one INSERT.
    struct Entry {
        std::uint32_t shapesBegin;
        std::uint32_t shapesEnd;
        int insert; ///< index into inserts, or -1
    };
    std::vector<NcShape> shapes;
    std::vector<NcSplineDef> splines;
    std::vector<NcInsertSpec> inserts;
    std::vector<Entry> entries;
};

class DrawingBuilder {
public:
    explicit DrawingBuilder(const NcCommandList& list)
        : m_list(list)
    {
    }

    NcDrawing buildAll()
    {
        forEachFile([this](std::size_t begin, std::size_t end) {
            scanFile(begin, end);
            drawEntities();
        });
        // The result is moved out and the counters are not reset, so a builder serves one call
        // only.
        return std::move(m_out);
    }

    NcDrawing buildBlock(std::string_view name)
    {
        bool found = false;
        forEachFile([&](std::size_t begin, std::size_t end) {
            if (found)
                return;
            scanFile(begin, end);
            const auto it = m_blockIndex.find(foldCase(name));
            if (it == m_blockIndex.end())
                return;
            found = true;
            Block& block = m_blocks[it->second];
            decodeBlock(block);
            // Marked as expandInsert would mark it, so an INSERT of this block inside itself
            // counts as a cycle.
            block.expanding = true;
            emitBlock(block, NcAffine::translation(-block.base.x, -block.base.y), 1);
            block.expanding = false;
        });
        return std::move(m_out);
    }

private:
    template <class F> void forEachFile(F&& f)
    {
        std::vector<std::size_t> starts = m_list.fileStarts();
        // Rows ahead of the first recorded start still form a range. With starts {0, 120} and 300
        // rows the ranges are [0, 120) and [120, 300).
        if (starts.empty() || starts.front() != 0)
            starts.insert(starts.begin(), 0);
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : m_list.size();
            if (starts[k] < end)
                f(starts[k], end);
        }
    }

    void scanFile(std::size_t begin, std::size_t end)
    {
        m_blocks.clear();
        m_blockIndex.clear();
        m_topLevel.clear();
        // Index of the open block, or -1. An open block takes the entities first; those outside
        // both a block and ENTITIES are passed over.
        int block = -1;
        bool inEntities = false;
        for (std::size_t i = begin; i < end;) {
            if (m_list.format(i) != NcFormat::Dxf || m_list.code(i) < 10000) {
                ++i;
                continue;
            }
            const int code = m_list.code(i);
            if (isEntityKeyword(code)) {
                const std::size_t next = entityEnd(m_list, i, end);
                if (block >= 0)
                    m_blocks[static_cast<std::size_t>(block)].entities.push_back({ i, next });
                else if (inEntities)
                    m_topLevel.push_back({ i, next });
                i = next;
                continue;
            }
            switch (code) {
            case kEntities:
                inEntities = true;
                block = -1;
                break;
            case kBlocks:
            case kEndSection:
                inEntities = false;
                block = -1;
                break;
            case kBlock:
                block = startBlock(i, end);
                break;
            case kEndBlock:
                block = -1;
                break;
            case kNotShown:
                countSkipped(i);
                break;
            default:
                break;
            }
            ++i;
        }
    }

    // Reads the base point from the rows between the block keyword and the next keyword; a
    // coordinate that is missing or not a number stays 0.
    int startBlock(std::size_t row, std::size_t end)
    {
        Block block;
        for (std::size_t i = row + 1; i < end && m_list.format(i) == NcFormat::Dxf && m_list.code(i) < 10000;
             ++i) {
            double value = 0;
            if (!parseNcNumber(m_list.value(i), value))
                continue;
            if (m_list.code(i) == 10)
                block.base.x = value;
            else if (m_list.code(i) == 20)
                block.base.y = value;
        }
        m_blocks.push_back(std::move(block));
        const int index = static_cast<int>(m_blocks.size() - 1);
        // emplace keeps an existing key, so the first definition of a name wins. A later duplicate
        // still gets its own Block to collect its entities, but no name leads to it.
        m_blockIndex.emplace(foldCase(m_list.value(row)), index);
        return index;
    }

    void countSkipped(std::size_t row)
    {
        std::string_view command = m_list.command(row);
        constexpr std::string_view prefix = "未表示 ";
        if (command.substr(0, prefix.size()) == prefix)
            command.remove_prefix(prefix.size());
        long long count = 0;
        if (parseNcInteger(m_list.value(row), count))
            m_out.addSkipped(std::string(command), count);
    }

    // Runs once per decoded entity, so a faulty entity in a block counts once however often the
    // block is placed, and not at all if the block is never reached.
    void tally(NcEntityResult result)
    {
        if (result == NcEntityResult::Incomplete)
            ++m_out.notDrawn().incomplete;
        else if (result == NcEntityResult::BadNumber)
            ++m_out.notDrawn().badNumber;
    }

    void drawEntities()
    {
        const NcAffine identity;
        std::vector<NcShape> shapes;
        std::vector<NcSplineDef> splines;
        NcInsertSpec insert;
        for (const EntityRange& entity : m_topLevel) {
            if (stopped())
                break;
            // Cleared for each entity, because a spline shape refers to its definition by index
            // into `splines`.
            shapes.clear();
            splines.clear();
            NcEntitySink sink { shapes, splines, insert };
            const NcEntityResult result = decodeEntity(m_list, entity.begin, entity.end, sink);
            tally(result);
            for (const NcShape& shape : shapes)
                emitShape(shape, splines, identity, m_out);
            if (result == NcEntityResult::Insert)
                expandInsert(insert, identity, 1);
        }
    }

    void decodeBlock(Block& block)
    {
        if (block.decoded)
            return;
        // The content is kept for later placements; decoding again would append the shapes and
        // tally the faults twice.
        block.decoded = true;
        NcInsertSpec insert;
        for (const EntityRange& entity : block.entities) {
            NcEntitySink sink { block.shapes, block.splines, insert };
            const auto first = static_cast<std::uint32_t>(block.shapes.size());
            const NcEntityResult result = decodeEntity(m_list, entity.begin, entity.end, sink);
            tally(result);
            if (result == NcEntityResult::Insert) {
                block.inserts.push_back(insert);
                // An INSERT gets an empty shape range and keeps its place in the order. One-shape
                // LINE, INSERT, one-shape LINE gives {0, 1, -1}, {1, 1, 0}, {1, 2, -1}.
                block.entries.push_back({ first, first, static_cast<int>(block.inserts.size() - 1) });
            } else if (block.shapes.size() > first) {
                block.entries.push_back({ first, static_cast<std::uint32_t>(block.shapes.size()), -1 });
            }
        }
    }

    bool stopped() const { return m_out.truncated(); }

    // Counts an INSERT once by its row, even when its block is placed many times. Both counters
    // share the set, so only the first reason met is counted.
    void refuse(const NcInsertSpec& insert, long long NcNotDrawn::*counter)
    {
        if (m_refused.insert(insert.row).second)
            ++(m_out.notDrawn().*counter);
    }

    void expandInsert(const NcInsertSpec& insert, const NcAffine& parent, int nesting)
    {
        const auto it = m_blockIndex.find(foldCase(insert.name));
        if (it == m_blockIndex.end()) {
            refuse(insert, &NcNotDrawn::missingBlock);
            return;
        }
        // The reference stays valid through the recursion because m_blocks grows only in scanFile.
        Block& block = m_blocks[static_cast<std::size_t>(it->second)];
        // An INSERT in ENTITIES has nesting 1, so sixteen levels are expanded and the seventeenth
        // is refused.
        if (block.expanding || nesting > kMaxNesting) {
            refuse(insert, &NcNotDrawn::cycle);
            return;
        }
        decodeBlock(block);
        block.expanding = true;
        // Array spacing runs along the rotated axes and is not scaled.
        const NcAffine outer = (insert.mirrored ? parent * NcAffine::mirrorX() : parent)
            * NcAffine::translation(insert.at.x, insert.at.y) * NcAffine::rotationDegrees(insert.angleDeg);
        // Applied right to left: base, scale, cell, rotation, insertion point, mirror, parent.
        // With base (10, 0), scale 2, column offset 50, rotation 90 and insertion at (100, 0), the
        // point (15, 0) goes to (5, 0), (10, 0), (60, 0), (0, 60) and (100, 60).
        const NcAffine inner = NcAffine::scaling(insert.scaleX, insert.scaleY)
            * NcAffine::translation(-block.base.x, -block.base.y);
        for (int row = 0; row < insert.rows && !stopped(); ++row) {
            for (int column = 0; column < insert.columns && !stopped(); ++column) {
                // Counts cells over the whole drawing, because a block that draws nothing never
                // fills the item list and a huge or nested array of it would otherwise run on.
                if (++m_placements > NcDrawing::kPrimitiveLimit) {
                    m_out.markTruncated();
                    break;
                }
                const NcAffine cell
                    = NcAffine::translation(column * insert.columnSpacing, row * insert.rowSpacing);
                emitBlock(block, outer * cell * inner, nesting + 1);
            }
        }
        // Cleared so that later INSERTs can place the block again; the loops above must not return
        // past this line.
        block.expanding = false;
    }

    // Draws the entries in entity order. `nesting` is the level given to the INSERTs found
    // directly in this block.
    void emitBlock(const Block& block, const NcAffine& transform, int nesting)
    {
        for (const Block::Entry& entry : block.entries) {
            if (stopped())
                return;
            if (entry.insert >= 0) {
                expandInsert(block.inserts[static_cast<std::size_t>(entry.insert)], transform, nesting);
                continue;
            }
            // No stop check is needed per shape, since the adders add nothing once the drawing is
            // full.
            for (std::uint32_t s = entry.shapesBegin; s < entry.shapesEnd; ++s)
                emitShape(block.shapes[s], block.splines, transform, m_out);
        }
    }

    const NcCommandList& m_list;
    NcDrawing m_out;
    std::vector<Block> m_blocks;
    std::unordered_map<std::string, int> m_blockIndex;
    std::vector<EntityRange> m_topLevel;
    std::unordered_set<std::size_t> m_refused;
    std::size_t m_placements = 0;
};

} // namespace

NcDrawing buildDrawing(const NcCommandList& list)
{
    return DrawingBuilder(list).buildAll();
}

// When no file defines `name`, the returned drawing has no items.
NcDrawing buildBlockDrawing(const NcCommandList& list, std::string_view name)
{
    return DrawingBuilder(list).buildBlock(name);
}

} // namespace varnholt
