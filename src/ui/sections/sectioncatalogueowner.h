// What the catalogue window needs from a window that opens it modeless as its input form (the
// steel inventory): the owner's window, its current stock row, and the calls back when an item is
// to be filed and when the catalogue closes.
#pragma once

#include <QStringList>

class QWidget;

namespace varnholt {

class SectionWindow;
struct SectionItem;

/// Columns of a stock row that the catalogue reads when it fills itself from the row.
namespace StockColumn {
inline constexpr int KindName = 4; ///< "形鋼"
inline constexpr int ThicknessMm = 6; ///< "厚さ mm"
inline constexpr int LengthMm = 8; ///< "長さ mm"
inline constexpr int SourceRecord = 15; ///< "その他": "%d %d %d %lf [%s] <%s>"
inline constexpr int Count = 16;
} // namespace StockColumn

class SectionCatalogueOwner {
public:
    virtual ~SectionCatalogueOwner() = default;

    /// The owner's window: the catalogue is its child window, and only calls that name this
    /// window as their sender are served.
    virtual QWidget* ownerWindow() = 0;

    /// The texts of the current stock row (16 columns), or an empty list when no row is current.
    virtual QStringList currentStockRow() const = 0;

    /// The catalogue has opened: the owner keeps it to reach it later.
    virtual void catalogueOpened(SectionWindow* catalogue) = 0;

    /// The item to register or overwrite a stock row with; called synchronously from
    /// SectionWindow::requestSection, the owner files it before the call returns.
    virtual void sectionData(const SectionItem& item, SectionWindow* catalogue) = 0;

    /// The catalogue is closing; the owner forgets it (the window deletes itself afterwards).
    virtual void childDone(SectionWindow* catalogue) = 0;
};

} // namespace varnholt
