// The splash screens.
#include "ui/shell/splash.h"

#include "ui/toolkit/fonts.h"
#include "ui/toolkit/picturepanel.h"
#include "ui/toolkit/placement.h"

#include <QEventLoop>
#include <QLabel>
#include <QTimer>

namespace varnholt {

namespace {
// Shows a borderless picture with a line of text over it and holds the caller until a set time has
// passed. The durations are shared by the whole program and read when a splash starts its wait, so
// a change affects later runs only.
int g_welcomeMs = 5000;
int g_farewellMs = 4500;
constexpr int kSplashPicture = 130;
} // namespace

void Splash::setDurations(int welcomeMs, int farewellMs)
{
    g_welcomeMs = welcomeMs;
    g_farewellMs = farewellMs;
}

int Splash::duration(Kind kind)
{
    return kind == Kind::Welcome ? g_welcomeMs : g_farewellMs;
}

QString Splash::text(Kind kind)
{
    return kind == Kind::Welcome ? QStringLiteral("Welcome.") : QStringLiteral("Thank you. See you again.");
}

Splash::Splash(Kind kind, QWidget* owner)
    : QDialog(owner, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("Splash"));
    auto* panel = createPicturePanel(this, kSplashPicture, kFrameNone | kPictureShadow);
    panel->move(0, 0);
    panel->show();
    // The dialog takes its size from the picture panel, so the panel must be created first.
    setFixedSize(panel->size());
    // The text lies over the picture, black on a transparent background.
    auto* label = new QLabel(text(kind), this);
    label->setObjectName(QStringLiteral("SplashText"));
    if (auto font = makeFont(5))
        label->setFont(*font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    // The longer farewell text starts further left, at 140 instead of 220.
    label->move(kind == Kind::Welcome ? 220 : 140, 327);
    // Must follow the font choice, since the size is measured with the current font.
    label->adjustSize();
    label->raise();
    placeWindow(this, 0);
}

void Splash::run(Kind kind, QWidget* owner)
{
    Splash splash(kind, owner);
    // Modality takes effect only if set before the window is shown.
    splash.setWindowModality(Qt::ApplicationModal);
    splash.show();
    // Painted first; then the whole program waits for the duration.
    splash.repaint();
    QEventLoop wait;
    // A negative duration counts as 0: -100 ends the wait as soon as the loop runs.
    QTimer::singleShot(std::max(0, duration(kind)), &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    splash.close();
}

} // namespace varnholt
