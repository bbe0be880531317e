// Control tables turned into Qt widgets.
#include "ui/toolkit/controls.h"

#include "ui/toolkit/canvas.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/partition.h"
#include "ui/toolkit/pictures.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QVariant>

namespace varnholt {

namespace {

// Builds a window's controls from table rows and later reads or writes them by id. createControl
// chooses the widget from the class name, stamps the id, sets the font, places the widget and
// connects its reports last. Dynamic properties on the widgets carry what later calls need: the id
// for findControl, the sorted flag for addComboText, the button group for the next radio row. The
// text functions look the widget up with findControl and branch on its Qt type; in controlText and
// setControlText, id 0 stands for the window's own title.
const char* kIdProperty = "varnholt_controlId";
const char* kSortedProperty = "varnholt_sorted";
// Set only on widgets that were given a font of their own; releaseControlFonts counts them.
const char* kOwnFontProperty = "varnholt_ownFont";
const char* kRadioGroupProperty = "varnholt_radioGroup";

QString cutToField(const QString& text)
{
    if (text.size() <= 255)
        return text;
    // The limit is in UTF-16 units. If unit 255 is the first half of a surrogate pair, the cut
    // moves to 254 so that no half character is left.
    qsizetype n = 255;
    if (text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

// Horizontal part only; callers add the vertical one. Centre wins when Right is set as well.
Qt::Alignment textAlignment(std::uint32_t style)
{
    Qt::Alignment h = Qt::AlignLeft;
    if (style & ctl::Centre)
        h = Qt::AlignHCenter;
    else if (style & ctl::Right)
        h = Qt::AlignRight;
    return h;
}

void switchInputMethodOff(QWidget* w)
{
    w->setAttribute(Qt::WA_InputMethodEnabled, false);
    w->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
}

QWidget* makeStatic(QWidget* parent, const ControlSpec& entry)
{
    auto* label = new QLabel(entry.text, parent);
    // Keeps Qt from reading a text that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(!(entry.style & ctl::NoWrap));
    label->setAlignment(
        textAlignment(entry.style) | ((entry.style & ctl::VCentre) ? Qt::AlignVCenter : Qt::AlignTop));
    if (entry.style & ctl::SunkenEdge) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMargin(1);
    }
    return label;
}

// The style bits are tested in a fixed order, group box, check box, radio button, and what is left
// becomes a push button, so the first match decides.
QWidget* makeButton(QWidget* parent, const ControlSpec& entry)
{
    if (entry.style & ctl::GroupBox)
        return new QGroupBox(entry.text, parent);
    if (entry.style & ctl::AutoCheckBox)
        return new QCheckBox(entry.text, parent);
    if (entry.style & ctl::AutoRadio) {
        auto* radio = new QRadioButton(entry.text, parent);
        // Consecutive radio rows form one group, as the tables are written.
        QButtonGroup* group = nullptr;
        // A row with ctl::Group starts a new group. Without it, the children are searched from the
        // newest back, and the first widget that has an id decides: a radio button passes on its
        // group, any other control ends the run. For rows radio 10, radio 11, edit 12, radio 13,
        // the first two share a group and 13 starts another.
        if (!(entry.style & ctl::Group)) {
            const auto siblings = parent->children();
            for (qsizetype i = siblings.size() - 1; i >= 0; --i) {
                auto* w = qobject_cast<QWidget*>(siblings.at(i));
                if (!w || w == radio || !w->property(kIdProperty).isValid())
                    continue;
                if (auto* prev = qobject_cast<QRadioButton*>(w))
                    group = prev->property(kRadioGroupProperty).value<QButtonGroup*>();
                break;
            }
        }
        if (!group) {
            group = new QButtonGroup(parent);
            group->setExclusive(true);
        }
        // The button's id within the group is its control id, so the group's checkedId() gives a
        // control id.
        group->addButton(radio, entry.id);
        radio->setProperty(kRadioGroupProperty, QVariant::fromValue(group));
        return radio;
    }
    auto* button = new QPushButton(parent);
    if (entry.style & ctl::IconButton) {
        bool ok = false;
        // For an icon button the text column holds a picture number. If it is not a number, the
        // button stays without icon and text.
        const int pictureId = entry.text.toInt(&ok);
        if (ok) {
            button->setIcon(QIcon(loadPicture(pictureId)));
            button->setIconSize(pictureSize(pictureId));
        }
    } else {
        button->setText(entry.text);
    }
    // In a dialog, Qt makes push buttons auto-default, and Enter would press the focused one.
    // Switched off, Enter is left to the row marked DefaultButton.
    button->setAutoDefault(false);
    if (entry.style & ctl::DefaultButton)
        button->setDefault(true);
    return button;
}

QWidget* makeEdit(QWidget* parent, const ControlSpec& entry, bool reportsEnter)
{
    // An edit that reports Enter is always a single-line one, even with MultiLine set, because
    // Enter is a command there and not a line break.
    if ((entry.style & ctl::MultiLine) && !reportsEnter) {
        auto* edit = new QPlainTextEdit(entry.text, parent);
        edit->setReadOnly(entry.style & ctl::ReadOnly);
        edit->setVerticalScrollBarPolicy(
            (entry.style & ctl::VScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(
            (entry.style & ctl::HScroll) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        if (entry.style & ctl::NoBorder)
            edit->setFrameStyle(QFrame::NoFrame);
        return edit;
    }
    auto* edit = new QLineEdit(entry.text, parent);
    edit->setAlignment(textAlignment(entry.style) | Qt::AlignVCenter);
    edit->setReadOnly(entry.style & ctl::ReadOnly);
    // The same limit as cutToField, here applied to typing as well.
    edit->setMaxLength(255);
    if (entry.style & ctl::Password)
        edit->setEchoMode(QLineEdit::Password);
    // The validator checks what the user enters; a text set by the program, as in setControlText,
    // does not pass through it.
    if (entry.style & ctl::Digits)
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    if (entry.style & ctl::NoBorder)
        edit->setFrame(false);
    edit->setTextMargins(1, 0, 1, 0);
    return edit;
}

QWidget* makeComboBox(QWidget* parent, const ControlSpec& entry)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(!(entry.style & ctl::DropDownList));
    // Enter in the edit must not add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (combo->lineEdit())
        combo->lineEdit()->setMaxLength(255);
    // Read by addComboText, which does the sorting itself at insertion.
    combo->setProperty(kSortedProperty, bool(entry.style & ctl::Sorted));
    combo->setProperty("varnholt_dropDownList", bool(entry.style & ctl::DropDownList));
    // A list-only box has no edit to hold the table's text, so the text is ignored there.
    if (!entry.text.isEmpty() && combo->isEditable())
        combo->setEditText(entry.text);
    return combo;
}

QWidget* makeListView(QWidget* parent, const ControlSpec& entry)
{
    auto* view = new QTableView(parent);
    view->setShowGrid(true);
    view->setGridStyle(Qt::SolidLine);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode((entry.style & ctl::SingleSelection) ? QAbstractItemView::SingleSelection
                                                                : QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->setCornerButtonEnabled(false);
    view->verticalHeader()->setVisible(false);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->horizontalHeader()->setStretchLastSection(false);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (entry.style & ctl::NoColumnHeader)
        view->horizontalHeader()->setVisible(false);
    if (entry.style & ctl::NoBorder)
        view->setFrameStyle(QFrame::NoFrame);
    // Qt paints the selection with the inactive colours when the window is not active. Copying the
    // active ones keeps the selected rows looking the same.
    if (entry.style & ctl::ShowSelectionAlways) {
        QPalette palette = view->palette();
        palette.setColor(
            QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
            palette.color(QPalette::Active, QPalette::HighlightedText));
        view->setPalette(palette);
    }
    view->setProperty("varnholt_checkBoxes", bool(entry.style & ctl::CheckBoxes));
    return view;
}

// Edits and combo boxes are recognised by a part of the class name, so variants with "HALF" or
// "_CR" in it reach the same makers; the other classes must match exactly. A null class name
// counts as "STATIC".
QWidget* makeControlWidget(QWidget* parent, const ControlSpec& entry)
{
    const QString className = QString::fromLatin1(entry.className ? entry.className : "STATIC");
    if (className.contains(QLatin1String("EDIT")))
        return makeEdit(parent, entry, className.contains(QLatin1String("_CR")));
    if (className.contains(QLatin1String("COMBOBOX")))
        return makeComboBox(parent, entry);
    if (className == QLatin1String(cls::Static))
        return makeStatic(parent, entry);
    if (className == QLatin1String(cls::Button))
        return makeButton(parent, entry);
    if (className == QLatin1String(cls::ListView))
        return makeListView(parent, entry);
    if (className == QLatin1String(cls::TabControl)) {
        auto* tabs = new QTabBar(parent);
        tabs->setExpanding(false);
        tabs->setDrawBase(true);
        return tabs;
    }
    if (className == QLatin1String(cls::MonthCalendar)) {
        auto* calendar = new QCalendarWidget(parent);
        calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar->setGridVisible(false);
        return calendar;
    }
    if (className == QLatin1String(cls::Canvas))
        return new Canvas(parent, entry.style & ctl::VScroll);
    if (className == QLatin1String(cls::Partition))
        return new Partition(parent);
    // An unknown class: an empty frame, so that the table still lays out.
    return new QWidget(parent);
}

// Button clicks, combo picks and typing in a combo's edit are reported only for user actions, so
// setControlText or fillComboBox raise no command there. Line edits and multi-line edits use
// textChanged, which also fires when the program sets a different text; a command handler that
// calls setControlText on such an edit can therefore be entered again. Other widget types get no
// connection here.
void connectReports(QWidget* w)
{
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QObject::connect(
            button, &QAbstractButton::clicked, button, [button] { reportCommand(button, Notify::Clicked); });
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QObject::connect(
            combo, &QComboBox::activated, combo, [combo] { reportCommand(combo, Notify::SelectionChanged); });
        if (combo->lineEdit())
            QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                [combo] { reportCommand(combo, Notify::TextChanged); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        QObject::connect(
            edit, &QLineEdit::textChanged, edit, [edit] { reportCommand(edit, Notify::TextChanged); });
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
        QObject::connect(
            text, &QPlainTextEdit::textChanged, text, [text] { reportCommand(text, Notify::TextChanged); });
    }
}

void placeControl(QWidget* w, const ControlSpec& entry)
{
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // The table gives the height of the open list; the box takes its natural height.
        const int boxHeight
            = std::min(entry.height, std::max(combo->sizeHint().height(), combo->fontMetrics().height() + 8));
        // A row with height 0 still gets a box one pixel high.
        w->setGeometry(entry.x, entry.y, entry.width, std::max(boxHeight, 1));
        const int itemHeight = std::max(1, combo->fontMetrics().height() + 2);
        // With a row height of 120, a box of 22 and a font height of 14, an item takes 16 and (120
        // - 22) / 16 gives 6 visible entries. A row height of 60 would give 2, which is raised to
        // 5.
        combo->setMaxVisibleItems(std::max(5, (entry.height - boxHeight) / itemHeight));
        return;
    }
    w->setGeometry(entry.x, entry.y, entry.width, entry.height);
}

} // namespace

// Returns 0 both for a null pointer and for a widget without an id.
int controlId(const QWidget* control)
{
    return control ? control->property(kIdProperty).toInt() : 0;
}

void setControlId(QWidget* control, int id)
{
    if (control)
        control->setProperty(kIdProperty, id);
}

QWidget* createControl(QWidget* parent, const ControlSpec& entry)
{
    QWidget* w = makeControlWidget(parent, entry);
    setControlId(w, entry.id);
    const QString className = QString::fromLatin1(entry.className ? entry.className : "STATIC");
    // A partition has no text, and its fontKind column gives the edge instead of a font.
    if (className == QLatin1String(cls::Partition)) {
        static_cast<Partition*>(w)->setPartitionEdge(entry.fontKind);
    } else if (auto font = makeFont(entry.fontKind)) {
        // When makeFont yields nothing, the widget keeps the font it inherits from its parent.
        w->setFont(*font);
        w->setProperty(kOwnFontProperty, true);
    }
    // Must follow the font: a combo box takes its height from its size hint and font metrics.
    placeControl(w, entry);
    if (className.contains(QLatin1String("HALF"))) {
        switchInputMethodOff(w);
        // The edit inside a combo box is a widget of its own and takes the typing, so it needs the
        // same setting.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
            switchInputMethodOff(combo->lineEdit());
    }
    // Enter is then reported to the parent window as code 13 and kept from the dialog's default
    // button.
    if (className.contains(QLatin1String("_CR")))
        installTriggerKeys(w, { Vk::Return });
    // Connected only now, so that the text from the table does not arrive as a TextChanged command
    // during creation.
    connectReports(w);
    w->setEnabled(!(entry.style & ctl::Disabled));
    // Set explicitly because a child added to a window already on screen stays hidden until it is
    // shown.
    w->setVisible(!(entry.style & ctl::Hidden));
    return w;
}

// Creates rows up to and including the first one with lastId, or the whole table when no row has
// that id. Returns the number created.
int createControls(QWidget* parent, std::span<const ControlSpec> table, int lastId)
{
    int created = 0;
    for (const ControlSpec& entry : table) {
        createControl(parent, entry);
        ++created;
        if (entry.id == lastId)
            break;
    }
    return created;
}

// Searches this level before going deeper, so among equal ids a direct child wins over a nested
// one, and within a level the earlier child wins.
QWidget* findControl(const QWidget* window, int id)
{
    if (!window)
        return nullptr;
    for (QObject* child : window->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // A dialog owned by this window is also its child, but its controls belong to it and may
        // use the same ids.
        if (!w || w->isWindow())
            continue;
        // The validity test matters for id 0: a widget without the property would also read as 0
        // and match.
        if (w->property(kIdProperty).isValid() && w->property(kIdProperty).toInt() == id)
            return w;
    }
    // Controls placed inside other containers (tab pages, group frames) come after the direct ones.
    for (QObject* child : window->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        if (QWidget* found = findControl(w, id))
            return found;
    }
    return nullptr;
}

QString controlText(const QWidget* window, int id)
{
    if (id == 0)
        return window ? window->windowTitle() : QString();
    QWidget* w = findControl(window, id);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        return text->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    // Types without a text of their own, such as a canvas, keep it in the window title, where
    // setControlText puts it.
    return w ? w->windowTitle() : QString();
}

bool setControlText(QWidget* window, int id, const QString& text)
{
    if (!window)
        return false;
    const QString cut = cutToField(text);
    if (id == 0) {
        window->setWindowTitle(cut);
        return true;
    }
    QWidget* w = findControl(window, id);
    if (!w)
        return false;
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(cut);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(cut);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlainText(cut);
    else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // In a list-only box the text selects the entry that equals it, case included. When none
        // does, findText gives -1 and the selection is cleared, yet the result is still true.
        if (combo->isEditable())
            combo->setEditText(cut);
        else
            combo->setCurrentIndex(combo->findText(cut));
    } else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(cut);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(cut);
    else
        w->setWindowTitle(cut);
    return true;
}

// Only counts the descendants that were given their own font. The fonts stay in use by the
// widgets, and a second call gives the same number.
int releaseControlFonts(QWidget* window)
{
    if (!window)
        return 0;
    int count = 0;
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (w->property(kOwnFontProperty).toBool())
            ++count;
    }
    return count;
}

// Fetches the text and an index. The result is -1 when the control is missing, nothing is selected
// or the text is empty. Controls other than combo boxes give 0 with any text.
int getControlChoice(const QWidget* window, int id, QString& text)
{
    text.clear();
    QWidget* w = findControl(window, id);
    if (!w)
        return -1;
    auto* combo = qobject_cast<QComboBox*>(w);
    if (combo && !combo->isEditable()) {
        const int index = combo->currentIndex();
        if (index < 0)
            return -1;
        text = cutToField(combo->itemText(index));
        // A selected entry with an empty text counts as no choice.
        return text.isEmpty() ? -1 : index;
    }
    text = cutToField(controlText(window, id));
    if (text.isEmpty())
        return -1;
    // In an editable box the typed text is matched as a prefix, ignoring case. With entries
    // "H-200" and "H-250", "h-25" gives 1 and "h-2" gives 0. A text that matches nothing also
    // gives 0, so the caller has to look at the text to tell the two apart.
    if (combo) {
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive))
                return i;
        }
    }
    return 0;
}

int addComboText(QComboBox* combo, const QString& text)
{
    if (!combo)
        return -1;
    if (!combo->property(kSortedProperty).toBool()) {
        combo->addItem(text);
        return combo->count() - 1;
    }
    // Goes past all entries that are less or equal, ignoring case, so equal texts keep their order
    // of arrival. Adding "b" to "A", "C" stops at "C" and returns 1. This relies on the entries
    // being in order already.
    int index = 0;
    while (index < combo->count() && QString::compare(combo->itemText(index), text, Qt::CaseInsensitive) <= 0)
        ++index;
    combo->insertItem(index, text);
    return index;
}

QComboBox* fillComboBox(QWidget* window, int id, const QStringList& texts, int selection)
{
    auto* combo = control<QComboBox>(window, id);
    if (!combo)
        return nullptr;
    // Clearing and refilling change the current index several times; listeners on the box see none
    // of it, nor the final selection.
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const QString& text : texts)
        addComboText(combo, text);
    // Qt selects the first entry added to an empty box, so the selection is always set here, with
    // -1 for none when out of range. The index counts in the finished list: for "B", "A" in a
    // sorted box, 0 selects "A".
    combo->setCurrentIndex(selection >= 0 && selection < combo->count() ? selection : -1);
    return combo;
}

// Opens its own painter on the window, so it has to be called from that window's paintEvent, with
// no other painter active on it.
void paintTopRule(QWidget* window)
{
    if (!window)
        return;
    QPainter painter(window);
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    painter.drawLine(1, 0, window->width() - 1, 0);
}

} // namespace varnholt
