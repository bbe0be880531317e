// One row of a control table: every window builds its child controls from such rows when it opens.
// The class names are the ones the tables use ("STATIC", "BUTTON", "EDIT", "COMBOBOX",
// "SysListView32", "SysTabControl32", "SysMonthCal32", "CANVAS", "PARTITION") and the pseudo classes
// "EDIT_CR", "EDIT_HALF", "EDIT_HALF_CR", "EDIT_ HALF_CR" and "COMBOBOX_CR". The style bits are our
// own (namespace ctl), chosen for what the tables need; createControl maps them onto Qt widgets.
#pragma once

#include <QString>
#include <cstdint>

namespace varnholt {

namespace ctl {
// General
inline constexpr std::uint32_t Disabled = 1u << 0; ///< created disabled
inline constexpr std::uint32_t Hidden = 1u << 1; ///< created hidden (rows are visible otherwise)
inline constexpr std::uint32_t Group = 1u << 2; ///< a radio button that starts a new group
inline constexpr std::uint32_t NoBorder = 1u << 3; ///< an edit or list without its frame
inline constexpr std::uint32_t SunkenEdge = 1u << 4; ///< a sunken frame (statics: the location line)
inline constexpr std::uint32_t VScroll = 1u << 5; ///< a vertical scroll bar (CANVAS, multi-line edit)
inline constexpr std::uint32_t HScroll = 1u << 6;
// Text placement (STATIC, EDIT)
inline constexpr std::uint32_t Centre = 1u << 8;
inline constexpr std::uint32_t Right = 1u << 9;
inline constexpr std::uint32_t VCentre = 1u << 10; ///< statics: centred vertically
inline constexpr std::uint32_t NoWrap = 1u << 11; ///< statics: one line, no word wrap
// EDIT
inline constexpr std::uint32_t MultiLine = 1u << 12; ///< a multi-line text box (ignored for "_CR" rows)
inline constexpr std::uint32_t ReadOnly = 1u << 13;
inline constexpr std::uint32_t Password = 1u << 14;
inline constexpr std::uint32_t Digits = 1u << 15; ///< only the digits 0-9 can be typed
// BUTTON
inline constexpr std::uint32_t PushButton = 0; ///< the default kind of a "BUTTON" row
inline constexpr std::uint32_t DefaultButton = 1u << 16;
inline constexpr std::uint32_t AutoCheckBox = 1u << 17;
inline constexpr std::uint32_t AutoRadio = 1u << 18;
inline constexpr std::uint32_t GroupBox = 1u << 19;
inline constexpr std::uint32_t IconButton = 1u << 20; ///< push button whose text is a picture id ("180")
// COMBOBOX
inline constexpr std::uint32_t DropDownList = 1u << 21; ///< choose only from the list (not editable)
inline constexpr std::uint32_t DropDown = 1u << 22; ///< editable text with a list
inline constexpr std::uint32_t Sorted = 1u << 23; ///< entries kept in alphabetical order
// SysListView32
inline constexpr std::uint32_t SingleSelection = 1u << 24;
inline constexpr std::uint32_t ShowSelectionAlways = 1u << 25;
inline constexpr std::uint32_t CheckBoxes = 1u << 26; ///< a check box in the first cell of each row
inline constexpr std::uint32_t NoColumnHeader = 1u << 27;
} // namespace ctl

/// Class names of the program's own classes and the pseudo classes.
namespace cls {
inline constexpr const char* Static = "STATIC";
inline constexpr const char* Button = "BUTTON";
inline constexpr const char* Edit = "EDIT";
inline constexpr const char* ComboBox = "COMBOBOX";
inline constexpr const char* ListView = "SysListView32";
inline constexpr const char* TabControl = "SysTabControl32";
inline constexpr const char* MonthCalendar = "SysMonthCal32";
inline constexpr const char* Canvas = "CANVAS";
inline constexpr const char* Partition = "PARTITION";
inline constexpr const char* EditCr = "EDIT_CR";
inline constexpr const char* EditHalf = "EDIT_HALF";
inline constexpr const char* EditHalfCr = "EDIT_HALF_CR";
inline constexpr const char* ComboBoxCr = "COMBOBOX_CR";
} // namespace cls

/// One control-table row, in the order of the tables. `text` may be empty (absent). For a
/// "PARTITION" row `fontKind` holds the edge settings instead (edge type × 65536 + edge flags).
struct ControlSpec {
    std::uint32_t exStyle = 0; ///< kept for the tables; createControl does not need it
    const char* className = "STATIC";
    QString text;
    std::uint32_t style = 0; ///< ctl:: bits
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int id = 0;
    int fontKind = 0;
};

} // namespace varnholt
