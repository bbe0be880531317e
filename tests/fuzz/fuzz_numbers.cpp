// Number scanning, the number checks and the text helpers, on any text.
#include "core/sections/sectionconversion.h"
#include "core/text/numbers.h"
#include "core/text/textops.h"
#include "fuzzinput.h"

#include <cmath>

using namespace varnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = fuzz::unitsOf(fuzz::bytesOf(data, size));
    int i = 0;
    long long ll = 0;
    unsigned u = 0;
    double d = 0;
    float f = 0;
    std::u16string word;
    char16_t c = 0;
    scanText(text, u"%d %lf %s", &i, &d, &word);
    scanText(text, u"%lld%n %x %g", &ll, &i, &u, &f);
    char16_t three[3] = {};
    scanText(text, u"%c%3c%[0-9.]%*d%i", &c, three, &word, &i);
    scanText(text, u"%f x %f", &d, &d);

    if (const auto length = readPieceLength(text))
        fuzz::require(
            std::isfinite(*length) && *length > 0 && *length <= kMaxLengthMm, "lengths are in range");
    if (const auto quantity = readPieceQuantity(text))
        fuzz::require(*quantity >= 0 && *quantity <= kMaxQuantity, "quantities are in range");
    readInteger(text, LLONG_MIN, LLONG_MAX);
    readReal(text, -1e308, 1e308);

    isNumberText(text);
    std::u16string edited = text;
    removeChars(edited, u" -.");
    std::u16string field;
    nthField(text, u",", size > 0 ? data[0] % 8 : 0, field);
    bracketContent(text, field, u'(');
    fitToCapacity(text, size % 300);

    const ColumnImport cells = splitClipboardColumn(text, size % 2 == 0);
    joinClipboardColumn(cells.rows, size % 3 == 0);
    return 0;
}
