// The inventory window on a temporary program folder with a fixed clock, and the helpers its
// tests share: registering pieces through the catalogue, files on disk, clicks on list rows.
#pragma once

#include "../sections/sectionuitest.h"
#include "core/inventory/inventorycolumns.h"
#include "core/inventory/stockfile.h"
#include "core/records/atomicfile.h"
#include "ui/inventory/inventorycontrols.h"
#include "ui/inventory/inventorywindow.h"
#include "ui/sections/sectionwindow.h"
#include "ui/sections/sectionwindowcontrols.h"
#include "ui/toolkit/testing/scriptedseam.h"
#include "ui/toolkit/testing/uitesting.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTableView>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace varnholt::inventorytest {

namespace fs = std::filesystem;
using namespace sectiontest;

class InventoryUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path()
            / ("varnholt-inventory-ui-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        window = std::make_unique<InventoryWindow>(nullptr, folder);
        window->state().clock = [this] { return now; };
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    void TearDown() override
    {
        window->state().changed = false;
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fs::remove_all(folder);
    }

    QWidget* client() const { return window->stockView()->parentWidget(); }
    QWidget* field(int id) const { return findControl(client(), id); }
    QString text(int id) const { return controlText(client(), id); }
    void click(int id) { QTest::mouseClick(field(id), Qt::LeftButton); }
    const TextTable& stock() const { return window->state().stock; }
    const TextTable& usage() const { return window->state().usage; }

    /// Opens the catalogue and registers `quantity` pieces of H形鋼 200 x 100 (6 m).
    void registerBeams(int quantity = 1, const QString& kind = QStringLiteral("H形鋼"))
    {
        if (!window->catalogue())
            click(inventory::Id::Catalogue);
        SectionWindow* catalogue = window->catalogue();
        ASSERT_NE(catalogue, nullptr);
        if (catalogue->currentKind() < 0 || controlText(catalogue, SectionId::KindList) != kind)
            chooseText(control<QComboBox>(catalogue, SectionId::KindList), kind);
        typeInto(control<QLineEdit>(catalogue, SectionId::Quantity), QString::number(quantity));
        click(inventory::Id::Register);
    }

    /// Clicks row `row` of the stock list (cell of column 1).
    void clickRow(int row)
    {
        QTableView* view = window->stockView();
        const QRect cell = view->visualRect(view->model()->index(row, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }

    /// Toggles the check box of `row` with the keyboard, as the space bar does.
    void toggleMark(int row)
    {
        QTableView* view = window->stockView();
        clickRow(row);
        view->setCurrentIndex(view->model()->index(row, 0));
        QTest::keyClick(view, Qt::Key_Space);
    }

    std::string bytes() const { return stockFileContent(stock(), usage()); }

    ScriptedSeam seam;
    fs::path folder;
    LocalTime now { 2021, 1, 5, 9, 7, 3 };
    std::unique_ptr<InventoryWindow> window;
};

} // namespace varnholt::inventorytest
