// A small streaming JSON writer for the batch commands: objects, arrays, strings (UTF-8, escaped),
// whole numbers and doubles written so that they read back as the same double.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::cli {

class JsonWriter {
public:
    /// `indent` spaces per level; 0 writes everything on one line.
    explicit JsonWriter(std::ostream& out, int indent = 2);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    /// The name of the next member of the current object.
    void key(std::string_view name);

    void value(std::string_view text); ///< UTF-8 text
    void value(std::u16string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(bool flag);
    void value(std::int64_t number);
    void value(int number) { value(static_cast<std::int64_t>(number)); }
    /// The shortest decimal form that reads back as the same double; null when not finite.
    void value(double number);
    void null();

    /// Ends the document with a line break.
    void finish();

    /// `number` as JSON would write it (exposed for the tests).
    static std::string formatNumber(double number);
    static std::string quote(std::string_view utf8);

private:
    void beforeValue();
    void newline();

    struct Level {
        bool object;
        bool empty;
    };
    std::ostream& m_out;
    int m_indent;
    std::vector<Level> m_levels;
    bool m_afterKey = false;
};

} // namespace varnholt::cli
