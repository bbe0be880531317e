// The member-list printout window.
#include "ui/allocation/memberlistprintwindow.h"

#include "core/allocation/memberlistfile.h"
#include "ui/allocation/allocationprinting.h"
#include "ui/allocation/allocationsetupwindow.h"
#include "ui/allocation/prompt.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/tooltips.h"

#include <QStandardPaths>

namespace varnholt {

namespace {

using namespace ctl;

// Gathers the heading, steel names and file paths for one printout and feeds the lists to the
// printing code one after another. List 0 is the file currently open in the set-up window, and
// each further file adds a row of controls and a path. Printing loads the further files through
// the set-up window's single member list, replacing its rows each time, so the first list is
// copied beforehand and the current file is loaded again afterwards.
constexpr int kIdTitle = 3000;
constexpr int kIdDate = 3002;
constexpr int kIdProject = 3003;
constexpr int kIdAddList = 3004;
constexpr int kIdOk = 3005;
constexpr int kIdFirstSteel = 3006;
constexpr int kIdFirstPath = 3007;
constexpr int kWidth = 800;
constexpr int kHeight = 240;

const ControlSpec kControls[] = {
    { 0, cls::Static, QString(), Right | NoWrap, 550, 10, 230, 18, kIdDate, 2 },
    { 0, cls::Static, QStringLiteral("部材マーク、長さ、数量の印刷"), NoWrap, 20, 10, 320, 20, kIdTitle, 3 },
    { 0, cls::EditCr, QString(), MultiLine, 20, 40, 520, 30, kIdProject, 4 },
    { 0, cls::Static, QStringLiteral("鋼材"), NoWrap | VCentre, 40, 90, 44, 24, 3001, 3 },
    { 0, cls::Edit, QString(), 0, 87, 90, 250, 24, kIdFirstSteel, 3 },
    { 0, cls::Static, QString(), SunkenEdge | NoWrap | VCentre, 350, 85, 430, 30, kIdFirstPath, 0 },
    { 0, cls::Button, QStringLiteral("同じペーパーに印刷するファイルがある場合"), PushButton, 87, 125, 330,
        28, kIdAddList, 2 },
    { 0, cls::Button, QStringLiteral("OK"), PushButton, 620, 160, 160, 34, kIdOk, 3 },
};

const ToolTipEntry kTips[] = {
    { kIdProject, "表題になります。図番、作番、等々、変更する場合は書き換えてください。" },
    { kIdFirstSteel, "H-200x100x5.5x8  L-50x50x6... 等々。" },
    { 0, nullptr },
};

QString toQ(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

} // namespace

MemberListPrintWindow::MemberListPrintWindow(AllocationSetupWindow& owner)
    : QDialog(&owner)
    , m_owner(owner)
{
    setWindowTitle(QStringLiteral("部材リスト"));
    setFixedSize(kWidth, kHeight);
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int code, QWidget*) {
        if (id == kIdProject && code == 13) {
            if (QWidget* steel = findControl(this, kIdFirstSteel))
                steel->setFocus();
        } else if (id == kIdAddList && code == Notify::Clicked) {
            addFurtherList();
        } else if (id == kIdOk && code == Notify::Clicked) {
            print();
        }
    });
    createControls(this, kControls, kIdOk);
    attachToolTips(this, kTips);
    const AllocationJob& job = owner.job();
    setControlText(this, kIdDate, toQ(printTimeText(currentPrintTime())));
    setControlText(
        this, kIdProject, job.projectName.empty() ? QStringLiteral("工事名 : ") : toQ(job.projectName));
    setControlText(this, kIdFirstSteel, toQ(job.shapeKind));
    m_paths << owner.currentFilePath();
    setControlText(this, kIdFirstPath, m_paths.front());
    placeWindow(this, 0);
}

MemberListPrintWindow::~MemberListPrintWindow()
{
    releaseControlFonts(this);
}

void MemberListPrintWindow::addFurtherList()
{
    // The check comes before the file dialog because printing further lists overwrites the member
    // list, and with it any unsaved changes.
    if (const std::optional<AllocationMessage> refusal = m_owner.file().refuseFurtherFile()) {
        prompt::show(this, *refusal);
        return;
    }
    const QString path = prompt::chooseMemberFile(
        this, false, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // No file was chosen; nothing has been altered up to this point.
    if (path.isEmpty())
        return;
    // Taken before the path is appended, so it is the index of the new list. For k = 1 the window
    // grows to 270, the two buttons move to y = 155 and 190, and the new row at y = 120 gets the
    // ids 3008 and 3009.
    const int k = static_cast<int>(m_paths.size());
    m_paths << path;
    setFixedSize(kWidth, kHeight + 30 * k);
    if (QWidget* add = findControl(this, kIdAddList))
        add->move(add->x(), 125 + 30 * k);
    if (QWidget* ok = findControl(this, kIdOk))
        ok->move(ok->x(), 160 + 30 * k);
    createControl(this, { 0, cls::Edit, QString(), 0, 87, 90 + 30 * k, 250, 24, kIdFirstSteel + 2 * k, 3 });
    createControl(this,
        { 0, cls::Static, path, SunkenEdge | NoWrap | VCentre, 350, 85 + 30 * k, 430, 30,
            kIdFirstPath + 2 * k, 0 });
}

// Sets the steel name from the list's own row and then loads its file, both into state shared with
// the set-up window. An index outside m_paths yields an empty path and so false.
bool MemberListPrintWindow::loadList(int k)
{
    m_owner.job().shapeKind = controlText(this, kIdFirstSteel + 2 * k).toStdU16String();
    const QString path = m_paths.value(k);
    return !path.isEmpty() && m_owner.loadMembers(std::filesystem::path(path.toStdU16String()));
}

void MemberListPrintWindow::print()
{
    AllocationJob& job = m_owner.job();
    job.projectName = controlText(this, kIdProject).toStdU16String();
    job.shapeKind = controlText(this, kIdFirstSteel).toStdU16String();
    hide();

    // Copies the rows now, since the first call of loadNext replaces those in the set-up window.
    MemberListSource first { job.shapeKind, {} };
    for (const TextRow& row : m_owner.memberList().rows())
        first.rows.push_back({ row.cells.at(0), row.cells.at(1), row.cells.at(2) });
    m_lastLoaded = 0;
    // Called back by the printing code whenever it wants another list, so only one file is loaded
    // at a time. An empty result means that there are no more lists or that the next one could not
    // be loaded.
    auto loadNext = [this]() -> std::optional<MemberListSource> {
        const int next = m_lastLoaded + 1;
        if (next >= m_paths.size() || !loadList(next))
            return std::nullopt;
        // Moves on only after a successful load, so a value above 0 later shows that the current
        // file was replaced and must be reloaded.
        m_lastLoaded = next;
        MemberListSource list { m_owner.job().shapeKind, {} };
        for (const TextRow& row : m_owner.memberList().rows())
            list.rows.push_back({ row.cells.at(0), row.cells.at(1), row.cells.at(2) });
        return list;
    };
    printMemberList(this, std::move(first), loadNext, job.projectName);
    // Printing further lists replaced the member list: the current file comes back.
    if (m_paths.size() > 1 && m_lastLoaded > 0)
        loadList(0);
    done(1);
}

void MemberListPrintWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    paintTopRule(this);
}

} // namespace varnholt
