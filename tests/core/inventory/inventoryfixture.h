// A small inventory for the rule tests: a 6000 mm H-beam with 製番 J1 (unit mass 21.3), a second
// H-beam without 製番, and a plate, with the usage window's trims 10, 2 and 10.
#pragma once

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorystate.h"
#include "core/inventory/stockfile.h"
#include "core/sections/sectionitem.h"

#include <string>
#include <vector>

namespace varnholt::inventorytest {

inline std::vector<std::u16string> stockRow(std::u16string number, std::u16string kind, std::u16string length,
    std::u16string job, std::u16string source)
{
    std::vector<std::u16string> row(StockField::Count);
    row[StockField::ManagementNumber] = std::move(number);
    row[StockField::OrderDate] = u"2021/1/5";
    row[StockField::Grade] = u"SS400";
    row[StockField::KindName] = std::move(kind);
    row[StockField::UnitMass] = u"21.3";
    row[StockField::Length] = length;
    row[StockField::Remaining] = std::move(length);
    row[StockField::Weight] = u"127.80";
    row[StockField::Job] = std::move(job);
    row[StockField::Source] = std::move(source);
    return row;
}

/// Rows 0 "H1-1" (6000.0, 製番 J1), 1 "H2-1" (6000.0, no 製番), 2 "P1-1" (plate).
inline void fillInventory(InventoryState& state)
{
    state.stock.appendRow(
        stockRow(u"H1-1", u"H形鋼", u"6000.0", u"J1", u"0 3 1 7.850000 [H形鋼] <200 x 100 x 5.5 x 8>"));
    state.stock.appendRow(
        stockRow(u"H2-1", u"H形鋼", u"6000.0", u"", u"0 3 1 7.850000 [H形鋼] <200 x 100 x 5.5 x 8>"));
    auto plate = stockRow(u"P1-1", u"鋼板", u"", u"J2", u"0 7 1 7.850000 [鋼板] <914 x 1829  (3x6)>");
    plate[StockField::Size] = u"914 x 1829";
    plate[StockField::Thickness] = u"4.5";
    state.stock.appendRow(plate);
    state.headTrim = 10;
    state.kerf = 2;
    state.tailTrim = 10;
    state.clock = [] { return LocalTime { 2021, 1, 5, 9, 7, 3 }; };
}

inline std::string fileBytes(const InventoryState& state)
{
    return stockFileContent(state.stock, state.usage);
}

/// An H-beam item of the catalogue, 6 m, quantity `quantity`.
inline SectionItem hBeam(int quantity)
{
    SectionItem item;
    item.kindCode = 3;
    item.setKindName(u"H形鋼");
    item.setSizeLabel(u"200 x 100 x 5.5 x 8");
    item.density = 7.85;
    item.unitMass = 20.9;
    item.length = 6.0;
    item.singleWeight = 125.61;
    item.quantity = quantity;
    return item;
}

} // namespace varnholt::inventorytest
