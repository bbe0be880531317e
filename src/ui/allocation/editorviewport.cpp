// The manual editor's world-to-pixel transform.
#include "ui/allocation/editorviewport.h"

namespace varnholt {

// Converts between millimetres and canvas pixels: adding the offset and dividing by the scale
// gives pixels, and the canvas height flips the y axis. The canvas size must be set before
// fitting, centring or converting y.
void EditorViewport::set(double scale, double offsetX, double offsetY)
{
    m_scale = scale > 0 ? scale : 1;
    m_offsetX = offsetX;
    m_offsetY = offsetY;
}

void EditorViewport::reset(double longestMm)
{
    const double longest = longestMm > 0 ? longestMm : 1000;
    set(1.35 * longest / (m_height > 0 ? m_height : 1), longest / 5, 0.8 * longest / 5);
}

int EditorViewport::toPixelX(double xMm) const
{
    return static_cast<int>((xMm + m_offsetX) / m_scale);
}

int EditorViewport::toPixelY(double yMm) const
{
    return m_height - static_cast<int>((yMm + m_offsetY) / m_scale);
}

double EditorViewport::toWorldX(int px) const
{
    return px * m_scale - m_offsetX;
}

double EditorViewport::toWorldY(int py) const
{
    return (m_height - py) * m_scale - m_offsetY;
}

// The world point is worked out from the old scale and offset before either is overwritten.
// Afterwards that point maps to the middle of the canvas.
void EditorViewport::centreOn(int px, int py, double newScale)
{
    const double worldX = px * m_scale - m_offsetX;
    const double worldY = (m_height - py) * m_scale - m_offsetY;
    m_offsetX = (m_width / 2) * newScale - worldX;
    m_offsetY = (m_height / 2) * newScale - worldY;
    m_scale = newScale;
}

void EditorViewport::zoom(int px, int py, bool in)
{
    centreOn(px, py, in ? m_scale / 1.2 : m_scale * 1.2);
}

} // namespace varnholt
