// The input window of page No.8.
#include "ui/report/results/resultsinputwindow.h"

#include "core/report/results/resultsdata.h"
#include "core/report/results/resultslistops.h"
#include "ui/models/texttablemodel.h"
#include "ui/report/locationsymbolwindow.h"
#include "ui/report/results/resultslistpageview.h"
#include "ui/report/results/resultspictures.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <vector>

namespace varnholt {

namespace {

using Id = ResultsInputWindow::Id;

// Builds the dialog for entering the cells of the results list and passes each entry on to the
// page. controlTable describes the controls; their ids rise column by column, which lets columnOf
// tell the column from the id and refresh enable just the controls of the selected one. Events
// arrive in onCommand: Return in an edit and a click on a floor, direction or location button both
// end in the page's storeCellText, while the row, arrow and flaw buttons call its other commands.
// The selection and the next-cell direction are kept in ResultsData.
const char* const kFloors[] = { "RF", "12F", "11F", "10F", "9F", "8F", "7F", "6F", "5F", "4F", "3F", "2F",
    "1F", "1B", "2B", "M4F", "M3F", "M2F" };

// An entry's place in its table gives the button's id, so tables and id ranges must stay in step:
// W, the third direction, is 3024 + 2 = 3026. The text is both the caption and the value stored on
// a click, so the two BU buttons, ids 3036 and 3045, store the same.
struct Placed {
    const char* text;
    int x, y;
};
// The compass of the directions.
const Placed kDirections[] = { { "N", 320, 40 }, { "S", 320, 120 }, { "W", 270, 80 }, { "E", 370, 80 },
    { "NW", 270, 40 }, { "NE", 370, 40 }, { "SW", 270, 120 }, { "SE", 370, 120 } };
// The location symbols on the column sketch (x 440) and the beam sketch (x 735).
const Placed kLocations[] = { { "BU", 595, 70 }, { "RL", 450, 70 }, { "CU", 530, 40 }, { "SU", 530, 95 },
    { "SL", 530, 165 }, { "BL", 595, 150 }, { "FL", 450, 150 }, { "CL", 530, 215 }, { "BP", 595, 215 },
    { "BU", 860, 45 }, { "FL", 745, 215 }, { "RU", 935, 45 }, { "FU", 745, 45 }, { "RL", 935, 215 },
    { "GPU", 945, 95 }, { "GPL", 945, 175 }, { "GU", 860, 95 }, { "GL", 860, 175 }, { "CJ", 820, 135 } };

// The 18 floors fill two columns of nine, top to bottom.
constexpr int kFloorRows = 9;

std::vector<ControlSpec> controlTable()
{
    std::vector<ControlSpec> t;
    const auto add = [&](const char* cls, const QString& text, std::uint32_t style, int x, int y, int w,
                         int h, int id, int font = 9) {
        t.push_back({ 0, cls, text, style, x, y, w, h, id, font });
    };
    add(cls::Static, QStringLiteral("部材No."), ctl::NoWrap, 10, 12, 110, 20, Id::MemberLabelId);
    add(cls::EditCr, {}, 0, 10, 36, 120, 26, Id::MemberEditId);
    add(cls::Static, QStringLiteral("階"), ctl::NoWrap, 150, 12, 100, 20, Id::FloorLabelId);
    // "3F" has index 10, so it lands in the second column, second row: x 150 + 56 = 206, y 36 + 26
    // = 62, with id 3013.
    for (int i = 0; i < 18; ++i)
        add(cls::Button, QString::fromLatin1(kFloors[i]), 0, 150 + (i / kFloorRows) * 56,
            36 + (i % kFloorRows) * 26, 50, 24, Id::FirstFloorId + i);
    add(cls::Static, QStringLiteral("上記以外"), ctl::NoWrap, 150, 276, 100, 20, Id::FloorOtherLabelId);
    add(cls::EditCr, {}, 0, 150, 298, 106, 26, Id::FloorEditId);
    add(cls::Static, QStringLiteral("方向"), ctl::NoWrap, 270, 12, 100, 20, Id::DirectionLabelId);
    for (int i = 0; i < 8; ++i)
        add(cls::Button, QString::fromLatin1(kDirections[i].text), 0, kDirections[i].x, kDirections[i].y, 46,
            30, Id::FirstDirectionId + i);
    add(cls::Static, QStringLiteral("上記以外"), ctl::NoWrap, 270, 170, 100, 20, Id::DirectionOtherLabelId);
    add(cls::EditCr, {}, 0, 270, 192, 146, 26, Id::DirectionEditId);
    add(cls::Static, QStringLiteral("位置"), ctl::NoWrap, 440, 12, 100, 20, Id::LocationLabelId);
    for (int i = 0; i < 19; ++i)
        add(cls::Button, QString::fromLatin1(kLocations[i].text), 0, kLocations[i].x, kLocations[i].y, 50, 24,
            Id::FirstLocationId + i);
    add(cls::Static, QStringLiteral("上記以外"), ctl::NoWrap, 440, 276, 100, 20, Id::LocationOtherLabelId);
    add(cls::EditCr, {}, 0, 440, 298, 146, 26, Id::LocationEditId);
    add(cls::Button, QStringLiteral("略称 HELP"), 0, 600, 298, 110, 26, Id::HelpId);
    add(cls::Button, QStringLiteral("傷"), ctl::GroupBox, 1035, 6, 235, 70, Id::FlawGroupId);
    add(cls::Button, QStringLiteral("無し"), 0, 1050, 32, 95, 30, Id::NoFlawId);
    add(cls::Button, QStringLiteral("有り"), 0, 1160, 32, 95, 30, Id::FlawId);
    add(cls::Static, QStringLiteral("傷のデータNo."), ctl::NoWrap, 1035, 88, 200, 20, Id::DataNoLabelId);
    add(cls::EditCr, {}, 0, 1035, 110, 120, 26, Id::DataNoEditId);
    add(cls::Static, QStringLiteral("これまで使用したNo."), ctl::NoWrap, 1035, 146, 200, 20, Id::UsedLabelId);
    add(cls::ListView, {}, ctl::SingleSelection, 1035, 168, 235, 222, Id::UsedListId);
    add(cls::Button, QStringLiteral("一行削除"), 0, 10, 350, 100, 30, Id::DeleteRowId);
    add(cls::Button, QStringLiteral("一行挿入"), 0, 120, 350, 100, 30, Id::InsertRowId);
    add(cls::Button, QStringLiteral("次に進むセル"), ctl::GroupBox, 240, 334, 170, 56, Id::DirectionGroupId);
    add(cls::Button, QStringLiteral("右"), ctl::AutoRadio | ctl::Group, 255, 358, 60, 24, Id::RightId);
    add(cls::Button, QStringLiteral("下"), ctl::AutoRadio, 325, 358, 60, 24, Id::DownId);
    add(cls::Button, QStringLiteral("←"), 0, 440, 350, 44, 30, Id::LeftArrowId);
    add(cls::Button, QStringLiteral("→"), 0, 540, 350, 44, 30, Id::RightArrowId);
    add(cls::Button, QStringLiteral("↑"), 0, 490, 336, 44, 26, Id::UpArrowId);
    add(cls::Button, QStringLiteral("↓"), 0, 490, 364, 44, 26, Id::DownArrowId);
    return t;
}

/// The column whose controls an id belongs to; -1 for the controls always enabled.
int columnOf(int id)
{
    // The tests work only in this order, each taking the ids left over by the one before: 3022
    // gives 1, 3023 gives 2, and everything from 3065 on gives -1. A new control needs an id
    // inside the range of its column.
    if (id <= Id::MemberEditId)
        return 0;
    if (id <= Id::FloorEditId)
        return 1;
    if (id <= Id::DirectionEditId)
        return 2;
    if (id <= Id::HelpId)
        return 3;
    if (id <= Id::FlawId)
        return 4;
    if (id <= Id::UsedListId)
        return 5;
    return -1;
}

} // namespace

ResultsInputWindow::ResultsInputWindow(ResultsListPageView& page, ResultsData& data)
    : QDialog(&page)
    , m_page(page)
    , m_data(data)
{
    setWindowTitle(QStringLiteral("検査結果入力"));
    setFixedSize(1290, 400);
    setModal(false);
    // The sketches are created before the controls, because Qt stacks later siblings on top and
    // the location buttons lie over the pictures.
    for (const auto& [id, x] : { std::pair(kColumnSketchPicture, 440), std::pair(kBeamSketchPicture, 735) }) {
        auto* sketch = new QLabel(this);
        sketch->setPixmap(loadPicture(id));
        sketch->setGeometry(x, 34, 280, 221);
    }
    const std::vector<ControlSpec> table = controlTable();
    createControls(this, table, 0);
    m_used.setColumnSpecs({ { 0, 60, u"page" }, { 0, 120, u"No." } });
    m_usedModel = new TextTableModel(m_used, false, this);
    if (auto* view = control<QTableView>(this, Id::UsedListId))
        view->setModel(m_usedModel);
    // Set before the command handler is connected, so showing the stored direction does not run
    // onCommand.
    control<QRadioButton>(this, m_data.resultsDirection == 0 ? Id::RightId : Id::DownId)->setChecked(true);
    connect(controlEvents(this), &ControlEvents::command, this,
        [this](int id, int code, QWidget*) { onCommand(id, code); });
}

ResultsInputWindow::~ResultsInputWindow()
{
    // Done here, while the child controls still exist; the base class destructor deletes them
    // afterwards.
    releaseControlFonts(this);
}

void ResultsInputWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

void ResultsInputWindow::refresh()
{
    // -2 matches no result of columnOf, so without a selection the controls of all columns are
    // disabled and only those with -1 stay usable.
    const int column = m_data.resultsSelection.side >= 0 ? m_data.resultsSelection.column : -2;
    for (int id = Id::MemberLabelId; id <= Id::DownArrowId; ++id) {
        // Not every id in the range has a control, 3035 for one, so a missing one is passed over.
        if (QWidget* w = findControl(this, id))
            w->setEnabled(columnOf(id) < 0 || columnOf(id) == column);
    }
    m_used.clear();
    for (const auto& [page, number] : usedDataNumbers(m_data))
        m_used.appendRow({ QString::number(page).toStdU16String(), number });
    // The rows were replaced directly in m_used, so the model has to be told before the list shows
    // them.
    m_usedModel->refresh();
    if (column >= 0) {
        // Indexed by column. Column 4 has only the two buttons "無し" and "有り" and no edit, so its 0
        // leaves the focus where it is.
        const int edits[] = { Id::MemberEditId, Id::FloorEditId, Id::DirectionEditId, Id::LocationEditId, 0,
            Id::DataNoEditId };
        if (edits[column] != 0)
            if (auto* edit = control<QLineEdit>(this, edits[column]))
                edit->setFocus();
    }
}

void ResultsInputWindow::storeEdit(int editId)
{
    // Return may come from a control that is not an edit; the lookup then gives null and nothing
    // is stored.
    auto* edit = control<QLineEdit>(this, editId);
    if (!edit)
        return;
    const QString text = edit->text();
    // Emptied before the text is handed over, since storing can move the selection and the focus.
    // The edit therefore ends up empty whether or not the page accepts the text.
    edit->clear();
    m_page.storeCellText(text);
}

void ResultsInputWindow::onCommand(int id, int code)
{
    if (code == Vk::Return) {
        storeEdit(id);
        return;
    }
    if (code != Notify::Clicked)
        return;
    // Each range excludes its upper bound: 3003 to 3020, 3024 to 3031 and 3036 to 3054. The counts
    // must match the loops in controlTable.
    if ((id >= Id::FirstFloorId && id < Id::FirstFloorId + 18)
        || (id >= Id::FirstDirectionId && id < Id::FirstDirectionId + 8)
        || (id >= Id::FirstLocationId && id < Id::FirstLocationId + 19)) {
        m_page.storeCellText(controlText(this, id));
        return;
    }
    switch (id) {
    case Id::NoFlawId:
        m_page.markNoFlaw();
        break;
    case Id::FlawId:
        m_page.markFlaw();
        break;
    case Id::DeleteRowId:
        m_page.deleteRow();
        break;
    case Id::InsertRowId:
        m_page.insertRow();
        break;
    case Id::RightId:
    case Id::DownId:
        // Only the stored direction changes, 0 for right and 1 for down, the same coding the
        // constructor reads; the selection does not move.
        m_data.resultsDirection = id == Id::RightId ? 0 : 1;
        break;
    case Id::LeftArrowId:
        m_page.moveSelection(Arrow::Left);
        break;
    case Id::RightArrowId:
        m_page.moveSelection(Arrow::Right);
        break;
    case Id::UpArrowId:
        m_page.moveSelection(Arrow::Up);
        break;
    case Id::DownArrowId:
        m_page.moveSelection(Arrow::Down);
        break;
    case Id::HelpId:
        openLocationSymbolWindow(this);
        break;
    default:
        break;
    }
}

} // namespace varnholt
