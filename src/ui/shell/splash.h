// The splash screens: picture 130 with "Welcome." at start-up and "Thank you. See you again." at
// exit. Each blocks the program for its duration (the window stays painted meanwhile).
#pragma once

#include <QDialog>

namespace varnholt {

class PicturePanel;

class Splash : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Welcome, Farewell };

    explicit Splash(Kind kind, QWidget* owner = nullptr);

    /// Shows the splash for its duration and returns when it has closed.
    static void run(Kind kind, QWidget* owner = nullptr);

    /// The durations in milliseconds (5000 and 4500 unless a test changes them).
    static void setDurations(int welcomeMs, int farewellMs);
    static int duration(Kind kind);

    /// The text drawn over the picture.
    static QString text(Kind kind);

private:
    Kind m_kind;
};

} // namespace varnholt
