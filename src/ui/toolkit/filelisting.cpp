// File listings.
#include "ui/toolkit/filelisting.h"

#include "core/records/texttable.h"
#include "core/text/textops.h"
#include "ui/models/texttablemodel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace varnholt {

namespace {

// QFileInfo splits the pattern at its last slash without touching the wildcards. A pattern that
// ends in a slash has an empty name part and so lists every file of that folder.
QFileInfoList matchingFiles(const QString& pattern)
{
    const QFileInfo info(pattern);
    QDir dir = info.dir();
    const QString namePattern = info.fileName().isEmpty() ? QStringLiteral("*") : info.fileName();
    return dir.entryInfoList({ namePattern }, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Cuts at the last dot only: "a.b.Tem0" gives "a.b", a name without a dot stays whole, and ".Tem0"
// gives an empty string.
QString baseName(const QFileInfo& file)
{
    const QString name = file.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

} // namespace

int listFiles(const QString& pattern, TextTable& table, int dateColumn)
{
    table.clear();
    const QFileInfoList files = matchingFiles(pattern);
    for (const QFileInfo& file : files) {
        const int row = table.appendRow({ baseName(file).toStdU16String() });
        const QDate date = file.lastModified().toLocalTime().date();
        std::u16string text;
        formatText(text, u"%04d/%02d/%02d", date.year(), date.month(), date.day());
        table.setCell(row, dateColumn, text);
    }
    return static_cast<int>(files.size());
}

int listFiles(const QString& pattern, QComboBox* combo)
{
    if (!combo)
        return 0;
    combo->clear();
    const QFileInfoList files = matchingFiles(pattern);
    for (const QFileInfo& file : files) {
        const QString name = baseName(file);
        const qsizetype open = name.indexOf(QLatin1Char('('));
        if (open < 0)
            continue;
        // "Plan(2).Tem0" is shown as "Plan", ten blanks and "(2)". A name that begins with "("
        // gets the blanks in front.
        combo->addItem(
            name.left(open) + QString(10, QLatin1Char(' ')) + name.mid(open), file.absoluteFilePath());
    }
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
    return static_cast<int>(files.size());
}

// A null target, a widget of the wrong type or an unknown kind gives 0, the same result as a
// pattern that matches nothing. `dateColumn` matters only for the list view.
int listFiles(const QString& pattern, QWidget* target, int kind, int dateColumn)
{
    if (kind == kListFilesComboBox)
        return listFiles(pattern, qobject_cast<QComboBox*>(target));
    if (kind == kListFilesListView) {
        auto* view = qobject_cast<QAbstractItemView*>(target);
        auto* model = view ? qobject_cast<TextTableModel*>(view->model()) : nullptr;
        if (!model)
            return 0;
        const int found = listFiles(pattern, model->table(), dateColumn);
        // The rows were changed directly in the table behind the model, so the refresh has to come
        // after the filling.
        model->refresh();
        return found;
    }
    return 0;
}

} // namespace varnholt
