// The engineer register window.
#include "ui/report/engineerswindow.h"

#include "core/records/atomicfile.h"
#include "core/report/pagefields.h"
#include "core/report/reportpaths.h"
#include "ui/models/texttablemodel.h"
#include "ui/report/picturedrag.h"
#include "ui/report/reportpagehost.h"
#include "ui/report/reportpagewidget.h"
#include "ui/report/specificationpage.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/filelisting.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tooltips.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTableView>

namespace varnholt {

namespace {

using namespace ctl;
using Id = EngineersWindow::Id;

// Keeps a register that is stored as bitmap files in the Sys folder: the name and number in the
// list are parsed from each file's name. fillRegister rebuilds the list, and m_files runs parallel
// to its rows so that removeEngineer knows which file to delete. Commands arrive in onCommand;
// browse picks a source picture, and registerEngineer checks the input, copies the picture and
// lists the folder again. Both kinds of change end in registerChanged, which refills the list of
// No.11 at once, while done refreshes those of No.1 once on closing.
const QString kInstruction = QStringLiteral(
    "\r\n 参照ボタンで技術者の画像ファイルを指定します。\r\n そこからシステムにコピーして保存します。");

// ChosenFile is a static text, not an edit field, so a path gets into it through browse and cannot
// be typed.
const ControlSpec kControls[] = {
    { 0, cls::ListView, QString(), SingleSelection | ShowSelectionAlways, 20, 15, 385, 200, Id::Register, 9 },
    { 0, cls::Button, QStringLiteral("技術者"), GroupBox, 20, 225, 385, 190, Id::Group, 2 },
    { 0, cls::Static, QStringLiteral("登録する画像ファイルのある場所"), NoWrap, 35, 248, 250, 18,
        Id::PlaceLabel, 2 },
    { 0, cls::Static, kInstruction, SunkenEdge, 35, 270, 290, 58, Id::ChosenFile, 7 },
    { 0, cls::Button, QStringLiteral("参照"), PushButton, 335, 270, 58, 28, Id::Browse, 2 },
    { 0, cls::Static, QStringLiteral("氏名"), NoWrap, 35, 344, 70, 18, Id::NameLabel, 2 },
    { 0, cls::Edit, QString(), 0, 110, 340, 160, 24, Id::Name, 9 },
    { 0, cls::Static, QStringLiteral("認証番号"), NoWrap, 35, 378, 70, 18, Id::NumberLabel, 2 },
    { 0, cls::Edit, QString(), 0, 110, 374, 160, 24, Id::Number, 9 },
    { 0, cls::Button, QStringLiteral("登録..."), PushButton, 290, 340, 100, 28, Id::Add, 2 },
    { 0, cls::Button, QStringLiteral("抹消"), PushButton, 290, 374, 100, 28, Id::Remove, 2 },
    { 0, cls::Button, QStringLiteral("OK"), PushButton, 305, 428, 100, 30, Id::Ok, 2 },
};

const ToolTipEntry kToolTips[] = {
    { Id::Browse, "ファイル選択ウインドウをひらきます。" },
    { Id::Name, "上のリストに登録する技術者の氏名を入力してください。" },
    { Id::Number, "資格証明書の認証番号を入力してください。" },
    { Id::Add, "氏名と認証番号を上のリストに登録します。" },
    { Id::Remove, "選択したリストの一行を登録リストから削除します。" },
    { 0, nullptr },
};

Message errorMessage(const QString& text)
{
    return { text.toStdU16String(), u"Error", MessageIcon::Warning, MessageButtons::Ok };
}

QString typed(const QWidget* window, int id, int capacity)
{
    return controlText(window, id).left(capacity);
}

} // namespace

EngineersWindow::EngineersWindow(QWidget* owner, ReportPageHost& host)
    : QDialog(owner)
    , m_host(host)
{
    setWindowTitle(QStringLiteral("技術者免許証の画像ファイル"));
    setFixedSize(425, 470);
    createControls(this, kControls, Id::Ok);
    m_table.setColumnSpecs({ { 0, 100, u"氏名" }, { 0, 100, u"認証番号" }, { 0, 100, u"更新日時" } });
    // m_table is declared before m_model, so the model is destroyed before the table it was built
    // on.
    m_model = std::make_unique<TextTableModel>(m_table);
    auto* view = control<QTableView>(this, Id::Register);
    view->setModel(m_model.get());
    for (int c = 0; c < 3; ++c)
        view->setColumnWidth(c, 100);
    // The Delete key in the list reaches onCommand as a command with the code Vk::Delete.
    installTriggerKeys(view, { Vk::Delete });
    attachToolTips(this, kToolTips);
    fillRegister();
    connect(controlEvents(this), &ControlEvents::command, this,
        [this](int id, int code, QWidget*) { onCommand(id, code); });
    placeWindow(this, 0);
}

// The fonts are released here while the child controls still exist; the base class destructor
// deletes those afterwards.
EngineersWindow::~EngineersWindow()
{
    releaseControlFonts(this);
}

void EngineersWindow::onCommand(int id, int code)
{
    // The Delete key is tested first because its code is not Notify::Clicked, and the next branch
    // would discard it.
    if (id == Id::Register && code == Vk::Delete)
        removeEngineer();
    else if (code != Notify::Clicked)
        return;
    else if (id == Id::Browse)
        browse();
    else if (id == Id::Add)
        registerEngineer();
    else if (id == Id::Remove)
        removeEngineer();
    else if (id == Id::Ok)
        accept();
}

void EngineersWindow::fillRegister()
{
    const QDir sys(m_host.sysFolder());
    listFiles(sys.filePath(QStringLiteral("*.bmp")), m_table, 2);
    m_files.clear();
    for (int row = 0; row < m_table.rowCount(); ++row) {
        // The stem is read before the cells are overwritten, because the path needs all of it.
        // "AB(12)" gives the file "AB(12).bmp" and the cells "AB" and "12"; a stem that does not
        // split stays whole in the first column, and its row can still be removed.
        const std::u16string stem = m_table.cell(row, 0);
        m_files << sys.filePath(QString::fromStdU16String(stem) + QStringLiteral(".bmp"));
        if (const auto entry = splitEngineerEntry(stem)) {
            m_table.setCell(row, 0, entry->name);
            m_table.setCell(row, 1, entry->number);
        }
    }
    m_model->refresh();
}

void EngineersWindow::browse()
{
    FileDialogRequest request;
    request.title = QStringLiteral("技術者のビットマップ画像。");
    request.folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    request.filter = QStringLiteral("ビットマップファイル(*.bmp)");
    request.defaultSuffix = QStringLiteral("bmp");
    const QString path = chooseOpenFile(this, request);
    // Cancelling the dialog keeps the file chosen earlier.
    if (path.isEmpty())
        return;
    setControlText(this, Id::ChosenFile, path);
    m_sourceChosen = true;
}

// Every check that fails shows its message and returns before anything is written. After a success
// the fields and the chosen file stay as they are, so another entry can be registered from the
// same picture.
void EngineersWindow::registerEngineer()
{
    // Longer input is cut to these lengths, not refused.
    const QString source = typed(this, Id::ChosenFile, 259);
    const QString name = typed(this, Id::Name, 63);
    const QString number = typed(this, Id::Number, 63);
    if (name.isEmpty() || number.isEmpty()) {
        ask(this, QStringLiteral("技術者の氏名と認証番号を入力してください。"), QStringLiteral("INFO"),
            MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    // Both texts become part of the file name, so each has to pass on its own; the first refusal
    // ends the registration.
    for (const auto& [text, subject] : { std::pair { name, u"氏名" }, std::pair { number, u"認証番号" } }) {
        // "(" and ")" would split the register entry at the wrong place.
        std::optional<Message> refusal = fileNameRefusal(text.toStdU16String(), subject);
        if (!refusal && (text.contains(QLatin1Char('(')) || text.contains(QLatin1Char(')'))))
            refusal = Message { std::u16string(subject) + u"に「(」「)」は使えません。", u"ERROR",
                MessageIcon::Warning, MessageButtons::Ok };
        if (refusal) {
            ask(this, *refusal);
            return;
        }
    }
    if (source == controlText(this, Id::ChosenFile) && !m_sourceChosen) {
        ask(this, QStringLiteral("参照ボタンで技術者の画像ファイルを指定してください。"),
            QStringLiteral("INFO"), MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    // The whole picture is in memory before the target is written, so the source may itself be a
    // file in the Sys folder. A file that can be read but yields no picture size is turned away
    // here as well.
    const auto bytes = readRegularFile(pathFromText(source.toStdU16String()));
    if (!bytes || !pictureFileSize(source)) {
        ask(this, unreadablePictureMessage(source));
        return;
    }
    const QString target = QDir(m_host.sysFolder())
                               .filePath(QString::fromStdU16String(
                                   engineerFileName(name.toStdU16String(), number.toStdU16String())));
    // A missing Sys folder is turned into a failed SaveResult, so it is reported through the same
    // message as a failed write.
    const SaveResult saved = QDir(m_host.sysFolder()).exists()
        ? saveFileReporting(pathFromText(target.toStdU16String()), *bytes)
        : SaveResult { false, "no Sys folder" };
    if (!saved) {
        ask(this,
            errorMessage(QStringLiteral("技術者の画像ファイルを登録できません。\r\n%1\r\n%2")
                             .arg(target, QString::fromStdString(saved.reason))));
        return;
    }
    fillRegister();
    registerChanged();
}

void EngineersWindow::removeEngineer()
{
    // The selection lives in the view, so it is stored in the table first; firstSelected would
    // otherwise answer from an older state.
    m_model->storeSelection(*control<QTableView>(this, Id::Register)->selectionModel());
    const int row = m_table.firstSelected();
    if (row < 0 || row >= m_files.size())
        return;
    const QString file = m_files[row];
    // The file goes first: if it cannot be deleted, the row stays and the list still matches the
    // folder. After that the same row must leave both m_files and the model, or later rows would
    // point at the wrong files.
    if (!QFile::remove(file)) {
        ask(this, errorMessage(QStringLiteral("技術者の画像ファイルを削除できません。\r\n") + file));
        return;
    }
    m_files.removeAt(row);
    m_model->removeRow(row);
    registerChanged();
}

// Runs only after a file was really written or deleted, so m_changed stays false after a refused
// or failed attempt. The engineers page may be absent; otherwise its pageActivated serves as the
// refill.
void EngineersWindow::registerChanged()
{
    m_changed = true;
    if (ReportPageWidget* engineers = m_host.page(PageEngineers))
        engineers->pageActivated();
}

// QDialog routes both accept and reject through done, so the OK button, Escape and the window's
// close button all pass here.
void EngineersWindow::done(int result)
{
    // No.1 offers the register in its three engineer lists: they are refilled (and hidden).
    if (m_changed) {
        if (auto* no1Page = qobject_cast<SpecificationPage*>(m_host.page(PageSpecification)))
            no1Page->refreshEngineerLists();
    }
    QDialog::done(result);
}

void EngineersWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    paintTopRule(this);
}

} // namespace varnholt
