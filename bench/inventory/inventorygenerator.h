// A large inventory for the benchmarks: 20,000 stock pieces (every tenth a plate) with 100,000
// parts, five to a piece.
#pragma once

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorystate.h"
#include "core/text/textops.h"

namespace varnholt::bench {

// Replaces both lists of the state with rows computed from the piece index by remainders, without
// random numbers, so the same arguments give the same inventory. Every piece appends one stock row
// and then its parts to the usage list; the parts repeat the management number and job of that
// row, which ties them to their piece. Trims, kerf and the current row are left as they are, so a
// caller that needs them sets them itself.
inline void fillLargeInventory(InventoryState& state, int pieces = 20000, int partsPerPiece = 5)
{
    state.stock.clear();
    state.usage.clear();
    for (int piece = 0; piece < pieces; ++piece) {
        const bool plate = piece % 10 == 9;
        std::vector<std::u16string> row(StockField::Count);
        // Four digits are a minimum width: piece 7 gives BB05j0007-1 and piece 12345 gives
        // BB05j12345-1, so the numbers stay distinct.
        row[StockField::ManagementNumber] = formatString(u"BB05j%04d-1", piece);
        // Days stop at 28, so the date exists in every month; piece 13 gives 2021/2/14.
        row[StockField::OrderDate] = formatString(u"2021/%d/%d", 1 + piece % 12, 1 + piece % 28);
        row[StockField::Grade] = piece % 3 ? u"SS400" : u"SM490A";
        row[StockField::Standard] = piece % 3 ? u"JIS G3101" : u"JIS G3106";
        row[StockField::KindName] = plate ? u"鋼板" : u"H形鋼";
        row[StockField::Size] = plate ? u"914 x 1829" : u"200 x 100 x 5.5 x 8";
        row[StockField::UnitMass] = u"20.9";
        if (!plate) {
            // Thirteen lengths from 6000 to 12000 mm; plates leave both fields empty.
            row[StockField::Length] = formatString(u"%.1lf", 6000.0 + 500 * (piece % 13));
            row[StockField::Remaining] = row[StockField::Length];
        }
        row[StockField::Weight] = u"125.61";
        row[StockField::Orderer] = piece % 2 ? u"佐藤" : u"鈴木";
        row[StockField::Job] = formatString(u"J%d", piece % 400);
        row[StockField::Source] = plate ? u"0 7 1 7.850000 [鋼板] <914 x 1829  (3x6)>"
                                        : u"0 3 1 7.850000 [H形鋼] <200 x 100 x 5.5 x 8>";
        state.stock.appendRow(row);
        for (int part = 0; part < partsPerPiece; ++part) {
            // The default five parts are 500 to 648 mm long, 2870 mm together, which the shortest
            // bar of 6000 mm holds.
            state.usage.appendRow({ row[StockField::ManagementNumber], row[StockField::Job],
                formatString(u"G%d", part), plate ? u"600 x 300" : formatString(u"%d", 500 + 37 * part),
                plate ? u"RECT" : u"10.5", u"", u"" });
        }
    }
}

} // namespace varnholt::bench
