// The manual editor's view: zoom around the cursor, Ctrl-click centring and the reset; and the
// display settings that choose the guide lines.
#include "core/allocation/allocationjob.h"
#include "core/allocation/planedits.h"
#include "ui/allocation/displaysettingswindow.h"
#include "ui/allocation/manualeditor.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/testing/scriptedseam.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace varnholt;

namespace {

void oneBar(AllocationJob& job)
{
    job.candidates[0] = 8000;
    job.candidates[1] = 6000;
    job.selected = 0;
    job.kerf = 2;
    job.pieces.resize(1);
    job.pieces[0].length = 2000;
    job.pieces[0].mark = u"A";
    placePiece(job, appendBar(job, 8000), job.pieces[0]);
    job.pieceCount = 1;
}

void wheelAt(QWidget* widget, QPoint at, int delta)
{
    QWheelEvent event(QPointF(at), widget->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// A click on the box itself, as a user ticks it.
void tick(QWidget* window, int id)
{
    QTest::mouseClick(control<QCheckBox>(window, id), Qt::LeftButton, {}, QPoint(8, 10));
}

std::vector<double> guides(const AllocationJob& job)
{
    std::vector<double> lengths;
    for (double g : job.guideLengths) {
        if (g <= 0)
            break;
        lengths.push_back(g);
    }
    return lengths;
}

} // namespace

TEST(ManualEditor, WheelZoomsAroundTheCursorAndCtrlClickCentres)
{
    AllocationJob job;
    oneBar(job);
    ManualEditor editor(job, nullptr);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    const EditorViewport& view = editor.viewport();
    Canvas* canvas = editor.canvas();
    const int w = canvas->width();
    const int h = canvas->height();
    const double start = view.scale();
    EXPECT_NEAR(start, 1.35 * 8000 / h, 1e-9);
    EXPECT_NEAR(view.offsetX(), 8000 / 5.0, 1e-9);
    EXPECT_NEAR(view.offsetY(), 0.8 * 8000 / 5, 1e-9);

    // Wheel away from the user: closer by 1.2, and the point under the cursor comes to the centre.
    const QPoint at(w / 4, h / 3);
    const double x = view.toWorldX(at.x());
    const double y = view.toWorldY(at.y());
    wheelAt(canvas, at, 120);
    EXPECT_NEAR(view.scale(), start / 1.2, 1e-12);
    EXPECT_NEAR(view.toWorldX(w / 2), x, 1e-9);
    EXPECT_NEAR(view.toWorldY(h / 2), y, 1e-9);
    EXPECT_DOUBLE_EQ(job.viewScale, view.scale());
    wheelAt(canvas, QPoint(w / 2, h / 2), -120);
    EXPECT_NEAR(view.scale(), start, 1e-12);

    // Ctrl-click: the clicked point comes to the centre at the same scale, and nothing is taken.
    const QPoint bar(view.toPixelX(ManualEditor::barLeft(1) + 200), view.toPixelY(1000));
    const double barX = view.toWorldX(bar.x());
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier, bar);
    EXPECT_NEAR(view.scale(), start, 1e-12);
    EXPECT_NEAR(view.toWorldX(w / 2), barX, 1e-9);
    EXPECT_EQ(job.dragging, 0);
    EXPECT_EQ(job.pieces[0].placed, 1);

    QTest::mouseClick(control<QPushButton>(&editor, 3001), Qt::LeftButton);
    EXPECT_NEAR(view.scale(), start, 1e-12);
    EXPECT_NEAR(view.offsetX(), 8000 / 5.0, 1e-9);

    // A bar longer than every candidate: the reset view is scaled to hold it whole.
    appendBar(job, 13000);
    QTest::mouseClick(control<QPushButton>(&editor, 3001), Qt::LeftButton);
    EXPECT_NEAR(view.scale(), 1.35 * 13000 / h, 1e-9);
    EXPECT_GE(view.toPixelY(13000), 0) << "the top of the 13 m bar is on the canvas";
}

TEST(DisplaySettings, GuideLinesFromTheBoxesOrFromTheRememberedFreeText)
{
    ScriptedSeam seam;
    AllocationJob job;
    oneBar(job);
    ManualEditor editor(job, nullptr);
    EXPECT_EQ(guides(job), (std::vector<double> { 8000, 6000 })) << "the candidates at first";
    {
        DisplaySettingsWindow settings(job, &editor);
        settings.show();
        EXPECT_EQ(settings.windowTitle(), QStringLiteral("表示設定"));
        // Boxes 13, 12, ... 3.66 from id 3011: 8 is 3016, 6 is 3018.
        for (int id = 3011; id <= 3023; ++id)
            EXPECT_EQ(control<QCheckBox>(&settings, id)->isChecked(), id == 3016 || id == 3018) << id;
        EXPECT_FALSE(control<QCheckBox>(&settings, 3005)->isChecked());
        EXPECT_FALSE(findControl(&settings, 3006)->isEnabled());

        tick(&settings, 3023); // 3.66
        tick(&settings, 3011); // 13
        tick(&settings, 3018); // 6 off
        QTest::mouseClick(control<QPushButton>(&settings, 3010), Qt::LeftButton);
        EXPECT_EQ(guides(job), (std::vector<double> { 13000, 8000, 3660 })) << "longest first";

        tick(&settings, 3005);
        EXPECT_FALSE(findControl(&settings, 3011)->isEnabled());
        EXPECT_TRUE(findControl(&settings, 3006)->isEnabled());
        QTest::keyClicks(control<QLineEdit>(&settings, 3006), "7.5,10.5");
        QTest::mouseClick(control<QPushButton>(&settings, 3010), Qt::LeftButton);
        EXPECT_EQ(guides(job), (std::vector<double> { 7500, 10500 }));
        EXPECT_TRUE(settings.isVisible()) << "OK leaves the window open";
    }
    {
        // The free text is remembered for the next window, which opens on it.
        DisplaySettingsWindow settings(job, &editor);
        EXPECT_EQ(controlText(&settings, 3006), QStringLiteral("7.5,10.5"));
        EXPECT_TRUE(control<QCheckBox>(&settings, 3005)->isChecked());
        EXPECT_FALSE(findControl(&settings, 3016)->isEnabled());

        setControlText(&settings, 3006, QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15"));
        QTest::mouseClick(control<QPushButton>(&settings, 3010), Qt::LeftButton);
        ASSERT_EQ(seam.messages.size(), 1);
        EXPECT_EQ(seam.messages[0].text, QStringLiteral("最大 14 です。"));
        EXPECT_EQ(seam.messages[0].caption, QStringLiteral("ERROR"));
        EXPECT_EQ(seam.messages[0].icon, MessageIcon::Information);
        EXPECT_TRUE(guides(job).empty());

        // Back to the boxes: the remembered text is forgotten.
        tick(&settings, 3005);
        QTest::mouseClick(control<QPushButton>(&settings, 3010), Qt::LeftButton);
    }
    DisplaySettingsWindow settings(job, &editor);
    EXPECT_TRUE(controlText(&settings, 3006).isEmpty());
    EXPECT_FALSE(control<QCheckBox>(&settings, 3005)->isChecked());
}
