// The column import window.
#include "ui/allocation/columnimportwindow.h"

#include "ui/allocation/setupcontrols.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"

#include <QRadioButton>
#include <algorithm>

namespace varnholt {

using namespace setup;

// Offers the target column as radio buttons and passes its number to the stored callback on each
// click of OK; the import itself is the callback's work, and an empty callback is skipped.
ColumnImportWindow::ColumnImportWindow(QWidget* owner, std::function<void(int column)> import)
    : QDialog(owner)
    , m_import(std::move(import))
{
    setWindowTitle(QStringLiteral("エクセルからのデータ取り込み。"));
    setFixedSize(kImportWidth, kImportHeight);
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int code, QWidget*) {
        if (id == kIdImportOk && code == Notify::Clicked && m_import)
            m_import(chosenColumn());
    });
    createControls(this, importControls(), kIdImportOk);
    if (auto* length = control<QRadioButton>(this, kIdImportLength))
        length->setChecked(true);
    // 150 pixels left of and 100 below the owner's top-left corner.
    if (owner) {
        // Only x is limited: an owner at x = 100 puts the window at 10, not -50.
        const QPoint corner = owner->frameGeometry().topLeft();
        move(std::max(10, corner.x() - 150), corner.y() + 100);
    }
}

int ColumnImportWindow::chosenColumn() const
{
    if (auto* mark = control<QRadioButton>(this, kIdImportMark); mark && mark->isChecked())
        return 0;
    if (auto* quantity = control<QRadioButton>(this, kIdImportQuantity); quantity && quantity->isChecked())
        return 2;
    // Length is the fallback when neither of the other buttons is checked, matching the button
    // preset in the constructor.
    return 1;
}

void ColumnImportWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    paintTopRule(this);
}

} // namespace varnholt
