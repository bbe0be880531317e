// The JIS table.
#include "core/inventory/jistable.h"

namespace varnholt {

// Keeps the steel grades grouped by standard in one fixed table and finds a grade's standard by
// scanning it. The lookup reads the table through the same accessor that callers use for the list,
// so both see the same entries in the same order.
const std::vector<JisStandard>& jisStandards()
{
    // Built on the first call and kept until the program ends, so references to it and the views
    // into its literals stay valid.
    static const std::vector<JisStandard> table = {
        { u"JIS G3136", u"建築構造用圧延鋼材", { u"SN400A", u"SN400B", u"SN400C", u"SN490B", u"SN490C" } },
        { u"JIS G3101", u"一般構造用圧延鋼材", { u"SS400", u"SS490", u"SS540" } },
        { u"JIS G3106", u"溶接構造用圧延鋼材",
            { u"SM400A", u"SM400B", u"SM400C", u"SM490A", u"SM490B", u"SM490C", u"SM490YA", u"SM490YB",
                u"SM520B", u"SM520C" } },
        { u"JIS G3114", u"溶接構造用耐候性熱間圧延鋼材",
            { u"SMA400AW", u"SMA400BW", u"SMA400CW", u"SMA400AP", u"SMA400BP", u"SMA400CP", u"SMA490AW",
                u"SMA490BW", u"SMA490CW", u"SMA490AP", u"SMA490BP", u"SMA490CP" } },
        { u"JIS G3350", u"一般構造用軽量形鋼", { u"SSC400" } },
        { u"JIS G3353", u"一般構造用溶接軽量H形鋼", { u"SWH400", u"SWH400L" } },
        { u"JIS G3475", u"建築構造用炭素鋼管", { u"STKN400W", u"STKN400B", u"STKN490B" } },
        { u"JIS G3444", u"一般構造用炭素鋼管", { u"STK400", u"STK490" } },
        { u"JIS G3466", u"一般構造用角形鋼管", { u"STKR400", u"STKR490" } },
        { u"JIS G5101", u"炭素鋼鋳鋼品", { u"SC480" } },
        { u"JIS G5102", u"溶接構造用鋳鋼品", { u"SCW410", u"SCW480" } },
        { u"JIS G5201", u"溶接構造用遠心力鋳鋼管", { u"SCW410-CF", u"SCW480-CF", u"SCW490-CF" } },
        { u"JIS G3352", u"デッキプレート", { u"SDP1T", u"SDP1TG", u"SDP2", u"SDP2G", u"SDP3" } },
        { u"JIS G3138", u"建築構造用圧延棒鋼", { u"SNR400A", u"SNR400B", u"SNR490B" } },
    };
    return table;
}

std::u16string_view standardOfGrade(std::u16string_view grade)
{
    for (const JisStandard& standard : jisStandards()) {
        for (std::u16string_view member : standard.grades) {
            // The whole text must match: "SCW410-CF" gives JIS G5201 and not the G5102 of
            // "SCW410", while "SN400" without its letter finds nothing.
            if (member == grade)
                return standard.name;
        }
    }
    // An unknown or empty grade ends here.
    return {};
}

} // namespace varnholt
