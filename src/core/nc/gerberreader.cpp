// The Gerber / NC reader. A line that starts with one of the known G, D or M codes (not followed by
// a further digit, so D100 is not D10) is split into the code and the rest; any other line is a row
// of its own text.
#include "core/nc/gerberreader.h"

#include "core/nc/ncfile.h"
#include "core/nc/nclines.h"
#include "core/nc/nctext.h"

#include <algorithm>
#include <string>

namespace varnholt {

namespace {

constexpr std::string_view kCodes[] = { "G00", "G01", "G02", "G03", "G04", "G09", "G10", "G11", "G12", "G17",
    "G18", "G19", "G27", "G28", "G29", "G30", "G36", "G37", "G40", "G41", "G42", "G43", "G44", "G45", "G46",
    "G47", "G48", "G49", "G52", "G53", "G54", "G56", "G65", "G66", "G67", "G68", "G69", "G70", "G71", "G74",
    "G75", "G90", "G91", "G92", "D01", "D02", "D03", "D10", "M00", "M01", "M02", "M03", "M04", "M05", "M06",
    "M08", "M09", "M17", "M18", "M19", "M30", "M98", "M99" };

bool isKnownCode(std::string_view line)
{
    if (line.size() < 3)
        return false;
    if (line.size() > 3 && line[3] >= '0' && line[3] <= '9')
        return false;
    const std::string_view head = line.substr(0, 3);
    return std::find(std::begin(kCodes), std::end(kCodes), head) != std::end(kCodes);
}

class GerberReader {
public:
    explicit GerberReader(NcCommandList& list)
        : m_list(list)
    {
    }

    void readLine(std::string_view bytes)
    {
        // Text beyond a row's capacity continues in the next rows.
        std::string_view text = decodeNcTextWhole(bytes, m_scratch);
        do {
            const std::string_view part = cutToUnits(text, kNcTextUnits);
            appendText(part);
            text.remove_prefix(part.size());
        } while (!text.empty());
    }

private:
    void appendText(std::string_view text)
    {
        const int code = static_cast<int>(m_list.size());
        if (isKnownCode(text))
            m_list.appendNamed(text.substr(0, 3), text.substr(3), code, NcFormat::Gerber);
        else
            m_list.appendLine(text, code, NcFormat::Gerber);
    }

    NcCommandList& m_list;
    std::string m_scratch;
};

} // namespace

NcReadResult readGerberBytes(std::string_view bytes, NcCommandList& list)
{
    list.beginFile();
    NcLines lines(bytes);
    list.reserve(lines.bytesLeft() / 16, lines.bytesLeft());
    GerberReader reader(list);
    std::string_view line;
    while (lines.next(line))
        reader.readLine(line);
    return {};
}

NcReadResult readGerber(const std::filesystem::path& path, NcCommandList& list)
{
    return readNcFileWith(path, list, readGerberBytes);
}

} // namespace varnholt
