// Page layout of the printed member list: a heading, then narrow columns of 80 mm, each headed by the
// steel name and the column titles, rows every 5 mm; further lists continue in the same column.
#pragma once

#include "core/allocation/printout/pagelayout.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace varnholt {

/// One member list to print: the steel name of its heading and its rows (mark, length, quantity).
struct MemberListSource {
    std::u16string shapeKind;
    std::vector<std::array<std::u16string, 3>> rows;
};

class MemberListPager {
public:
    /// Supplies the list after the last one printed, or nothing when none is left (or it cannot
    /// be read).
    using LoadNextList = std::function<std::optional<MemberListSource>()>;

    /// `widthMm` and `heightMm` are the printable area; callers check `printableAreaUsable` first.
    MemberListPager(MemberListSource first, LoadNextList loadNext, std::u16string projectName, PrintTime time,
        double widthMm, double heightMm);

    /// Lays out page `pageNumber` (from 1, in order), continuing where the previous page stopped.
    PageLayout page(int pageNumber);

private:
    bool rowAvailable();
    void addColumnHeading(PageLayout& layout, double x0, double y) const;

    MemberListSource m_list;
    std::size_t m_nextRow = 0;
    bool m_finished = false;
    LoadNextList m_loadNext;
    std::u16string m_projectName;
    PrintTime m_time;
    double m_widthMm;
    double m_heightMm;
};

} // namespace varnholt
