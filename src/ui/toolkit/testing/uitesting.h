// Helpers for UI tests (header only; include from test programs, which link Qt6::Test).
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace varnholt::testing {

/// Runs `action` with the next modal window once it is shown (polling every 10 ms for up to
/// `timeoutMs`). Use it before calling something that opens a modal dialog with exec():
///     onNextModal([](QWidget* w) { QTest::mouseClick(findChild...(w), Qt::LeftButton); });
/// A modal window already open when it is called is not the next one: registered from inside a
/// dialog's handler, it waits for the window that dialog opens.
inline void onNextModal(std::function<void(QWidget*)> action, int timeoutMs = 5000)
{
    auto* timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    const QPointer<QWidget> openBefore = QApplication::activeModalWidget();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, action, timeoutMs, openBefore] {
        QWidget* modal = QApplication::activeModalWidget();
        *waited += 10;
        if (modal && modal->isVisible() && modal != openBefore.data()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (*waited > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

/// Closes the next modal window (reject) once it is shown.
inline void closeNextModal(int timeoutMs = 5000)
{
    onNextModal([](QWidget* w) { w->close(); }, timeoutMs);
}

/// Types `text` into `widget` key by key and presses Enter.
inline void typeAndEnter(QWidget* widget, const QString& text)
{
    QTest::keyClicks(widget, text);
    QTest::keyClick(widget, Qt::Key_Return);
}

} // namespace varnholt::testing
