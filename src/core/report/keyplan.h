// Page No.5: the key plan of the columns, drawn from a grid or pasted from up to four pictures.
#pragma once

#include "core/report/fixedtext.h"
#include "core/report/pagerect.h"
#include "core/report/reportmessage.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace varnholt {

/// Column shape codes of KeyPlan::columnShape.
enum ColumnShape : int {
    ShapeNone = 0,
    ShapeSquare = 1, // □
    ShapeCircle = 2, // 〇
    ShapeH = 3, // Ｈ
    ShapeI = 4, // 工
};

/// The glyphs of the shape codes 0..4, indexed by code (code 0 is an ideographic space).
inline constexpr std::u16string_view kColumnShapeGlyphs = u"　□〇Ｈ工";

/// Valid values of KeyPlan::northAngle; -1 means no arrow.
inline constexpr std::array<int, 5> kNorthAngles = { 0, 90, 180, 270, -1 };

struct KeyPlan {
    static constexpr int kMaxAxes = 20;
    static constexpr int kMaxPictures = 4;
    static constexpr int kMaxShapeCode = 4;

    /// The black frame of the plan area, page units.
    PageRect frame { 40, 50, 530, 760 };
    /// 0 = plan drawn from the grid, 1 = pasted pictures.
    std::int32_t pictureMode = 0;
    /// 0 = "A4 横長" (plan turned a quarter turn counter-clockwise), 1 = "A4 縦長".
    std::int32_t sheetLayout = 0;
    /// Number of X axes and of Y axes, 0..20.
    std::int32_t xCount = 0;
    std::int32_t yCount = 0;
    /// Distance between neighbouring axes, page units, 10..250.
    std::int32_t xPitch = 50;
    std::int32_t yPitch = 30;
    /// Reference point: x 467 for "A4 横長", 100 for "A4 縦長"; y 702.
    std::int32_t originX = 467;
    std::int32_t originY = 702;
    /// Shift of the grid along the plan's X and Y directions, 0..500.
    std::int32_t gridShiftX = 0;
    std::int32_t gridShiftY = 0;
    /// North arrow in degrees counter-clockwise from the plan's X direction (0, 90, 180, 270), or -1.
    std::int32_t northAngle = 90;
    /// Shape code where Y axis y (row, A = 0) meets X axis x (column, 1 = 0).
    std::array<std::array<std::int32_t, kMaxAxes>, kMaxAxes> columnShape {};
    /// Paths of the pasted pictures, filled from the front; an empty path ends the list.
    std::array<FixedText<260>, kMaxPictures> picturePaths;
    /// Where each picture lies on the page.
    std::array<PageRect, kMaxPictures> pictureBoxes {};

    friend bool operator==(const KeyPlan&, const KeyPlan&) = default;
};

/// Pictures in use: the paths before the first empty one.
int keyPlanPictureCount(const KeyPlan& plan);

/// Removes picture `slot`: every later slot moves one place forward (path and box) and the last
/// slot is emptied. A slot outside 0..3 changes nothing.
void removeKeyPlanPicture(KeyPlan& plan, int slot);

/// The slot a newly pasted picture goes to (the first empty path), or -1 when all four are used.
int nextKeyPlanPictureSlot(const KeyPlan& plan);

/// The picture whose box contains the page point, among the pictures in use; with overlapping boxes
/// the last one wins. -1 when none.
int keyPlanPictureAt(const KeyPlan& plan, int x, int y);

/// Ends dragging picture `slot` (of size width x height) at the page point: inside the frame the
/// slot takes the path and the box from the point; outside it the slot is removed. Returns true
/// when the picture was placed. A slot outside 0..3 changes nothing.
bool dropKeyPlanPicture(
    KeyPlan& plan, int slot, std::u16string_view path, int x, int y, int width, int height);

/// "画像ファイルの貼り付けは最大で4枚です。", shown instead of pasting a fifth picture.
ReportMessage tooManyKeyPlanPicturesMessage();

} // namespace varnholt
