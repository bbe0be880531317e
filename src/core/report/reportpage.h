// The twelve pages of the inspection report. The number is the tab index, the page number of the
// report file's section headers and the index of the print check boxes.
#pragma once

#include <array>
#include <string_view>

namespace varnholt {

enum ReportPage : int {
    PageCover = 0,
    PageSpecification = 1,
    PageDefectEvaluation = 2,
    PageRejectionTable = 3,
    PageDefectPosition = 4,
    PageKeyPlan = 5,
    PageLocationSymbols = 6,
    PageSummary = 7,
    PageResultsList = 8,
    PageFlawRecords = 9,
    PageDefectDiagrams = 10,
    PageEngineers = 11,
};

inline constexpr int kReportPageCount = 12;

/// Tab captions, indexed by ReportPage.
inline constexpr std::array<std::u16string_view, kReportPageCount> kReportPageCaptions = {
    u"表紙",
    u"1.仕様",
    u"2.欠陥の評価",
    u"3.不合格判定表",
    u"4.欠陥位置",
    u"5.キープラン",
    u"6.検査箇所記号",
    u"7.検査結果",
    u"8.結果一覧表",
    u"9.探傷記録",
    u"10.欠陥図",
    u"11.技術者",
};

} // namespace varnholt
