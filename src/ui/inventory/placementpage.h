// The placement page "NCビューワーで配置" of the plate registration: a rectangle (縦 x 横) or a
// circle or sector (半径, 開始角, 終了角) that the NC viewer places on the plate later.
#pragma once

#include "core/inventory/platecollect.h"

#include <QWidget>

namespace varnholt {

class PlacementPage : public QWidget {
    Q_OBJECT
public:
    explicit PlacementPage(QWidget* parent);
    ~PlacementPage() override;

    PlacementFields fields() const;
    /// Shows a registered part's shape.
    void showPart(const PlacementFields& fields);

private:
    void chooseShape(bool rectangle);
    void onCommand(int id, int code, QWidget* control);
};

} // namespace varnholt
