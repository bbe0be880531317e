// The application shell: main window, backdrop cycle, tools, about box, splash and exit report.
#include "core/common/heapbalance.h"
#include "ui/shell/aboutbox.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/splash.h"
#include "ui/shell/startup.h"
#include "ui/shell/toolwindows.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/picturepanel.h"
#include "ui/toolkit/testing/scriptedseam.h"
#include "ui/toolkit/testing/uitesting.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// Drives the application shell through its real widgets: a ScriptedSeam records messages and
// opened web addresses, and callbacks given to onNextModal act on modal windows while the opening
// call is still blocked. Such a callback must therefore be registered before the call that opens
// the window. The splash durations are static state shared by the whole process, so the fixture
// sets them to zero before each test and puts 5000 and 4500 ms back afterwards. Most main window
// tests replace the tool runner to look at the window from inside a command, while the toolbox
// test runs the complete start and exit sequence.
class Shell : public ::testing::Test {
protected:
    void SetUp() override { Splash::setDurations(0, 0); }
    void TearDown() override { Splash::setDurations(5000, 4500); }
};

// Taken inside the tool runner, because the main window is already restored by the time runCommand
// returns.
struct ToolRun {
    int command;
    bool mainMinimised;
    int backdrop;
};

TEST_F(Shell, MainWindowHasItsTitleSizeMenuAndFirstBackdrop)
{
    MainWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tamsel　Varnholt Ver1.0"));
    EXPECT_EQ(window.size(), QSize(880, 440));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    QStringList menu;
    for (QAction* action : window.menuBar()->actions())
        menu << action->text();
    EXPECT_EQ(menu,
        (QStringList { QStringLiteral("ファイル(&F)"), QStringLiteral("形鋼データ(&D)"),
            QStringLiteral("定尺サイズの割り付け(&A)"), QStringLiteral("超音波探傷検査(&U)"),
            QStringLiteral("在庫管理(&S)"), QStringLiteral("ヘルプ(&H)") }));
    EXPECT_EQ(window.menuBar()->actions().first()->menu()->actions().first()->text(),
        QStringLiteral("アプリケーションの終了(&X)"));
    EXPECT_EQ(window.menuBar()->actions().last()->menu()->actions().first()->text(),
        QStringLiteral("ご案内(&I)..."));
    EXPECT_EQ(window.backdropId(), 218);
    EXPECT_EQ(window.backdrop()->size(), QSize(766, 287));
    EXPECT_EQ(window.backdrop()->pos(), QPoint(50, 50));
}

// Each command moves the backdrop one step and the cycle wraps after three pictures: 218, 219,
// 220, then 218 again, so the fourth command ends on 219.
TEST_F(Shell, ToolsRunWithTheMainWindowMinimisedAndTheBackdropCycles)
{
    // Must exist before the inventory command runs, since that command's notice is recorded here.
    ScriptedSeam seam;
    MainWindow window;
    window.show();
    std::vector<ToolRun> runs;
    window.setToolRunner([&](int command, QWidget*) {
        runs.push_back({ command, window.isMinimized(), window.backdropId() });
    });
    window.runCommand(Command::Allocation);
    EXPECT_EQ(window.backdropId(), 219);
    window.runCommand(Command::Sections);
    EXPECT_EQ(window.backdropId(), 220);
    window.runCommand(Command::Report);
    EXPECT_EQ(window.backdropId(), 218);
    EXPECT_EQ(window.backdrop()->bitmapId(), 218);
    window.runCommand(Command::Inventory);
    EXPECT_EQ(window.backdropId(), 219);
    // A fatal check, because the indexed reads below need all four entries.
    ASSERT_EQ(runs.size(), 4u);
    for (const ToolRun& run : runs)
        EXPECT_TRUE(run.mainMinimised) << run.command;
    EXPECT_EQ(runs[0].command, 106);
    EXPECT_EQ(runs[1].command, 181);
    EXPECT_EQ(runs[2].command, 159);
    EXPECT_EQ(runs[3].command, 119);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(window.backdrop()->size(), QSize(766, 287));

    // Only the inventory has its notice, before the tool opens.
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text,
        QStringLiteral("在庫管理は只今開発中です。\r\n完動はしませんが概略は見れます。"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Warning"));
    EXPECT_EQ(seam.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(seam.messages[0].buttons, MessageButtons::Ok);
}

// The tool window minimised while the main window waits minimised: restoring the main window
// (from the task bar) must bring the tool back, or the main window stays blocked by a window
// nobody can see.
TEST_F(Shell, RestoringTheMainWindowBringsBackAMinimisedTool)
{
    MainWindow window;
    window.show();
    bool toolMinimised = false, toolRestored = false, toolActive = false;
    // The runner opens a real modal dialog, so the main window is blocked just as it is by a tool.
    window.setToolRunner([&](int, QWidget*) {
        QDialog tool;
        tool.setWindowTitle(QStringLiteral("tool"));
        // Runs nested inside exec() below. Everything about the tool has to be observed here, as
        // the dialog is destroyed when the runner returns.
        varnholt::testing::onNextModal([&](QWidget* shown) {
            shown->showMinimized();
            toolMinimised = shown->isMinimized();
            window.showNormal(); // what the task bar does
            // Lets the pending window state events be delivered before the tool's own state is
            // read.
            QApplication::processEvents();
            toolRestored = !shown->isMinimized() && shown->isVisible();
            // Visible is not enough: the tool must also take the activation, as it is the window
            // that accepts input. The wait spins the event loop until that happens or its timeout
            // expires.
            toolActive = QTest::qWaitForWindowActive(shown);
            // Back in view, the tool closes with its close box as usual.
            shown->close();
        });
        tool.exec();
    });
    window.runCommand(Command::Sections);
    // Guards the next check: a tool that had never been minimised would also count as restored.
    EXPECT_TRUE(toolMinimised);
    EXPECT_TRUE(toolRestored);
    EXPECT_TRUE(toolActive);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(window.backdropId(), 219);
}

TEST_F(Shell, MenuAndAcceleratorsOpenTheirCommands)
{
    ScriptedSeam seam;
    MainWindow window;
    std::vector<int> commands;
    window.setToolRunner([&](int command, QWidget*) { commands.push_back(command); });
    window.show();
    window.activateWindow();
    // Qt matches window shortcuts only in the active window, so a key sent earlier would be lost
    // and the test would fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(commands, std::vector<int> { 106 });
    // The command has just minimised and restored the window, so activation is requested again
    // before the next key.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Alt+? and Alt+/ open the about box.
    int aboutBoxes = 0;
    // The question mark carries Shift as well, as on keyboards where it shares a key with the
    // slash.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[]
        = { { Qt::Key_Slash, Qt::AltModifier }, { Qt::Key_Question, Qt::AltModifier | Qt::ShiftModifier } };
    for (auto [key, modifiers] : keys) {
        // Registered anew for each key. Closing the box is what lets the key click return, and the
        // cast keeps a different modal window from being counted.
        varnholt::testing::onNextModal([&](QWidget* box) {
            if (qobject_cast<AboutBox*>(box))
                ++aboutBoxes;
            box->close();
        });
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, key, modifiers);
    }
    EXPECT_EQ(aboutBoxes, 2);

    // A menu-bar command item clicked with the mouse.
    QAction* sections = window.menuBar()->actions().at(1);
    // actionGeometry is in menu bar coordinates, the same ones mouseClick expects for its
    // position.
    QTest::mouseClick(
        window.menuBar(), Qt::LeftButton, {}, window.menuBar()->actionGeometry(sections).center());
    // Comparing the complete list also proves that the two about box keys started no tool.
    EXPECT_EQ(commands, (std::vector<int> { 106, 181 }));
}

TEST_F(Shell, AboutBoxShowsContactsAndOpensTheWebSite)
{
    ScriptedSeam seam;
    AboutBox box(nullptr);
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("バージョン情報 Varnholt"));
    EXPECT_EQ(box.size(), QSize(450, 220));
    EXPECT_EQ(controlText(&box, AboutBox::VersionId), QStringLiteral("Varnholt Version 1.0"));
    EXPECT_EQ(findControl(&box, AboutBox::VersionId)->font().pixelSize(), 24);
    EXPECT_EQ(
        controlText(&box, AboutBox::AskId), QStringLiteral("このアプリケーションに関するお問い合わせは"));
    EXPECT_EQ(controlText(&box, AboutBox::ContactId).split(QLatin1Char('\n')).size(), 3);
    EXPECT_EQ(
        controlText(&box, AboutBox::DevelopmentId), QStringLiteral("ソフトウェアの開発も承っております。"));
    EXPECT_EQ(controlText(&box, AboutBox::WebSiteId), QStringLiteral("Tamsel HP"));
    EXPECT_EQ(controlText(&box, AboutBox::OkId), QStringLiteral("OK"));
    QTest::mouseClick(control<QPushButton>(&box, AboutBox::WebSiteId), Qt::LeftButton);
    // Compared as a whole list, so one click must open exactly one address. The seam records it.
    EXPECT_EQ(seam.openedUrls, QStringList { AboutBox::webAddress() });
    EXPECT_TRUE(AboutBox::webAddress().startsWith(QLatin1String("https://")));
    QTest::mouseClick(control<QPushButton>(&box, AboutBox::OkId), Qt::LeftButton);
    // The box was shown with show() and not exec(), so the outcome is read from result() after the
    // click.
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST_F(Shell, SplashShowsItsPictureWithShadowAndText)
{
    // Both kinds share window size, picture and text height. Only the text and its left edge
    // differ: the longer farewell starts at 140 instead of 220 so that it still fits.
    for (auto [kind, text, x] : { std::tuple { Splash::Kind::Welcome, "Welcome.", 220 },
             std::tuple { Splash::Kind::Farewell, "Thank you. See you again.", 140 } }) {
        Splash splash(kind);
        EXPECT_EQ(splash.size(), QSize(524, 358));
        auto* label = splash.findChild<QLabel*>(QStringLiteral("SplashText"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(text));
        EXPECT_EQ(label->pos(), QPoint(x, 327));
        EXPECT_EQ(label->font().pixelSize(), 24);
        // QRect::right() is left + width - 1, so this limits the last pixel column of the text.
        EXPECT_LE(label->geometry().right(), 517);
        auto* panel = splash.findChild<PicturePanel*>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->bitmapId(), 130);
        // The shadow starts 7 pixels in and ends flush with the window: 7 + 517 = 524 and 7 + 351
        // = 358.
        EXPECT_EQ(panel->shadowRect(), QRect(7, 7, 517, 351));
    }
    EXPECT_EQ(Splash::duration(Splash::Kind::Welcome), 0);
    // Two different values show that each argument reaches its own kind.
    Splash::setDurations(5000, 4500);
    EXPECT_EQ(Splash::duration(Splash::Kind::Welcome), 5000);
    EXPECT_EQ(Splash::duration(Splash::Kind::Farewell), 4500);
}

TEST_F(Shell, SplashBlocksForItsDuration)
{
    Splash::setDurations(150, 0);
    QElapsedTimer timer;
    timer.start();
    Splash::run(Splash::Kind::Welcome);
    // The 10 ms of slack allow for a timer firing a little early. Qt's coarse timers may deviate
    // by 5 percent, which is 7.5 ms of 150.
    EXPECT_GE(timer.elapsed(), 140);
}

TEST_F(Shell, ClosingTheMainWindowShowsTheFarewellOnce)
{
    MainWindow window;
    window.show();
    int farewells = 0;
    // Only looks at the splash and does not close it; the splash ends by its own duration.
    varnholt::testing::onNextModal([&](QWidget* w) {
        if (auto* label = w->findChild<QLabel*>(QStringLiteral("SplashText")))
            farewells += label->text() == QStringLiteral("Thank you. See you again.");
    });
    // Overrides the fixture's zero for the farewell, so that it stays up long enough for the
    // callback to find it.
    Splash::setDurations(0, 300);
    window.runCommand(Command::Exit);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(farewells, 1);
}

// The sign picks the message: a positive balance reports records left over, a negative one reports
// null frees, and zero stays silent.
TEST_F(Shell, ExitReportOfTheHeapBalance)
{
    struct Case {
        long balance;
        const char* text;
    };
    for (const Case& c :
        { Case { 2, "開放漏れ 2" }, Case { -1, "Mfree()に NULL を渡した -1" }, Case { 0, nullptr } }) {
        // A new seam for each case starts the message count from zero.
        ScriptedSeam seam;
        reportHeapBalance(nullptr, c.balance);
        if (!c.text) {
            EXPECT_TRUE(seam.messages.isEmpty());
            continue;
        }
        ASSERT_EQ(seam.messages.size(), 1);
        EXPECT_EQ(seam.messages[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(seam.messages[0].caption, QStringLiteral("ERROR"));
        EXPECT_EQ(seam.messages[0].buttons, MessageButtons::Ok);
    }
}

// Uses the default resolver, so the result depends on the three faces being resolvable on the
// machine that runs the test.
TEST_F(Shell, FontCheckFindsTheThreeFaces)
{
    ScriptedSeam seam;
    EXPECT_FALSE(missingSystemFont().has_value());
    EXPECT_TRUE(checkSystemFonts());
    EXPECT_TRUE(seam.messages.isEmpty());
}

// With both Mincho and PGothic missing, PGothic is the one reported, which fixes that PGothic is
// checked before Mincho. Only one message appears however many faces are missing.
TEST_F(Shell, FontCheckNamesTheFirstMissingFace)
{
    struct Case {
        QStringList missing;
        const char* reported;
    };
    for (const Case& c : { Case { { kFaceGothic }, "ＭＳ ゴシック" },
             Case { { kFaceMincho, kFacePGothic }, "ＭＳ Ｐゴシック" },
             Case { { kFaceMincho }, "ＭＳ 明朝" } }) {
        ScriptedSeam seam;
        // Stands in for the font lookup: an empty optional means the face is missing, and
        // returning the name itself means it was found.
        const auto resolve = [&](const QString& face) -> std::optional<QString> {
            if (c.missing.contains(face))
                return std::nullopt;
            return face;
        };
        EXPECT_FALSE(checkSystemFonts(resolve));
        ASSERT_EQ(seam.messages.size(), 1);
        EXPECT_EQ(seam.messages[0].text,
            QStringLiteral("Windows 標準の %1 が見当りません。").arg(QString::fromUtf8(c.reported)));
        EXPECT_EQ(seam.messages[0].caption, QStringLiteral("ERROR"));
        EXPECT_EQ(seam.messages[0].icon, MessageIcon::None);
        EXPECT_EQ(seam.messages[0].buttons, MessageButtons::Ok);
    }
}

// Calls the real runToolWindow, with no substitute runner. The title is copied inside the
// callback, while the window still exists.
TEST_F(Shell, PlaceholderToolOpensModallyWithTheToolTitle)
{
    QString title;
    varnholt::testing::onNextModal([&](QWidget* w) {
        title = w->windowTitle();
        w->close();
    });
    runToolWindow(Command::Report, nullptr);
    EXPECT_EQ(title, QStringLiteral("超音波探傷検査"));
}

// Has no content beyond its counting base, so one live instance moves the heap balance by exactly
// one.
struct LeakedRecord : HeapCounted<LeakedRecord> { };

TEST_F(Shell, ToolboxRunsUntilTheMainWindowClosesAndReportsRecordsLeft)
{
    ScriptedSeam seam;
    // Owned outside runToolbox, so the record is still alive when the exit report is made.
    std::unique_ptr<LeakedRecord> leaked;
    QTimer poll;
    bool closed = false;
    // Ticks inside the event loop of runToolbox, which is the only way to reach a main window that
    // the function creates itself.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<MainWindow*>(w);
            // The flag is set before close(), because closing may run a nested event loop for the
            // farewell in which this timer fires again.
            if (!closed && window && window->isVisible()) {
                closed = true;
                // A record created after start-up and still alive at exit.
                leaked = std::make_unique<LeakedRecord>();
                window->close();
            }
        }
    });
    poll.start(10);
    EXPECT_EQ(runToolbox(*qApp), 0);
    EXPECT_TRUE(closed);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("開放漏れ 1"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("ERROR"));
    // Released only after the report has been checked. The balance must then return to zero, which
    // also leaves the process-wide count clean for later tests.
    leaked.reset();
    EXPECT_EQ(heapBalance(), 0);
}

} // namespace
