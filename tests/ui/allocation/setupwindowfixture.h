// Shared helpers of the allocation window tests: a shown set-up window with the scripted seam, and
// short ways to reach its controls.
#pragma once

#include "ui/allocation/allocationsetupwindow.h"
#include "ui/models/texttablemodel.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/testing/scriptedseam.h"
#include "ui/toolkit/testing/uitesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace varnholt::testing {

class SetupWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<AllocationSetupWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        // Leave without the unsaved-changes question.
        window->job().modified = 0;
        window.reset();
    }

    template <class T> T* ctrl(int id) const { return control<T>(window->client(), id); }
    QLineEdit* field(int id) const { return ctrl<QLineEdit>(id); }
    QString cell(int row, int column) const
    {
        return QString::fromStdU16String(window->memberList().cell(row, column));
    }
    int rows() const { return window->memberList().rowCount(); }

    void click(int id) const { QTest::mouseClick(ctrl<QWidget>(id), Qt::LeftButton); }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTableView* view = window->listView();
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    /// Types a member row into the three fields and presses Enter in the quantity field.
    void typeRow(const QString& mark, const QString& length, const QString& quantity) const
    {
        field(3020)->setFocus();
        typeAndEnter(field(3020), mark);
        typeAndEnter(field(3021), length);
        typeAndEnter(field(3022), quantity);
    }
    void expectOnlyMessage(const QString& text, const QString& caption, MessageIcon icon,
        MessageButtons buttons = MessageButtons::Ok)
    {
        ASSERT_EQ(seam.messages.size(), 1) << seam.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(seam.messages[0].text, text);
        EXPECT_EQ(seam.messages[0].caption, caption);
        EXPECT_EQ(seam.messages[0].icon, icon);
        EXPECT_EQ(seam.messages[0].buttons, buttons);
    }

    ScriptedSeam seam;
    std::unique_ptr<AllocationSetupWindow> window;
};

} // namespace varnholt::testing
