// "柱のキープラン設定": the axis grid of the key plan (orientation, counts, pitches, offsets, north
// direction) and the column shape of each intersection. Every change shows on page No.5 at once.
#pragma once

#include "core/records/texttable.h"

#include <QDialog>
#include <memory>

namespace varnholt {

class KeyPlanPage;
class PicturePanel;
class TextTableModel;
struct KeyPlan;

class KeyPlanGridWindow : public QDialog {
    Q_OBJECT
public:
    /// Ids of the window's controls.
    enum Id {
        Orientation = 3000,
        Matrix = 3001,
        XLabel = 3002,
        YLabel = 3003,
        PitchLabel = 3004,
        ShiftXLabel = 3005,
        ShiftYLabel = 3006,
        NorthLabel = 3007,
        XCount = 3008,
        YCount = 3009,
        Show = 3010,
        Intersections = 3011,
        ShapeGroup = 3012,
        ShapeNoneRadio = 3013,
        ShapeSquareRadio = 3014,
        ShapeCircleRadio = 3015,
        ShapeHRadio = 3016,
        ShapeIRadio = 3017,
        Apply = 3018,
        ApplyToAll = 3019,
        XPitch = 3020,
        YPitch = 3021,
        ShiftX = 3022,
        ShiftY = 3023,
        North = 3024,
        Ok = 3030,
    };

    explicit KeyPlanGridWindow(KeyPlanPage& page);
    ~KeyPlanGridWindow() override;

    /// The intersection list ("交点", "形状").
    const TextTable& intersections() const { return m_table; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KeyPlan& plan() const;
    void createSpinBoxes();
    void loadFromDocument();
    void fillIntersections(bool withGlyphs);
    void showOrientationPicture();
    void onCommand(int id, int code);
    void orientationChosen();
    void northChosen();
    void afterOrientationOrNorth();
    void showGrid();
    void applyShape();
    int chosenShape() const;
    void pageChanged();

    KeyPlanPage& m_page;
    TextTable m_table { 2 };
    std::unique_ptr<TextTableModel> m_model;
    PicturePanel* m_picture = nullptr;
    /// The counts the intersection list was made for.
    int m_xCount = 0;
    int m_yCount = 0;
};

} // namespace varnholt
