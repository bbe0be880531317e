// Conversions between report texts and file paths.
#include "core/report/reportpaths.h"

#include "core/records/filereading.h"
#include "core/text/utf.h"

namespace varnholt {

// Report texts are UTF-16, so both directions pass through UTF-8 held as char8_t, which keeps the
// result independent of the platform's narrow encoding.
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
    // The failure reason is dropped; callers learn only that there are no bytes.
    return readOutsideFile(path).bytes;
}

} // namespace varnholt
