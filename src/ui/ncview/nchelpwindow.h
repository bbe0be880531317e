// The viewer's help "マウススの動作": what the mouse does on the drawing.
#pragma once

#include <QDialog>

namespace varnholt {

class NcHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit NcHelpWindow(QWidget* owner);
};

} // namespace varnholt
