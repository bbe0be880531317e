// Text records and list sections: the stream reader and the reader over bytes agree, and neither
// overruns on damaged data.
#include "core/records/listrecords.h"
#include "core/records/recordreader.h"
#include "core/records/textrecord.h"
#include "fuzzinput.h"

#include <sstream>

using namespace varnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(fuzz::bytesOf(data, size));
    const std::size_t capacity = size > 0 ? data[0] % 40 : 256;
    {
        std::istringstream in(bytes, std::ios::binary);
        RecordReader reader(bytes);
        for (;;) {
            const std::optional<TextRecord> expected = readTextRecord(in, capacity);
            const std::optional<std::u16string> actual = reader.next(capacity);
            fuzz::require(expected.has_value() == actual.has_value(), "both readers end together");
            if (!actual)
                break;
            fuzz::require(expected->text == *actual, "both readers read the same text");
            fuzz::require(capacity == 0 || actual->size() < capacity, "texts fit their capacity");
        }
    }
    {
        std::istringstream in(bytes, std::ios::binary);
        TextTable table(3);
        readListSection(in, table, 3, u"Start", u"End");
        TextTable whole(1);
        std::istringstream again(bytes, std::ios::binary);
        readListRecords(again, whole, 1);
        TextTable fromBytes(1);
        readListBytes(bytes, fromBytes, 1);
        fuzz::require(whole == fromBytes, "list reading from bytes and from a stream agree");
    }
    return 0;
}
