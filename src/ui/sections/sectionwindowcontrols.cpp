// The control table of the catalogue window: kind and size on top, the drawing on the left, the
// density, section figures and length in the middle, the weights on the right.

#include "ui/sections/sectionwindowcontrols.h"

#include <vector>

namespace varnholt {

namespace {

// Lays out the catalogue window as data: each row gives a control's class, caption, style,
// position and id, and a second table pairs ids with help texts. The two layouts share one table,
// so the plate controls sit on the same spots as the section controls they replace and start
// hidden. The rows are built on the first request and kept for the life of the program; callers
// get a view of them, not a copy.
constexpr int kFont = 9; // ＭＳ ゴシック 13

std::vector<ControlSpec> buildTable()
{
    using namespace SectionId;
    // Labels are 22 high against 24 for edits, and both centre or align through the flags added
    // here; the style argument only adds to them.
    const auto label = [](int id, const char* text, int x, int y, int w, std::uint32_t style = 0) {
        return ControlSpec { 0, cls::Static, QString::fromUtf8(text), style | ctl::NoWrap | ctl::VCentre, x,
            y, w, 22, id, kFont };
    };
    const auto edit = [](int id, const char* className, int x, int y, int w, std::uint32_t style = 0) {
        return ControlSpec { 0, className, QString(), style | ctl::Right, x, y, w, 24, id, kFont };
    };
    // The height passed here is that of the opened list. Rows are 36 apart, so a value such as 260
    // cannot be the closed field.
    const auto list = [](int id, int x, int y, int w, int listHeight, std::uint32_t style = 0) {
        return ControlSpec { 0, cls::ComboBox, QString(), style | ctl::DropDownList, x, y, w, listHeight, id,
            kFont };
    };
    // Row order is also tab order, so moving a row changes keyboard travel. Thickness shares x
    // 440, y 86 with the area field, and the plate height field shares 440, 158 with the length
    // list: show one of a pair only with the other hidden.
    return {
        label(KindLabel, "形鋼", 20, 16, 40),
        list(KindList, 64, 16, 270, 420),
        label(SizeCaption, "サイズ", 350, 16, 190),
        list(SizeList, 545, 16, 210, 420),
        label(Hint, "設定するのは　サイズ、　長さ、　数量。", 20, 50, 310),
        label(Note, "", 80, 218, 250, ctl::Hidden),
        label(DensityLabel, "比重 g/c㎥", 342, 50, 96),
        edit(Density, cls::EditHalf, 440, 50, 64),
        list(DensityList, 512, 50, 170, 260),
        label(AreaLabel, "断面積 c㎡", 342, 86, 96),
        edit(Area, cls::Edit, 440, 86, 100),
        label(PerimeterLabel, "周長 mm", 555, 86, 60),
        edit(Perimeter, cls::Edit, 620, 86, 100),
        label(UnitMassLabel, "単位質量 kg/m", 342, 122, 96),
        label(PlateUnitMassLabel, "単位質量 kg/㎡", 342, 122, 96, ctl::Hidden),
        edit(UnitMass, cls::Edit, 440, 122, 100),
        label(LengthLabel, "長さ m", 342, 158, 96),
        list(LengthList, 440, 158, 100, 260),
        label(FreeLengthLabel, "単位 mm", 555, 158, 60, ctl::Hidden),
        edit(FreeLength, cls::EditHalfCr, 620, 158, 100, ctl::Disabled),
        label(ThicknessLabel, "厚さ mm", 342, 86, 96, ctl::Hidden),
        list(ThicknessList, 440, 86, 100, 300, ctl::Hidden),
        label(PlateSizeLabel, "縦 x 横 mm", 342, 158, 96, ctl::Hidden),
        edit(PlateV, cls::EditHalfCr, 440, 158, 72, ctl::Hidden),
        label(PlateSizeCross, "x", 516, 158, 12, ctl::Hidden | ctl::Centre),
        edit(PlateH, cls::EditHalfCr, 532, 158, 72, ctl::Hidden),
        ControlSpec { 0, cls::Button, QString::fromUtf8("側面も含める"), ctl::AutoCheckBox | ctl::Hidden, 440,
            194, 140, 22, IncludeSides, kFont },
        label(SingleWeightLabel, "単品重量 kg", 735, 86, 80),
        edit(SingleWeight, cls::Edit, 815, 86, 100),
        label(QuantityLabel, "数量", 735, 122, 80),
        edit(Quantity, cls::EditHalf, 815, 122, 100),
        label(TotalWeightLabel, "総重量 kg", 735, 158, 80),
        edit(TotalWeight, cls::Edit, 815, 158, 100),
        label(PaintAreaLabel, "塗装面積 ㎡", 735, 194, 80),
        edit(PaintArea, cls::Edit, 815, 194, 100),
    };
}

// The last row, id 0 with a null text, closes the table.
constexpr ToolTipEntry kToolTips[] = {
    { SectionId::KindList, "形鋼の種類です。最初に選択しなければなりません。" },
    { SectionId::SizeList, "選択した形鋼のサイズ一覧。" },
    { SectionId::Density, "下の比重リストを選択するか、直接数値を入力してください。" },
    { SectionId::DensityList, "比重リストです。一覧に無い場合は上の比重に直接数値を入力してください。" },
    { SectionId::LengthList,
        "定尺サイズの長さです。注！単位は m です。自由設定の場合は右の枠にミリで入力してください。" },
    { SectionId::FreeLength, "注！単位は mm です。自由設定の場合はミリで入力してください。" },
    { SectionId::IncludeSides, "鋼板の4側面も含める場合はチェックを入れてください。" },
    { SectionId::Quantity, "数量は必須項目です。" },
    { SectionId::TotalWeight, "単品重量 x 数量 = 総重量" },
    { 0, nullptr },
};

} // namespace

std::span<const ControlSpec> sectionWindowControls()
{
    // A function-local static, so the span stays valid after return and the QString captions are
    // built only once.
    static const std::vector<ControlSpec> table = buildTable();
    return table;
}

std::span<const ToolTipEntry> sectionWindowToolTips()
{
    // The span covers the whole array, closing row included: ten entries for nine tips.
    return kToolTips;
}

} // namespace varnholt
