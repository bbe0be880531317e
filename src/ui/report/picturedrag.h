// Picking up, moving and dropping a picture on a report page (the key plan's pasted pictures, the
// engineers' certificates): the drag state with its inverting outline, and the helpers both pages
// share to start a drag.
#pragma once

#include "core/common/message.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

namespace varnholt {

class PictureDrag {
public:
    /// What is dragged: the slot it goes to, its file and its size in page units.
    struct Target {
        int slot = -1;
        QString path;
        QSize size;
    };

    bool active() const { return m_active; }
    const Target& target() const { return m_target; }
    /// Where the outline's top-left corner is, page pixels.
    QPoint position() const { return m_position; }

    /// Starts dragging with the outline's top-left corner at `at`.
    void start(QWidget* page, Target target, QPoint at);
    /// Moves the outline (one step of the drag: the old outline off, the new one on).
    void move(QWidget* page, QPoint at);
    /// Ends the drag and removes the outline.
    void end(QWidget* page);

private:
    bool m_active = false;
    Target m_target;
    QPoint m_position;
};

/// Moves the pointer to the centre of the page's window, 100 pixels to the left, and gives where
/// the pointer is then, in page coordinates (where it already was when the platform does not let
/// the program move it).
QPoint pointerForNewPicture(QWidget* page);

/// The size of a picture file in pixels (page units), or nothing when it cannot be read.
std::optional<QSize> pictureFileSize(const QString& path);

/// "画像ファイルを読み込めません。" with the path (caption "Error").
Message unreadablePictureMessage(const QString& path);

} // namespace varnholt
