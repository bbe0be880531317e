// Command reports of controls to their window, and trigger keys.
#include "ui/toolkit/controlevents.h"

#include "ui/toolkit/controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace varnholt {

namespace {

const char* kEventsName = "varnholt_controlEvents";

/// Watches one control (and, for an editable combo box, its edit) for the trigger keys.
class TriggerKeyFilter : public QObject {
public:
    TriggerKeyFilter(QWidget* control, std::vector<int> keys)
        : QObject(control)
        , m_control(control)
        , m_keys(std::move(keys))
    {
        setObjectName(QStringLiteral("TriggerKeyID"));
    }

    void watch(QObject* object) { object->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = windowsKeyCode(key->key());
        if (code == 0 || std::find(m_keys.begin(), m_keys.end(), code) == m_keys.end())
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::ShortcutOverride) {
            // Keep shortcuts (the dialog's default button) from taking the key first.
            event->accept();
            return true;
        }
        // An open combo-box popup keeps Enter for itself.
        if (auto* combo = qobject_cast<QComboBox*>(m_control.data()); combo && combo->view()->isVisible())
            return false;
        if (key->isAutoRepeat() && code == Vk::Return)
            return true;
        // A combo box hands its keys on to its edit: report each key press once. (The same address
        // on the same object is a new event: key events are often built at one stack address.)
        if (event == m_lastEvent && watched != m_lastWatched)
            return code == Vk::Return;
        m_lastEvent = event;
        m_lastWatched = watched;
        QPointer<QObject> self(this);
        reportCommand(m_control, code);
        if (!self)
            return true;
        // Enter is the field's command: it must not reach the dialog's default button.
        return code == Vk::Return;
    }

private:
    QPointer<QWidget> m_control;
    std::vector<int> m_keys;
    const QEvent* m_lastEvent = nullptr;
    const QObject* m_lastWatched = nullptr;
};

} // namespace

ControlEvents::ControlEvents(QWidget* window)
    : QObject(window)
{
    setObjectName(QString::fromLatin1(kEventsName));
}

ControlEvents* controlEvents(QWidget* window)
{
    if (!window)
        return nullptr;
    if (auto* events
        = window->findChild<ControlEvents*>(QString::fromLatin1(kEventsName), Qt::FindDirectChildrenOnly))
        return events;
    return new ControlEvents(window);
}

void reportCommand(QWidget* control, int code)
{
    if (!control || !control->parentWidget())
        return;
    emit controlEvents(control->parentWidget())->command(controlId(control), code, control);
}

void releaseTriggerKeys(QWidget* control)
{
    if (!control)
        return;
    const auto filters
        = control->findChildren<QObject*>(QStringLiteral("TriggerKeyID"), Qt::FindDirectChildrenOnly);
    for (QObject* filter : filters) {
        if (dynamic_cast<TriggerKeyFilter*>(filter))
            delete filter;
    }
}

void installTriggerKeys(QWidget* control, std::initializer_list<int> keys)
{
    if (!control)
        return;
    releaseTriggerKeys(control);
    std::vector<int> list;
    for (int key : keys) {
        if (key == 0 || list.size() == 4)
            break;
        list.push_back(key);
    }
    auto* filter = new TriggerKeyFilter(control, std::move(list));
    filter->watch(control);
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        filter->watch(combo->lineEdit());
    if (auto* view = qobject_cast<QAbstractItemView*>(control))
        filter->watch(view->viewport());
}

int windowsKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace:
        return Vk::Back;
    case Qt::Key_Tab:
        return Vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Vk::Return;
    case Qt::Key_Escape:
        return Vk::Escape;
    case Qt::Key_Space:
        return Vk::Space;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return Vk::Up;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return Vk::Down;
    case Qt::Key_Insert:
        return Vk::Insert;
    case Qt::Key_Delete:
        return Vk::Delete;
    default:
        break;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    return 0;
}

} // namespace varnholt
