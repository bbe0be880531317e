// The command list the NC file viewer shows: one row per DXF keyword or parameter and per Gerber line,
// each with its text, value and code. Millions of rows are common, so the list keeps its texts in one
// pool and hands out rows on request.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// The file format a row came from; only DXF rows are drawn.
enum class NcFormat : std::uint8_t { Dxf, Gerber };

/// Keyword codes of DXF rows. Parameter rows carry their DXF group code (below 10000); Gerber rows
/// carry their index in the whole list.
namespace nckeyword {
inline constexpr int kSection = 10000;
inline constexpr int kEndSection = 10001;
inline constexpr int kHeader = 10002;
inline constexpr int kTables = 10003;
inline constexpr int kBlocks = 10004;
inline constexpr int kBlock = 10005;
inline constexpr int kEndBlock = 10006;
inline constexpr int kEntities = 10007;
inline constexpr int kObjects = 10008;
inline constexpr int kLine = 10009;
inline constexpr int kCircle = 10010;
inline constexpr int kArc = 10015;
inline constexpr int kInsert = 10024;
inline constexpr int kLwPolyline = 10025;
inline constexpr int kPolyline = 10026;
inline constexpr int kVertex = 10027;
inline constexpr int kSeqEnd = 10028;
inline constexpr int kEllipse = 10029;
inline constexpr int kSpline = 10030;
/// ("未表示 TEXT", "3"): entities of one kind that were read but not drawn, with their count.
inline constexpr int kNotShown = 10031;
} // namespace nckeyword

/// One row of the command list.
struct NcCommand {
    std::u16string command; ///< first column: keyword, section title or parameter name
    std::u16string value; ///< second column: name, "Layer %s" or a number exactly as in the file
    int code = 0;
    NcFormat format = NcFormat::Dxf;

    bool operator==(const NcCommand&) const = default;
};

class NcCommandList {
public:
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    void clear();

    /// The row at `index` (< size()) as texts.
    NcCommand at(std::size_t index) const;
    /// The row's texts in UTF-8, valid until the list changes.
    std::string_view command(std::size_t index) const;
    std::string_view value(std::size_t index) const;
    int code(std::size_t index) const { return m_rows[index].code; }
    NcFormat format(std::size_t index) const { return static_cast<NcFormat>(m_rows[index].format); }

    /// Marks the start of a new file's rows: block names are looked up within one file.
    void beginFile();
    /// Index of the first row of each file, in order.
    const std::vector<std::size_t>& fileStarts() const { return m_fileStarts; }

    /// Appends a row whose command is one of few fixed texts (keywords, parameter names): the text is
    /// kept once for the whole list. Both texts are UTF-8 and already cut to their capacity.
    void appendNamed(std::string_view command, std::string_view value, int code, NcFormat format);
    /// The id of a fixed command text, for appendNamed(id, ...): readers look their names up once.
    std::uint32_t commandId(std::string_view command) { return internCommand(command); }
    void appendNamed(std::uint32_t commandId, std::string_view value, int code, NcFormat format);
    /// Appends a row with an empty value whose command text is its own (a whole Gerber line).
    void appendLine(std::string_view command, int code, NcFormat format);

    void reserve(std::size_t rows, std::size_t textBytes);

private:
    struct Row {
        std::uint64_t textOffset; ///< value, or the command when commandIndex is kOwnCommand
        std::uint32_t commandIndex;
        std::uint16_t textLength;
        std::uint8_t format;
        std::uint8_t unused = 0;
        std::int32_t code;
    };
    struct Span {
        std::uint64_t offset;
        std::uint32_t length;
    };
    static constexpr std::uint32_t kOwnCommand = 0xFFFFFFFFu;

    std::uint32_t internCommand(std::string_view command);
    std::uint64_t store(std::string_view text);

    std::string m_text;
    std::vector<Row> m_rows;
    std::vector<Span> m_commands;
    std::vector<std::size_t> m_fileStarts;
};

} // namespace varnholt
