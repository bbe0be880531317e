// The control table of the report window.
#include "ui/report/reportwindowcontrols.h"

#include "core/report/reportpage.h"

#include <array>
#include <cstdint>

namespace varnholt::reportwindow {

namespace {

using namespace ctl;

// Holds constant tables for the controls outside the pages and the lookup that pairs bottom
// controls with pages. The accessors hand out spans onto static arrays, so a caller reads the rows
// in place and does not own them. The bottom controls carry the Hidden style from the start;
// bottomControlShown then answers, by id and page, from the masks in kShown. A control added to
// kBottom therefore needs a row in kShown under the same id, or the lookup returns false for it on
// every page.
const std::array<ControlSpec, 2> kHeader = { {
    { 0, cls::Static, QStringLiteral("超音波探傷検査成績書"), NoWrap | VCentre, 20, 14, 180, 22, kIdTitle,
        4 },
    { 0, cls::Static, QString(), SunkenEdge | NoWrap | VCentre, 205, 14, 402, 22, kIdPath, 0 },
} };

// One row below the tab control; the controls of one page never overlap.
const std::array<ControlSpec, 20> kBottom = { {
    { 0, cls::Button, QStringLiteral("テンプレート..."), Hidden, 20, 18, 120, 25, kIdTemplate, 0 },
    { 0, cls::Button, QStringLiteral("キープラン設定..."), Hidden, 20, 18, 130, 25, kIdKeyPlanSetup, 0 },
    { 0, cls::Button, QStringLiteral("参考　部材記号..."), Hidden, 20, 18, 130, 25, kIdMemberSymbols, 0 },
    { 0, cls::Button, QStringLiteral("検査、補修日入力"), Hidden, 20, 18, 130, 25, kIdSummaryInput, 0 },
    { 0, cls::Button, QStringLiteral("ページ"), Hidden | GroupBox, 20, 2, 200, 50, kIdPageGroup, 0 },
    { 0, cls::Button, QStringLiteral("追加"), Hidden, 30, 20, 58, 25, kIdAddPage, 0 },
    { 0, cls::Button, QStringLiteral("削除"), Hidden, 91, 20, 58, 25, kIdDeletePage, 0 },
    { 0, cls::Button, QStringLiteral("コピー"), Hidden, 152, 20, 58, 25, kIdCopyPage, 0 },
    { 0, cls::Button, QStringLiteral("検査位置入力"), Hidden, 230, 18, 100, 25, kIdPositionInput, 0 },
    { 0, cls::Button, QStringLiteral("重複検査"), Hidden, 335, 18, 80, 25, kIdCheckDuplicates, 0 },
    { 0, cls::Button, QStringLiteral("傷の入力"), Hidden, 20, 18, 100, 25, kIdFlawInput, 0 },
    { 0, cls::Button, QStringLiteral("<"), Hidden, 430, 18, 30, 25, kIdPreviousPage, 0 },
    { 0, cls::Button, QStringLiteral(">"), Hidden, 463, 18, 30, 25, kIdNextPage, 0 },
    { 0, cls::Static, QString(), Hidden | NoWrap | VCentre, 500, 20, 107, 22, kIdSubPage, 0 },
    { 0, cls::Button, QStringLiteral("溶接長表示"), Hidden | GroupBox, 20, 2, 200, 50, kIdWeldLengthGroup,
        0 },
    { 0, cls::Button, QStringLiteral("百分率"), Hidden | AutoRadio | Group, 32, 22, 80, 22, kIdPercent, 0 },
    { 0, cls::Button, QStringLiteral("絶対値"), Hidden | AutoRadio, 122, 22, 80, 22, kIdAbsolute, 0 },
    { 0, cls::ComboBox, QString(), Hidden | DropDownList, 20, 19, 260, 200, kIdEngineers, 0 },
    { 0, cls::Button, QStringLiteral("掲載"), Hidden, 290, 18, 60, 25, kIdPlaceEngineer, 0 },
    { 0, cls::Button, QStringLiteral("技術者管理..."), Hidden, 360, 18, 120, 25, kIdManageEngineers, 0 },
} };

// The closing row, id 0 with null text, is part of the array: windowToolTips hands out 14 entries,
// 13 of them with text, so a reader has to stop at the last one or skip it.
const std::array<ToolTipEntry, 14> kTips = { {
    { kIdTemplate, "テンプレートの呼び出し、または現在のページをテンプレートとして保存します。" },
    { kIdKeyPlanSetup, "柱のキープランの設定の仕方をご案内いたします。" },
    { kIdSummaryInput, "入力するセルを直接左クリックでも可。" },
    { kIdAddPage, "最後のページに１ページ追加します。" },
    { kIdDeletePage, "現在開いているページを削除します。" },
    { kIdCopyPage, "既存のページから現在開いているページにコピーします。" },
    { kIdPositionInput, "入力するセルを直接左クリックでも可。" },
    { kIdCheckDuplicates, "部材No.,階,方向,部位と同じ入力が無いかページに渡って検査します。" },
    { kIdPreviousPage, "１ページ前に移動。" },
    { kIdNextPage, "１ページ後に移動。" },
    { kIdEngineers, "掲載する技術者リストです。" },
    { kIdPlaceEngineer, "選択した技術者を貼り付けます。削除の場合は画像を枠外にドロップアウト。" },
    { kIdManageEngineers, "技術者の写真、そのファイル場所等を管理します。" },
    { 0, nullptr },
} };

// Packs page numbers into a mask with bit n set for page n: { 1, 3 } gives 2 | 8 = 10. Numbers
// must lie in 0 .. 31; a repeated one changes nothing.
constexpr std::uint32_t pages(std::initializer_list<int> list)
{
    std::uint32_t bits = 0;
    for (int page : list)
        bits |= 1u << page;
    return bits;
}

struct Shown {
    int id;
    std::uint32_t pages;
};

// Shared by the rows of the previous button, the next button and the sub-page label, so that the
// three appear and vanish together.
constexpr std::uint32_t kSubPaged
    = pages({ PageSummary, PageResultsList, PageFlawRecords, PageDefectDiagrams });

// Rows follow the order of kBottom, one per control. PageResultsList, for example, gets nine
// controls: six rows of its own and the three that use kSubPaged.
const std::array<Shown, 20> kShown = { {
    { kIdTemplate, pages({ PageCover, PageSpecification }) },
    { kIdKeyPlanSetup, pages({ PageKeyPlan }) },
    { kIdMemberSymbols, pages({ PageLocationSymbols }) },
    { kIdSummaryInput, pages({ PageSummary }) },
    { kIdPageGroup, pages({ PageResultsList }) },
    { kIdAddPage, pages({ PageResultsList }) },
    { kIdDeletePage, pages({ PageResultsList }) },
    { kIdCopyPage, pages({ PageResultsList }) },
    { kIdPositionInput, pages({ PageResultsList }) },
    { kIdCheckDuplicates, pages({ PageResultsList }) },
    { kIdFlawInput, pages({ PageFlawRecords }) },
    { kIdPreviousPage, kSubPaged },
    { kIdNextPage, kSubPaged },
    { kIdSubPage, kSubPaged },
    { kIdWeldLengthGroup, pages({ PageDefectDiagrams }) },
    { kIdPercent, pages({ PageDefectDiagrams }) },
    { kIdAbsolute, pages({ PageDefectDiagrams }) },
    { kIdEngineers, pages({ PageEngineers }) },
    { kIdPlaceEngineer, pages({ PageEngineers }) },
    { kIdManageEngineers, pages({ PageEngineers }) },
} };

} // namespace

std::span<const ControlSpec> headerControls()
{
    return kHeader;
}

std::span<const ControlSpec> bottomControls()
{
    return kBottom;
}

std::span<const ToolTipEntry> windowToolTips()
{
    return kTips;
}

bool bottomControlShown(int id, int page)
{
    // Has to come before the shift below, which is undefined for a negative count. A page of -1
    // gets false.
    if (page < 0 || page >= kReportPageCount)
        return false;
    for (const Shown& shown : kShown) {
        // The shift brings the page's bit down to bit 0: mask 10 shifted by 3 gives 1, so true;
        // shifted by 2 it gives 2, whose low bit is 0, so false.
        if (shown.id == id)
            return (shown.pages >> page) & 1u;
    }
    // An id without a row, such as the header's 3000 and 3001, ends here.
    return false;
}

} // namespace varnholt::reportwindow
