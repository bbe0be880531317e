// The constant size tables of the catalogue, one function per table (rows in list order).
#pragma once

#include "core/sections/sizerow.h"

#include <span>

namespace varnholt::sectiondata {

std::span<const SizeRow> equalAngleRows();
std::span<const SizeRow> unequalAngleRows();
std::span<const SizeRow> unequalThicknessAngleRows();
std::span<const SizeRow> hSectionRows();
std::span<const SizeRow> iBeamRows();
std::span<const SizeRow> teeRows();
std::span<const SizeRow> channelRows();
std::span<const SizeRow> cShapeRows();
std::span<const SizeRow> lightChannelRows();
std::span<const SizeRow> stk400Rows();
std::span<const SizeRow> sgpRows();
std::span<const SizeRow> stkmWeldedRows();
std::span<const SizeRow> stkmDrawnRows();
std::span<const SizeRow> stpy400Rows();
std::span<const SizeRow> schedulePipeRows();
std::span<const SizeRow> roundBarRows();
std::span<const SizeRow> deformedBarRows();
std::span<const SizeRow> squareBarRows();
std::span<const SizeRow> bcr295Rows();
std::span<const SizeRow> bcp325Rows();
std::span<const SizeRow> stkr400Rows();
std::span<const SizeRow> stkr400MidRows();
std::span<const SizeRow> stkr400RectRows();
std::span<const SizeRow> flatBarRows();
/// The standard plate sizes V, H (mm); 鋼板 offers all five, 縞鋼板 the first three.
std::span<const SizeRow> plateRows();

} // namespace varnholt::sectiondata
