// Conversions between report texts and file paths.
#include "core/report/reportpaths.h"

#include "core/records/atomicfile.h"
#include "core/text/utf.h"

#include <exception>
#include <system_error>

namespace varnholt {

std::filesystem::path pathFromText(std::u16string_view text)
{
    const std::string utf8 = toUtf8(text);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::u16string textFromPath(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return fromUtf8(std::string(utf8.begin(), utf8.end()));
}

std::optional<std::string> readRegularFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    try {
        return readWholeFile(path);
    } catch (const std::exception&) {
        return std::nullopt; // a read error the stream reports by throwing
    }
}

} // namespace varnholt
