// The manual editor's view: millimetres with y upwards on a canvas of pixels with y downwards,
// a scale in millimetres per pixel and an offset in millimetres.
#pragma once

namespace varnholt {

class EditorViewport {
public:
    void setCanvasSize(int width, int height)
    {
        m_width = width;
        m_height = height;
    }
    int width() const { return m_width; }
    int height() const { return m_height; }
    double scale() const { return m_scale; }
    double offsetX() const { return m_offsetX; }
    double offsetY() const { return m_offsetY; }
    void set(double scale, double offsetX, double offsetY);

    /// The first view: the longest stock length `longestMm` fills most of the height.
    void reset(double longestMm);

    int toPixelX(double xMm) const;
    int toPixelY(double yMm) const;
    double toWorldX(int px) const;
    double toWorldY(int py) const;

    /// Moves the point under pixel (px, py) to the centre of the canvas at the scale `newScale`.
    void centreOn(int px, int py, double newScale);
    /// The mouse wheel: away from the user (`in`) zooms in by 1.2, towards the user out by 1.2,
    /// with the point under the cursor moved to the centre.
    void zoom(int px, int py, bool in);

private:
    int m_width = 1;
    int m_height = 1;
    double m_scale = 1;
    double m_offsetX = 0;
    double m_offsetY = 0;
};

} // namespace varnholt
