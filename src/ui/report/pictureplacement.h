// Placing pictures on a report page by mouse (the key plan's pasted pictures, the engineers'
// certificates): a new picture starts a drag under the pointer, a placed one is picked up and its
// box shows white while it is dragged, a click drops it and a right release or leaving the page
// cancels. The page decides what a drop does to its document.
#pragma once

#include "core/report/pagerect.h"
#include "ui/report/picturedrag.h"

#include <optional>

class QWidget;

namespace varnholt {

class PageCanvas;

class PicturePlacement {
public:
    explicit PicturePlacement(QWidget* page);
    ~PicturePlacement();
    PicturePlacement(const PicturePlacement&) = delete;
    PicturePlacement& operator=(const PicturePlacement&) = delete;

    bool active() const { return m_drag.active(); }
    const PictureDrag& drag() const { return m_drag; }

    /// Starts dragging the picture file `path` into `slot`, the pointer moved to the window's
    /// centre. A file that does not read, or whose path is longer than the report keeps, is
    /// refused with "画像ファイルを読み込めません。"; returns whether the drag started.
    bool startNew(int slot, const QString& path);
    /// Picks up the picture of `slot` placed in `box` from `path`, its outline's corner at `point`.
    void pickUp(int slot, const PageRect& box, const QString& path, QPoint point);
    /// Ends the drag for a drop and gives what was dragged; the page places it and repaints.
    PictureDrag::Target takeForDrop();
    /// Ends the drag, if any, leaving the document as it was; returns whether one was ended.
    bool cancel();
    /// Moves the outline with the pointer during a drag.
    void move(QPoint at);
    /// Whites out the box of the picture picked up.
    void paintBlankBox(PageCanvas& canvas) const;

private:
    QWidget* m_page;
    PictureDrag m_drag;
    /// The box of the picture picked up, shown white while it is dragged.
    std::optional<PageRect> m_blankBox;
};

} // namespace varnholt
