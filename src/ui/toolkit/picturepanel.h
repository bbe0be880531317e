// Picture panels: a child window that shows one of the program's pictures at its natural size
// inside an optional frame and drop shadow, lets the mouse through to the window below, and can be
// told to show another picture (setPicture). The picture window hosts one panel on its own.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

class QPainter;

namespace varnholt {

/// Flags of a panel: the frame kind in the low five bits, plus these.
inline constexpr int kPictureShadow = 0x100;
inline constexpr int kPictureStretch = 0x200;

/// Frame kinds: 1 none (margin 0), 2 etched edge (3), 4 raised button face (4), 8 pressed button
/// face (2), 16 pressed button face with a wide margin (12).
inline constexpr int kFrameNone = 1;
inline constexpr int kFrameEtched = 2;
inline constexpr int kFrameRaised = 4;
inline constexpr int kFramePressed = 8;
inline constexpr int kFramePressedWide = 16;

class PicturePanel : public QWidget {
    Q_OBJECT
public:
    /// A panel for picture `bitmapId`, sized from the picture, the frame margin and the shadow, and
    /// hidden; the caller positions and shows it. With kPictureStretch the panel keeps the size the
    /// caller gives it and the picture is scaled into the frame. A frame kind not in the table
    /// leaves the panel unsized and unframed.
    PicturePanel(QWidget* parent, int bitmapId, int flags);

    int bitmapId() const { return m_bitmapId; }
    int flags() const { return m_flags; }
    QSize bitmapSize() const { return m_bitmapSize; }
    int marginX() const { return m_marginX; }
    int marginY() const { return m_marginY; }
    QRect frameRect() const { return m_frameRect; }
    QRect shadowRect() const { return m_shadowRect; }

    /// Shows another picture; the panel keeps its size (a larger picture is cut at the edges).
    void setPicture(int bitmapId);

    /// The frame margin of a frame kind, or -1 for a kind not in the table.
    static int frameMargin(int kind);

signals:
    /// For pictures 183..191: sent while the panel paints, after the picture, so that the owner can
    /// draw over it (panel coordinates).
    void picturePainted(int bitmapId, QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_bitmapId;
    int m_flags;
    QSize m_bitmapSize;
    int m_marginX = 0;
    int m_marginY = 0;
    QRect m_frameRect;
    QRect m_shadowRect;
    bool m_sized = false;
    QPixmap m_pixmap;
};

/// createPicturePanel of the tables: the same as new PicturePanel(parent, bitmapId, flags).
PicturePanel* createPicturePanel(QWidget* parent, int bitmapId, int flags);

/// What a picture window shows.
struct PictureWindowParameters {
    int bitmapId = 0;
    int flags = kFrameNone;
    int placement = 0; ///< placeWindow mode
    int margin = 0; ///< between the window edge and the panel
    QString title;
};

/// Opens a picture window (not modal; it deletes itself when closed) fitted around its panel.
QDialog* openPictureWindow(QWidget* owner, const PictureWindowParameters& parameters);

} // namespace varnholt
