// The template window of the cover and No.1.
#include "ui/report/templatewindow.h"

#include "core/report/inspectionreport.h"
#include "core/report/reportpaths.h"
#include "ui/models/texttablemodel.h"
#include "ui/report/centreover.h"
#include "ui/report/reportpagehost.h"
#include "ui/report/reportpagewidget.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tabpages.h"
#include "ui/toolkit/tooltips.h"

#include <QTabBar>
#include <QTableView>

namespace varnholt {

namespace {

using namespace ctl;
using Id = TemplateWindow::Id;

// Runs the dialog that recalls, deletes and saves templates for one report page. The constructor
// fixes the template kind from the page, and that kind then decides the listing, the paths, the
// file extension and the part of the report that is saved. Recall and delete first copy the view's
// selection into the table and build the path from the name in column 0. A successful recall or
// save closes the window, while a failure shows a message and leaves it open.
const ControlSpec kWindowControls[] = {
    { 0, cls::TabControl, QString(), 0, 20, 20, 450, 220, Id::Tabs, 2 },
    { 0, cls::Static, QStringLiteral("テンプレートファイルは起動したフォルダーにあります」。"), NoWrap, 20,
        250, 450, 18, Id::Note, 7 },
};

// Positions count from the tab page's corner, not the window's. The page sits at 30, 70, so the
// button at 320, 120 appears at 350, 190 in the window.
const ControlSpec kRecallControls[] = {
    { 0, cls::Button, QStringLiteral("現在登録されているテンプレート"), GroupBox, 0, 0, 300, 165,
        Id::RecallGroup, 2 },
    { 0, cls::ListView, QString(), SingleSelection | ShowSelectionAlways, 12, 22, 276, 132, Id::RecallList,
        9 },
    { 0, cls::Button, QStringLiteral("適用"), PushButton, 320, 120, 100, 30, Id::RecallApply, 2 },
};

const ControlSpec kSaveControls[] = {
    { 0, cls::Static, QStringLiteral("ファイル名"), NoWrap, 10, 14, 80, 18, Id::SaveLabel, 2 },
    { 0, cls::EditCr, QString(), 0, 95, 10, 220, 24, Id::SaveName, 9 },
    { 0, cls::Button, QStringLiteral("参照..."), PushButton, 325, 8, 90, 28, Id::SaveBrowse, 2 },
    { 0, cls::Static,
        QStringLiteral("現在表示されている入力した項目が保存されます。\r\n工事名、年月日等、変化する項目は除"
                       "外されます。"),
        0, 10, 50, 400, 44, Id::SaveNote, 7 },
    { 0, cls::Button, QStringLiteral("保存"), PushButton, 320, 120, 100, 30, Id::SaveButton, 2 },
};

const ToolTipEntry kRecallTips[] = {
    { Id::RecallApply, "選択したテンプレートを現在のページに反映させます。" },
    { 0, nullptr },
};

const ToolTipEntry kSaveTips[] = {
    { Id::SaveName, "拡張子は必要ありません。" },
    { Id::SaveButton, "現在の表示されるページをテンプレートとして保存します。" },
    { 0, nullptr },
};

// Has an OK button alone, so callers ignore the answer.
Message errorMessage(const QString& text)
{
    return { text.toStdU16String(), u"Error", MessageIcon::Warning, MessageButtons::Ok };
}

QString textOf(const std::filesystem::path& path)
{
    return QString::fromStdU16String(textFromPath(path));
}

} // namespace

// The controls of the window must exist before createTabs runs, because it looks up the tab bar
// among them.
TemplateWindow::TemplateWindow(
    QWidget* owner, InspectionReport& report, ReportPageHost& host, ReportPage page)
    : QDialog(owner)
    , m_report(report)
    , m_host(host)
    , m_kind(templateKindForPage(page))
{
    setWindowTitle(QString::fromStdU16String(templateWindowTitle(page)));
    setFixedSize(500, 305);
    createControls(this, kWindowControls, Id::Note);
    createTabs();
    // Without an owner the window is passed as its own reference, so the call always gets a
    // widget.
    centreOver(this, owner ? owner : this);
}

// Fonts are released for each of the three widgets that createControls filled. The child widgets
// still exist here, as Qt deletes them later in the base destructor.
TemplateWindow::~TemplateWindow()
{
    releaseControlFonts(m_recall);
    releaseControlFonts(m_save);
    releaseControlFonts(this);
}

std::filesystem::path TemplateWindow::sysFolder() const
{
    return pathFromText(m_host.sysFolder().toStdU16String());
}

void TemplateWindow::createTabs()
{
    m_tabs = control<QTabBar>(this, Id::Tabs);
    m_tabs->addTab(QStringLiteral("テンプレートの呼び出し"));
    m_tabs->addTab(QStringLiteral("テンプレートの保存"));
    // The tab pages lie in the tab control's area, below its row of tabs.
    const QRect area(20 + 10, 20 + 50, 450 - 20, 220 - 55);
    // Both pages share one rectangle, so one has to be hidden; the recall page is the one shown
    // first.
    m_recall = new QWidget(this);
    m_save = new QWidget(this);
    for (QWidget* tab : { m_recall, m_save })
        tab->setGeometry(area);
    createControls(m_recall, kRecallControls, Id::RecallApply);
    createControls(m_save, kSaveControls, Id::SaveButton);
    attachToolTips(m_recall, kRecallTips);
    attachToolTips(m_save, kSaveTips);
    m_save->hide();

    // The table holds the rows and the model presents them to the view, so changes to the table
    // need a refresh of the model, as fillTemplates does.
    m_table.setColumnSpecs({ { 0, 120, u"ファイル名" }, { 0, 80, u"更新日時" } });
    m_model = std::make_unique<TextTableModel>(m_table);
    auto* list = control<QTableView>(m_recall, Id::RecallList);
    list->setModel(m_model.get());
    list->setColumnWidth(0, 120);
    list->setColumnWidth(1, 80);
    // The Delete key arrives as a command with the key as its code, which the handler below
    // matches.
    installTriggerKeys(list, { Vk::Delete });
    // A double click does the same as the apply button.
    connect(list, &QTableView::doubleClicked, this, [this] { recall(); });
    fillTemplates();

    connect(m_tabs, &QTabBar::currentChanged, this, [this] {
        // The order must match the addTab calls: index 0 is recall, index 1 is save.
        QWidget* const pages[] = { m_recall, m_save };
        switchTabPage(pages, m_currentTab, m_tabs);
    });
    connect(controlEvents(m_recall), &ControlEvents::command, this, [this](int id, int code, QWidget*) {
        if (id == Id::RecallList && code == Vk::Delete)
            deleteChosen();
        else if (id == Id::RecallApply && code == Notify::Clicked)
            recall();
    });
    connect(controlEvents(m_save), &ControlEvents::command, this, [this](int id, int code, QWidget*) {
        // Return in the name field saves just as the button does.
        if (id == Id::SaveName && code == Vk::Return)
            save();
        else if (id == Id::SaveBrowse && code == Notify::Clicked)
            browse();
        else if (id == Id::SaveButton && code == Notify::Clicked)
            save();
    });
}

// Lists the templates of this window's kind only. Column 0 must keep the plain entry name, since
// recall and deleteChosen turn it back into a path.
void TemplateWindow::fillTemplates()
{
    m_table.clear();
    for (const TemplateEntry& entry : listTemplates(sysFolder(), m_kind))
        m_table.appendRow({ entry.name, entry.date });
    m_model->refresh();
}

void TemplateWindow::recall()
{
    // The selection lives in the view until it is stored; without this step firstSelected would
    // not see the current choice.
    m_model->storeSelection(*control<QTableView>(m_recall, Id::RecallList)->selectionModel());
    const int row = m_table.firstSelected();
    // Nothing is chosen, so there is nothing to apply.
    if (row < 0)
        return;
    const std::filesystem::path path = templatePath(sysFolder(), m_table.cell(row, 0), m_kind);
    if (!recallTemplate(path, m_kind, m_report)) {
        ask(this, errorMessage(QStringLiteral("テンプレートファイルを読み込めません。\r\n") + textOf(path)));
        return;
    }
    // The page on view shows what the template brought.
    const ReportPage page = m_kind == TemplateKind::Cover ? PageCover : PageSpecification;
    // The host may have no such page at the moment; the report is changed all the same and just
    // the redraw is skipped.
    if (ReportPageWidget* shown = m_host.page(page)) {
        // Reloads the page from the report before the host hears of the change, so its fields do
        // not still show the old values.
        shown->pageActivated();
        shown->update();
    }
    accept();
    m_host.documentChanged();
}

// Removes the file first and the row second, so a file that could not be deleted stays in the
// list. The window remains open for further work.
void TemplateWindow::deleteChosen()
{
    auto* list = control<QTableView>(m_recall, Id::RecallList);
    m_model->storeSelection(*list->selectionModel());
    const int row = m_table.firstSelected();
    if (row < 0)
        return;
    if (ask(this, deleteTemplateQuestion()) != MessageAnswer::Ok)
        return;
    const std::filesystem::path path = templatePath(sysFolder(), m_table.cell(row, 0), m_kind);
    if (!deleteTemplate(path)) {
        ask(this, errorMessage(QStringLiteral("テンプレートファイルを削除できません。\r\n") + textOf(path)));
        return;
    }
    m_model->removeRow(row);
    // The row that followed becomes the chosen one.
    const int next = std::min(row, m_table.rowCount() - 1);
    list->clearSelection();
    // Deleting row 0 of three selects the new row 0; deleting row 2 selects row 1, as two rows
    // remain. After the last template is gone, next is -1 and nothing is selected.
    if (next >= 0)
        list->selectRow(next);
}

// Fills in the name field from an existing file and saves nothing itself. Without the folder it
// returns silently.
void TemplateWindow::browse()
{
    std::error_code error;
    if (!std::filesystem::is_directory(sysFolder(), error))
        return;
    // Drops the first character, the dot, because the filter pattern supplies its own.
    const QString extension = QString::fromStdU16String(std::u16string(templateExtension(m_kind))).mid(1);
    FileDialogRequest request;
    request.title = QStringLiteral("テンプレートファイル。");
    request.folder = m_host.sysFolder();
    request.filter = QStringLiteral("テンプレートファイル(*.%1)").arg(extension);
    request.defaultSuffix = extension;
    const QString chosen = chooseOpenFile(this, request);
    // An empty result means the dialog was cancelled, and the name field keeps its text.
    if (chosen.isEmpty())
        return;
    // Only the name is taken over. save builds its path in the Sys folder, wherever the chosen
    // file was.
    setControlText(m_save, Id::SaveName,
        QString::fromStdU16String(templateNameFromFile(pathFromText(chosen.toStdU16String()))));
}

// Asks and checks in a fixed order before writing: the shared-change warning, the name, the
// folder, then overwriting. Any step can end the save with no file touched.
void TemplateWindow::save()
{
    if (ask(this, sharedChangeWarning()) != MessageAnswer::Ok)
        return;
    const TemplateSavePlan plan
        = planTemplateSave(sysFolder(), controlText(m_save, Id::SaveName).toStdU16String(), m_kind);
    // An empty name ends the save without a message, whereas a refused one shows its reason.
    if (plan.check.status == TemplateNameCheck::Empty)
        return;
    if (plan.check.status == TemplateNameCheck::Refused) {
        ask(this, plan.check.refusal);
        return;
    }
    std::error_code error;
    // The folder is not created here. The error_code form keeps a failed lookup from throwing, so
    // it counts as no folder.
    if (!std::filesystem::is_directory(sysFolder(), error)) {
        ask(this,
            errorMessage(
                QStringLiteral("テンプレートを保存するフォルダーがありません。\r\n") + m_host.sysFolder()));
        return;
    }
    // The question comes up only when the plan found a file to replace; a new name goes straight
    // to saving.
    if (plan.replacesFile && ask(this, overwriteTemplateQuestion()) != MessageAnswer::Ok)
        return;
    std::string reason;
    // Saves from the report, not from the widgets, so what is written is what the page has already
    // read back into it.
    const bool saved = m_kind == TemplateKind::Cover
        ? saveCoverTemplate(plan.path, m_report.cover, &reason)
        : saveSpecificationTemplate(plan.path, m_report.specificationPage, &reason);
    if (!saved) {
        ask(this,
            errorMessage(QStringLiteral("テンプレートファイルを保存できません。\r\n") + textOf(plan.path)
                + QStringLiteral("\r\n") + QString::fromStdString(reason)));
        return;
    }
    // The report was only read, so unlike recall there is no change to announce.
    accept();
}

void TemplateWindow::paintEvent(QPaintEvent* event)
{
    // The base paints first so that the rule lies on top of the background.
    QDialog::paintEvent(event);
    paintTopRule(this);
}

// Blocks until the dialog closes and returns no result; the caller's side learns of a recalled
// template through the host's documentChanged.
void runTemplateWindow(QWidget* owner, InspectionReport& report, ReportPageHost& host, ReportPage page)
{
    TemplateWindow window(owner, report, host, page);
    window.exec();
}

} // namespace varnholt
