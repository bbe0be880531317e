// Filling a list view or a combo box with the names of the files that match a pattern.
#pragma once

#include <QString>

class QComboBox;
class QWidget;

namespace varnholt {

class TextTable;

/// Kinds of listFiles targets.
inline constexpr int kListFilesListView = 1;
inline constexpr int kListFilesComboBox = 2;

/// `pattern` is a folder and a file-name pattern ("/path/Sys/*.Tem0"; * and ? as usual). Files
/// (not folders) are taken in name order.
///
/// List view: `table` is emptied, then one row per file with its name without extension in cell 0
/// and its last-write date, local time, as "%04d/%02d/%02d" in cell `dateColumn`.
/// Returns the number of files found.
int listFiles(const QString& pattern, TextTable& table, int dateColumn);

/// Combo box: emptied, then only names holding "(" are added, as the part before the first "(",
/// ten blanks and the "(" with the rest, each with its file's absolute path as item data (the shown
/// text cannot name the file again when the name holds blanks); the first entry is selected. The
/// result counts every file found, also the names skipped.
int listFiles(const QString& pattern, QComboBox* combo);

/// The widget form: kind 1 fills the TextTable behind a list view made by createControl (see
/// ui/models/texttablemodel.h), kind 2 a combo box.
int listFiles(const QString& pattern, QWidget* target, int kind, int dateColumn);

} // namespace varnholt
