// Column headers, alignments and widths of the inventory's lists.
#include "core/inventory/inventorycolumns.h"

namespace varnholt {

TextTable makeStockList()
{
    TextTable list(StockField::Count);
    // The specs stand in StockField order, because cells are addressed by those constants; moving
    // or inserting one without the same change there puts texts under the wrong header.
    list.setColumnSpecs(
        { { 0, 100, u"管理番号" }, { 0, 90, u"発注日" }, { 0, 70, u"鋼種" }, { 0, 90, u"規格" },
            { 0, 150, u"形鋼" }, { 0, 150, u"サイズ mm" }, { 1, 70, u"厚さ mm" }, { 1, 0, u"単位質量 kg" },
            { 1, 70, u"長さ mm" }, { 1, 70, u"重量 kg" }, { 0, 90, u"鋼番" }, { 0, 90, u"コイルNo." },
            { 0, 80, u"発注者" }, { 0, 100, u"製番" }, { 1, 70, u"残り" }, { 0, 0, u"その他" } });
    return list;
}

TextTable makeUsageList()
{
    TextTable list(UsageField::Count);
    list.setColumnSpecs({ { 0, 100, u"管理番号" }, { 0, 80, u"製番" }, { 0, 80, u"部材名（合番）" },
        { 1, 80, u"長さ" }, { 1, 80, u"重量" }, { 0, 100, u"備考" }, { 0, 100, u"NCファイル" } });
    return list;
}

// Keeps the UsageField positions although this page has its own headers and widths, so a usage
// row's cells fit it index for index.
TextTable makeLinearPartList()
{
    TextTable list(UsageField::Count);
    list.setColumnSpecs({ { 0, 0, u"管理番号" }, { 0, 100, u"製番" }, { 0, 120, u"部材名（合番）" },
        { 0, 80, u"長さ mm" }, { 0, 80, u"重量 kg" }, { 0, 140, u"備考" }, { 0, 0, u"ダミー" } });
    return list;
}

TextTable makePlatePartList()
{
    TextTable list(UsageField::Count);
    // UsageField::Length is headed as a size here and UsageField::Weight as a file kind, because
    // plate parts keep those texts in these two cells.
    list.setColumnSpecs({ { 0, 0, u"管理番号" }, { 0, 100, u"製番" }, { 0, 120, u"部材名（合番）" },
        { 0, 120, u"サイズ (gross)" }, { 0, 0, u"ファイルの種類" }, { 0, 100, u"備考" },
        { 0, 260, u"NCファイル" } });
    return list;
}

} // namespace varnholt
