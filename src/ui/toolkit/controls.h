// Building a window from its control table, reaching a control by its id, and the small operations
// on controls that all windows share.
//
// What each class name becomes:
//   "STATIC"          QLabel (word-wrapped unless ctl::NoWrap; ctl::SunkenEdge gives a sunken frame)
//   "BUTTON"          QPushButton, or QCheckBox (ctl::AutoCheckBox), QRadioButton (ctl::AutoRadio;
//                     consecutive radio rows form one group, ctl::Group starts a new one) or QGroupBox
//                     (ctl::GroupBox; a frame behind the controls created after it)
//   "EDIT"...         QLineEdit, or QPlainTextEdit for ctl::MultiLine. Rows whose class contains "_CR"
//                     are always one-line fields (their multi-line style only serves the Enter key) and
//                     report Enter as code 13; classes with "HALF" switch the input method off.
//   "COMBOBOX"...     QComboBox, editable unless ctl::DropDownList. The row's height is the height of
//                     the open list, as in the tables: the box itself takes the height its font needs.
//   "SysListView32"   QTableView with grid lines and whole-row selection (see texttablemodel.h)
//   "SysTabControl32" QTabBar
//   "SysMonthCal32"   QCalendarWidget
//   "CANVAS"          Canvas (canvas.h)     "PARTITION"  Partition (partition.h)
// Every control gets a font of its own from makeFont(fontKind) and carries its id (controlId).
#pragma once

#include "ui/toolkit/controlspec.h"

#include <QString>
#include <QStringList>
#include <span>

class QComboBox;
class QWidget;

namespace varnholt {

/// Creates the control of one row as a child of `parent`, shown unless ctl::Hidden.
QWidget* createControl(QWidget* parent, const ControlSpec& entry);

/// Creates the rows of `table` in order up to and including the row whose id is `lastId` (the whole
/// table when no row has that id). Returns the number of controls created.
int createControls(QWidget* parent, std::span<const ControlSpec> table, int lastId);

/// The control id of a widget made by createControl (0 for other widgets).
int controlId(const QWidget* control);
void setControlId(QWidget* control, int id);

/// The first child control of `window` with that id (depth-first in creation order), or nullptr.
QWidget* findControl(const QWidget* window, int id);

/// findControl cast to a widget type; nullptr when the control is missing or of another type.
template <class T> T* control(const QWidget* window, int id)
{
    return qobject_cast<T*>(findControl(window, id));
}

/// The text of a control: label, button, edit, combo box (its current text) or window title (id 0).
QString controlText(const QWidget* window, int id);

/// Sets the text of control `id` of `window`, or the window's title when `id` is 0. The text is cut
/// to 255 UTF-16 units, as from a 256-unit buffer. Returns false when there is no such control.
bool setControlText(QWidget* window, int id, const QString& text);

/// Formats with formatText (printf notation) into a 256-unit buffer, then sets it as above.
/// Arguments as for formatText: numbers and std::u16string / QString converted with toStdU16String().
template <class... Args>
bool setControlTextF(QWidget* window, int id, std::u16string_view format, const Args&... args);

/// Releases the fonts of the window's controls. Qt fonts are values owned by their widgets, so
/// nothing needs releasing: this only returns how many controls carry a font of their own, and
/// exists so that windows can keep the call in their close path.
int releaseControlFonts(QWidget* window);

/// The choice in control `id`. For a drop-down list: the index of the selected entry with its text
/// in `text`, or -1 when nothing (or an empty entry) is selected. For any other control: its text in
/// `text` (at most 255 units); -1 when it is empty, else the index of the first list entry that
/// begins with it (case-insensitive), or 0 when none does. `text` is emptied first.
int getControlChoice(const QWidget* window, int id, QString& text);

/// Empties combo box `id`, adds `texts` in order (kept sorted for ctl::Sorted boxes), selects the
/// entry `selection` (none when out of range) and returns the combo box (nullptr when missing).
QComboBox* fillComboBox(QWidget* window, int id, const QStringList& texts, int selection);

/// Adds one entry, in its alphabetical place for a ctl::Sorted box; returns its index.
int addComboText(QComboBox* combo, const QString& text);

/// Paints the line every dialog shows along the top of its client area: RGB(150, 150, 150), from
/// x = 1 to width - 1 at y = 0. Call it from paintEvent.
void paintTopRule(QWidget* window);

} // namespace varnholt

#include "core/text/textops.h"

namespace varnholt {

template <class... Args>
bool setControlTextF(QWidget* window, int id, std::u16string_view format, const Args&... args)
{
    std::u16string out;
    formatText(out, format, args...);
    return setControlText(window, id, QString::fromStdU16String(out));
}

} // namespace varnholt
