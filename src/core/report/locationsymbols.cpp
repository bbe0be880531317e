// The location-symbol table.
#include "core/report/locationsymbols.h"

namespace varnholt {

// Supplies the symbol table as fixed text and shortens joint-type names for the printout. Rows are
// known by position: inserting one before the second head row also means moving
// kAuxiliarySymbolHeadRow and raising the row count. Too few rows would still compile and leave
// empty ones at the end.
const std::array<LocationSymbolRow, kLocationSymbolRowCount> kLocationSymbolRows = { {
    { u"部位記号", u"部位名称", u"表示方法例（補助記号との組合せ）" },
    { u"C", u"柱", u"CU,CL,CWU,CWL" },
    { u"B", u"ブラケットの突合せ継手", u"BU,BW,BL,BU1,BU2,BL1,BL2" },
    { u"F", u"ブラケットのT継手", u"FU,FW,FL" },
    { u"S", u"垂直方向のスチフナまたはリブ", u"SU,SL,S1,S2,S3" },
    { u"R", u"水平方向のスチフナまたはリブ", u"RU,RL,R1,R2,R3" },
    { u"D", u"ダイヤフラムのエレクトロスラグ溶接以外の溶接部", u"D1,D2,D3" },
    { u"E", u"ダイヤフラムのエレクトロスラグ溶接", u"E1,E2,E3" },
    { u"K", u"角継手", u"K1,K2,K3" },
    { u" ", u"スチフナ部の角継手", u"SK1,SK2,SK3" },
    { u"V", u"ブレース  柱側ブレース", u"VCU,VCL" },
    { u" ", u"　　　　　梁側ブレース", u"VGU,VGL" },
    { u" ", u"　　　　　ブレースに対応する垂直方向スチフナ", u"VSU,VSL" },
    { u" ", u"　　　　　ブレースに対応する水平方向スチフナ", u"VRU,VRL" },
    { u"G", u"梁の突合せ継手", u"GU,GW,GL" },
    { u"J", u"柱の突合せ継手  角形鋼管", u"CJ" },
    { u" ", u"　　　　　　　　ボックス柱", u"BJ" },
    { u" ", u"　　　　　　　　H,T,十字柱のフランジ", u"FJ" },
    { u" ", u"　　　　　　　　　　　　　　ウェブ", u"WJ" },
    { u" ", u"　　　　　　　　パイプ柱", u"PJ" },
    { u" ", u"　　　　　　　　遠心力鋳鋼管", u"GJ" },
    { u"SP", u"シャープレイト", u"SP" },
    { u"GP", u"ガセットプレート  一般", u"GPU,GPL,GP1,GP2,GP3" },
    { u" ", u"　　　　　　　　　仕口部のガセット  柱側", u"GUC,GLC" },
    { u" ", u"　　　　　　　　　　　　　　　　　　梁側", u"GUG,GLG" },
    { u"BP", u"ベースプレート", u"BP" },
    { u"補助記号", u"表示方法", u"表示方法例" },
    { u"U,L", u"上下の場合U(上),L(下),3以上の場合は1,2,3", u"RU,RL,R1,R2,R3" },
    { u"1,2,3", u"ただし内ダイヤフラムにはU,Lの記号は用いない", u"D1.D2,D3,E1,E2,E3" },
    { u"1,2", u"同一方向の水平面内に2以上ある場合", u"BU1,BU2" },
    { u"W", u"ウェブ", u"GW,BW,FW" },
} };

std::u16string_view symbolTypeHeading(std::u16string_view name)
{
    // The search text includes the ideographic space, so that space is cut off too. The result is
    // a view into the caller's characters and must not outlive them.
    const std::size_t cut = name.find(u"　タイプ");
    return cut == std::u16string_view::npos ? name : name.substr(0, cut);
}

} // namespace varnholt
