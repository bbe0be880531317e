// CP932 decoding through the system's converter: iconv on POSIX systems, the code-page API on
// Windows.
#include "core/nc/cp932.h"

#include "core/text/utf.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <cerrno>
#include <iconv.h>
#endif

namespace varnholt {

#if defined(_WIN32)

// Converts CP932 bytes to UTF-8, with one body for each platform. Windows goes through UTF-16,
// with one call to size the text and one to fill it; elsewhere iconv fills a fixed buffer until
// the input is used up.
std::string cp932ToUtf8(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    const int units = MultiByteToWideChar(932, 0, bytes.data(), size, nullptr, 0);
    std::u16string wide(static_cast<std::size_t>(units), u'\0');
    MultiByteToWideChar(932, 0, bytes.data(), size, reinterpret_cast<wchar_t*>(wide.data()), units);
    return toUtf8(wide);
}

#else

std::string cp932ToUtf8(std::string_view bytes)
{
    std::string out;
    iconv_t converter = iconv_open("UTF-8", "CP932");
    // Without a converter ASCII still passes, and each byte from 0x80 up becomes its own U+FFFD.
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        for (char c : bytes)
            out += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : std::string("\xEF\xBF\xBD");
        return out;
    }
    std::string input(bytes);
    char* in = input.data();
    std::size_t inLeft = input.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        // E2BIG just means the buffer is full: its content is already saved, and the next round
        // goes on from the moved input pointer.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // An invalid or cut sequence: one replacement character for its first byte.
            out += "\xEF\xBF\xBD";
            ++in;
            --inLeft;
            // Puts the converter back into its initial state before it resumes at the next byte.
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(converter);
    return out;
}

#endif

} // namespace varnholt
