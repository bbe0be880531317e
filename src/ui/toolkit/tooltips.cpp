// Tool tips from tables.
#include "ui/toolkit/tooltips.h"

#include "ui/toolkit/controls.h"

#include <QString>
#include <QWidget>

namespace varnholt {

namespace {
// Goes down the child tree depth first. A match does not end the search, since several controls
// may share the id.
void collectControls(QWidget* window, int id, QList<QWidget*>& out)
{
    for (QObject* child : window->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Child windows are skipped together with everything inside them.
        if (!w || w->isWindow())
            continue;
        if (controlId(w) == id)
            out.append(w);
        collectControls(w, id, out);
    }
}
} // namespace

int attachToolTips(QWidget* window, std::span<const ToolTipEntry> entries)
{
    if (!window)
        return 0;
    window->setAttribute(Qt::WA_AlwaysShowToolTips);
    int attached = 0;
    QString previous;
    for (const ToolTipEntry& entry : entries) {
        if (entry.id == 0)
            break;
        // Entries {5, "A"}, {6, null} give both controls "A", even when no control has id 5. A
        // null text in the first entry gives an empty tip.
        const QString text = entry.text ? QString::fromUtf8(entry.text) : previous;
        previous = text;
        QList<QWidget*> controls;
        collectControls(window, entry.id, controls);
        for (QWidget* w : controls) {
            w->setToolTip(text);
            w->setToolTipDuration(kToolTipDurationMs);
            // Counts assignments: a control whose id appears in two entries counts twice and keeps
            // the later text.
            ++attached;
        }
    }
    return attached;
}

} // namespace varnholt
