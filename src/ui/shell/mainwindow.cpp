// The main window.
#include "ui/shell/mainwindow.h"

#include "ui/shell/aboutbox.h"
#include "ui/shell/splash.h"
#include "ui/shell/toolwindows.h"
#include "ui/toolkit/picturepanel.h"
#include "ui/toolkit/pictures.h"
#include "ui/toolkit/seams.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

namespace varnholt {

namespace {
constexpr int kFirstBackdrop = 218;
constexpr int kLastBackdrop = 220;
// The application-workspace colour behind the backdrop.
const QColor kWorkspace(171, 171, 171);
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_runToolWindow(&runToolWindow)
{
    setObjectName(QStringLiteral("MainFrameClass"));
    setWindowTitle(QStringLiteral("Tamsel　Varnholt Ver1.0"));
    setWindowIcon(QIcon(loadPicture(108)));
    buildMenu();

    auto* workspace = new QWidget(this);
    QPalette palette = workspace->palette();
    palette.setColor(QPalette::Window, kWorkspace);
    workspace->setPalette(palette);
    workspace->setAutoFillBackground(true);
    setCentralWidget(workspace);

    // No sizing border: the window keeps its size.
    setFixedSize(880, 440);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    move(area.x() + area.width() / 2 - 440, area.y() + area.height() / 2 - 220);

    Splash::run(Splash::Kind::Welcome);

    m_backdrop = createPicturePanel(workspace, kFirstBackdrop, kFrameEtched);
    m_backdrop->move(50, 50);
    m_backdrop->lower();
    m_backdrop->show();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
    connect(file->addAction(QStringLiteral("アプリケーションの終了(&X)")), &QAction::triggered, this,
        [this] { runCommand(Command::Exit); });
    connect(bar->addAction(QStringLiteral("形鋼データ(&D)")), &QAction::triggered, this,
        [this] { runCommand(Command::Sections); });
    // Alt+A comes with the item's mnemonic.
    connect(bar->addAction(QStringLiteral("定尺サイズの割り付け(&A)")), &QAction::triggered, this,
        [this] { runCommand(Command::Allocation); });
    connect(bar->addAction(QStringLiteral("超音波探傷検査(&U)")), &QAction::triggered, this,
        [this] { runCommand(Command::Report); });
    connect(bar->addAction(QStringLiteral("在庫管理(&S)")), &QAction::triggered, this,
        [this] { runCommand(Command::Inventory); });
    QMenu* help = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    connect(help->addAction(QStringLiteral("ご案内(&I)...")), &QAction::triggered, this,
        [this] { runCommand(Command::About); });

    // Alt+? and Alt+/ open the about box. "?" is typed with Shift on most keyboards, and some
    // platforms report the Shift: both forms are registered, and a press matching both (which Qt
    // then calls ambiguous) opens the box once as well.
    const QKeySequence aboutKeys[] = { QKeySequence(Qt::ALT | Qt::Key_Question),
        QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Question), QKeySequence(Qt::ALT | Qt::Key_Slash) };
    for (const QKeySequence& keys : aboutKeys) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this] { runCommand(Command::About); });
        connect(shortcut, &QShortcut::activatedAmbiguously, this, [this] { runCommand(Command::About); });
    }
}

void MainWindow::runCommand(int command)
{
    switch (command) {
    case Command::About: {
        AboutBox box(this);
        box.exec();
        break;
    }
    case Command::Exit:
        close();
        break;
    case Command::Allocation:
    case Command::Sections:
    case Command::Report:
    case Command::Inventory:
        runTool(command);
        break;
    default:
        break;
    }
}

void MainWindow::runTool(int command)
{
    if (command == Command::Inventory)
        ask(this, QStringLiteral("在庫管理は只今開発中です。\r\n完動はしませんが概略は見れます。"),
            QStringLiteral("Warning"), MessageIcon::None, MessageButtons::Ok);
    showMinimized();
    // The tool window stands on its own while the main window is minimised, so that window
    // managers that hide the children of minimised windows still show it.
    m_toolRunning = true;
    if (m_runToolWindow)
        m_runToolWindow(command, nullptr);
    m_toolRunning = false;
    nextBackdrop();
    showNormal();
    activateWindow();
}

void MainWindow::nextBackdrop()
{
    m_backdropId = m_backdropId >= kLastBackdrop ? kFirstBackdrop : m_backdropId + 1;
    m_backdrop->setPicture(m_backdropId);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Restored from the task bar while a tool runs: the tool may have been minimised on its own,
    // and the main window would then wait for a window nobody sees. Bring the tool back.
    if (event->type() != QEvent::WindowStateChange || !m_toolRunning || isMinimized())
        return;
    if (QWidget* tool = QApplication::activeModalWidget(); tool && tool != this) {
        if (tool->isMinimized())
            tool->showNormal();
        tool->raise();
        tool->activateWindow();
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_farewellShown) {
        m_farewellShown = true;
        hide();
        Splash::run(Splash::Kind::Farewell);
    }
    event->accept();
}

} // namespace varnholt
