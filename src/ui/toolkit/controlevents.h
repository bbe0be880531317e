// How a window learns what its controls do: every control made by createControl reports to one
// ControlEvents object of its parent window, as (id, code, control). Push buttons, check boxes and
// radio buttons report code Notify::Clicked when clicked, combo boxes Notify::SelectionChanged when
// the user picks an entry, edits Notify::TextChanged when their text changes, and controls with
// trigger keys report the key's Windows key code (13 Enter, 46 Delete, ...) when it is pressed.
//
//     connect(controlEvents(this), &ControlEvents::command, this, &MyWindow::onCommand);
//     void MyWindow::onCommand(int id, int code, QWidget* control) { if (id == 3020 && code == 13) ... }
#pragma once

#include <QObject>
#include <initializer_list>

class QWidget;

namespace varnholt {

/// Notification codes of ControlEvents::command besides the trigger keys.
namespace Notify {
inline constexpr int Clicked = 0;
inline constexpr int SelectionChanged = 1;
inline constexpr int TextChanged = 0x300;
} // namespace Notify

/// Windows key codes used as trigger keys.
namespace Vk {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Up = 38;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
} // namespace Vk

class ControlEvents : public QObject {
    Q_OBJECT
public:
    explicit ControlEvents(QWidget* window);

signals:
    /// A control of the window reports: its id, the notification or key code, the control.
    void command(int id, int code, QWidget* control);
};

/// The ControlEvents of `window` (created on first use, owned by the window).
ControlEvents* controlEvents(QWidget* window);

/// Reports `code` for `control` to its parent window's ControlEvents.
void reportCommand(QWidget* control, int code);

/// Makes the listed keys (Windows key codes, at most four) of `control` report to the parent window
/// as (key code, control id). Enter is then kept from the dialog (it does not press the default
/// button); other keys go on to the control as usual. Installing again replaces the list.
void installTriggerKeys(QWidget* control, std::initializer_list<int> keys);

/// Removes the trigger keys of `control` again.
void releaseTriggerKeys(QWidget* control);

/// The Windows key code of a Qt key (0 when there is none).
int windowsKeyCode(int qtKey);

} // namespace varnholt
