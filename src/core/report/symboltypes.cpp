// The joint-type table of page No.6.
#include "core/report/symboltypes.h"

namespace varnholt {

// Pairs each joint type's display name with its picture id. An array position is the index
// isSymbolType accepts, so reordering rows changes what an index means.
const std::array<SymbolTypeInfo, kSymbolTypeCount> kSymbolTypes = { {
    { u"梁貫通タイプの柱　タイプ1", 171 },
    { u"梁貫通タイプの柱　タイプ2", 202 },
    { u"梁貫通タイプの柱　タイプ3", 203 },
    { u"柱貫通タイプの柱　タイプ1", 204 },
    { u"柱貫通タイプの柱　タイプ2", 205 },
    { u"角形鋼管柱　タイプ1", 206 },
    { u"角形鋼管柱　タイプ2", 207 },
    { u"角形鋼管柱　タイプ3", 208 },
    { u"柱ブレース溶接部 SRC柱", 209 },
    { u"柱ブレース溶接部 BOX柱", 210 },
    { u"トラス梁", 211 },
    { u"H柱", 212 },
    { u"柱ブレース溶接部", 213 },
    { u"梁溶接部", 214 },
    { u"BOX柱の角継手及び大組", 215 },
} };

} // namespace varnholt
