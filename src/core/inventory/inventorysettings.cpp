// The settings file of the inventory.
#include "core/inventory/inventorysettings.h"

#include "core/inventory/inventorynumbers.h"
#include "core/records/atomicfile.h"
#include "core/records/filereading.h"
#include "core/records/textrecord.h"
#include "core/text/textops.h"

#include <cmath>
#include <sstream>

namespace varnholt {

namespace {

/// Skips to `start`, then collects records up to `end` (both consumed). Nothing when `start` never
/// comes; the stream is then at its end.
std::optional<std::vector<std::u16string>> readSection(
    std::istream& in, std::u16string_view start, std::u16string_view end)
{
    // Records before the start marker are dropped, so a section is found only at or after the
    // stream's present position.
    bool started = false;
    while (!started) {
        std::optional<TextRecord> record = readTextRecord(in);
        if (!record)
            return std::nullopt;
        started = record->text == start;
    }
    std::vector<std::u16string> texts;
    // The end of the stream closes a section as well, so a file cut off before its end marker
    // still yields the records read so far.
    while (std::optional<TextRecord> record = readTextRecord(in)) {
        if (record->text == end)
            break;
        texts.push_back(std::move(record->text));
    }
    return texts;
}

} // namespace

const std::vector<std::u16string>& defaultGrades()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; a caller that wants to edit the grades needs its own copy.
    static const std::vector<std::u16string> grades = { u"SN400A", u"SN400B", u"SN400C", u"SN490B", u"SN490C",
        u"SS400", u"SS490", u"SS540", u"SM400A", u"SM400B", u"SM400C", u"SM490A", u"SM490B", u"SM490C",
        u"SM490YA", u"SM490YB", u"SM520B", u"SM520C", u"SMA400AW", u"SMA400BW", u"SMA400CW", u"SMA400AP",
        u"SMA400BP", u"SMA400CP", u"SMA490AW", u"SMA490BW", u"SMA490CW", u"SMA490AP", u"SMA490BP",
        u"SMA490CP", u"SSC400", u"SWH400", u"SWH400L", u"STKN400W", u"STKN400B", u"STKN490B", u"STK400",
        u"STK490", u"STKR400", u"STKR490", u"SC480", u"SCW410", u"SCW480", u"SCW410-CF", u"SCW480-CF",
        u"SCW490-CF", u"SDP1T", u"SDP1TG", u"SDP2", u"SDP2G", u"SDP3", u"SNR400A", u"SNR400B", u"SNR490B" };
    return grades;
}

std::filesystem::path settingsFilePath(const std::filesystem::path& programFolder)
{
    return programFolder / "Sys" / "Varnholt.INI";
}

// The sections must be written in the order in which parseSettings looks for them, because it
// reads the stream once, from front to back.
std::string settingsFileContent(const InventorySettings& settings)
{
    std::ostringstream out(std::ios::binary);
    writeTextRecord(out, u"TypeStart");
    for (const std::u16string& grade : settings.grades)
        writeTextRecord(out, fitToCapacity(grade));
    writeTextRecord(out, u"TypeEnd");
    writeTextRecord(out, u"UserStart");
    for (const std::u16string& orderer : settings.orderers)
        writeTextRecord(out, fitToCapacity(orderer));
    writeTextRecord(out, u"UserEnd");
    writeTextRecord(out, u"MiniLenStart");
    // "%lf" writes six decimals, so 200.0 is stored as "200.000000".
    writeTextRecord(out, formatString(u"%lf", settings.usedUpLength));
    writeTextRecord(out, u"MiniLenEnd");
    // Calling str() on the moved stream lets it hand over its buffer instead of copying it.
    return std::move(out).str();
}

InventorySettings parseSettings(std::string_view bytes)
{
    InventorySettings settings;
    std::istringstream in(std::string(bytes), std::ios::binary);
    // All three reads share one stream, and a search for a missing start marker runs to its end.
    // Without "TypeStart", for example, the later sections are not reached either: both lists stay
    // empty and the length stays at 200.0.
    if (auto grades = readSection(in, u"TypeStart", u"TypeEnd"))
        settings.grades = std::move(*grades);
    if (auto orderers = readSection(in, u"UserStart", u"UserEnd"))
        settings.orderers = std::move(*orderers);
    // Only the first record of the section counts; an empty section or a rejected value keeps the
    // default set by InventorySettings.
    if (auto length = readSection(in, u"MiniLenStart", u"MiniLenEnd"); length && !length->empty()) {
        if (std::optional<double> value = readUsedUpLength(length->front()))
            settings.usedUpLength = *value;
    }
    return settings;
}

std::optional<InventorySettings> readSettingsFile(const std::filesystem::path& path)
{
    FileReadResult read = readOutsideFile(path);
    if (!read)
        return std::nullopt;
    // The content is not judged here: a readable file without any marker still gives settings,
    // with empty lists. defaultGrades() is not filled in either; that is left to the caller.
    return parseSettings(*read.bytes);
}

bool writeSettingsFile(const std::filesystem::path& path, const InventorySettings& settings)
{
    return saveFileAtomically(path, settingsFileContent(settings));
}

std::optional<double> readUsedUpLength(std::u16string_view text)
{
    const std::optional<double> value = finiteNumber(text);
    // Zero is accepted. parseSettings uses this function too, so the file and the user's typing
    // obey the same rule.
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

} // namespace varnholt
