// Member-list page layout.
#include "core/allocation/printout/memberlistpager.h"

#include "core/text/textops.h"

namespace varnholt {

namespace {
constexpr double kColumnWidthMm = 80.0;
constexpr double kColumnTopMm = 30.0;
constexpr double kRowStepMm = 5.0;
constexpr double kFirstRowMm = 10.0; // from a column heading down to its first row
} // namespace

MemberListPager::MemberListPager(MemberListSource first, LoadNextList loadNext, std::u16string projectName,
    PrintTime time, double widthMm, double heightMm)
    : m_list(std::move(first))
    , m_loadNext(std::move(loadNext))
    , m_projectName(std::move(projectName))
    , m_time(time)
    , m_widthMm(widthMm)
    , m_heightMm(heightMm)
{
}

// True when a row is left to print, loading the following lists as needed.
bool MemberListPager::rowAvailable()
{
    while (!m_finished && m_nextRow >= m_list.rows.size()) {
        std::optional<MemberListSource> next = m_loadNext ? m_loadNext() : std::nullopt;
        if (!next) {
            m_finished = true;
            break;
        }
        m_list = std::move(*next);
        m_nextRow = 0;
    }
    return !m_finished;
}

void MemberListPager::addColumnHeading(PageLayout& layout, double x0, double y) const
{
    layout.addText(PrintFont::Small, x0 + 30, y, m_list.shapeKind);
    layout.addText(PrintFont::Small, x0 + 20, y + 5, u"部材マーク");
    layout.addText(PrintFont::Small, x0 + 50, y + 5, u"長さ");
    layout.addText(PrintFont::Small, x0 + 70, y + 5, u"数量");
}

PageLayout MemberListPager::page(int pageNumber)
{
    PageLayout layout;
    layout.addText(PrintFont::Small, 0, 0, formatString(u"Page - %d", pageNumber));
    layout.addText(PrintFont::Title, 50, 8, u"部材リスト");
    layout.addText(PrintFont::Small, 170, 15, printTimeText(m_time));
    layout.addText(PrintFont::Large, 30, 20, m_projectName);

    const double lastRowLimit = m_heightMm - 10;
    for (int column = 0; column * kColumnWidthMm < m_widthMm - kColumnWidthMm; ++column) {
        const double x0 = column * kColumnWidthMm;
        double y = kColumnTopMm;
        if (!rowAvailable())
            break;
        addColumnHeading(layout, x0, y);
        y += kFirstRowMm;
        while (y < lastRowLimit) {
            if (m_nextRow >= m_list.rows.size()) {
                if (!rowAvailable())
                    break;
                // A further list starts in the same column, 5 mm below the last row, unless its
                // heading and first row no longer fit; then it starts at the top of the next column.
                y += kRowStepMm;
                if (y + kFirstRowMm >= lastRowLimit)
                    break;
                addColumnHeading(layout, x0, y);
                y += kFirstRowMm;
                continue;
            }
            const auto& row = m_list.rows[m_nextRow++];
            layout.addText(PrintFont::Small, x0 + 20, y, row[0]);
            layout.addText(PrintFont::Small, x0 + 50, y, row[1]);
            layout.addText(PrintFont::Small, x0 + 70, y, row[2]);
            y += kRowStepMm;
        }
        if (m_finished)
            break;
    }
    layout.morePages = rowAvailable();
    return layout;
}

} // namespace varnholt
