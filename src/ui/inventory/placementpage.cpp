// The placement page.
#include "ui/inventory/placementpage.h"

#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/tooltips.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace varnholt {

namespace {

// Takes the dimensions of a plate part as either a rectangle or a circle or sector. The radio
// buttons decide which half of the page is enabled, and chooseShape keeps buttons and fields in
// step for clicks, for the start and for showPart. Values are carried as text in PlacementFields,
// without being checked or converted here. Enter leads through the fields of a shape by way of
// onCommand.
enum Id {
    Rectangle = 3000,
    Round = 3001,
    Vertical = 3005,
    Horizontal = 3006,
    Radius = 3010,
    Start = 3011,
    End = 3012,
};

// The ids are grouped by shape: 3002 to 3006 belong to the rectangle, 3007 to 3013 to the circle
// and sector. chooseShape relies on these runs, so a new control needs an id in the right one. The
// EditHalfCr fields are those whose Enter is handled in onCommand; the last field of each shape is
// a plain EditHalf.
const ControlSpec kControls[] = {
    { 0, cls::Button, QStringLiteral("矩形"), ctl::AutoRadio | ctl::Group, 10, 6, 80, 24, Rectangle, 2 },
    { 0, cls::Static, QStringLiteral("縦"), ctl::NoWrap, 100, 10, 30, 20, 3002, 2 },
    { 0, cls::EditHalfCr, QString(), ctl::Right, 130, 6, 80, 26, Vertical, 10 },
    { 0, cls::Static, QStringLiteral("x"), ctl::NoWrap | ctl::Centre, 212, 10, 20, 20, 3003, 2 },
    { 0, cls::Static, QStringLiteral("横"), ctl::NoWrap, 236, 10, 30, 20, 3004, 2 },
    { 0, cls::EditHalf, QString(), ctl::Right, 266, 6, 80, 26, Horizontal, 10 },
    { 0, cls::Button, QStringLiteral("円、扇形"), ctl::AutoRadio, 10, 44, 90, 24, Round, 2 },
    { 0, cls::Static, QStringLiteral("半径"), ctl::NoWrap, 100, 48, 40, 20, 3007, 2 },
    { 0, cls::EditHalfCr, QString(), ctl::Right, 140, 44, 60, 26, Radius, 10 },
    { 0, cls::Static, QStringLiteral("開始角"), ctl::NoWrap, 206, 48, 50, 20, 3008, 2 },
    { 0, cls::EditHalfCr, QString(), ctl::Right, 256, 44, 50, 26, Start, 10 },
    { 0, cls::Static, QStringLiteral("終了角"), ctl::NoWrap, 312, 48, 50, 20, 3009, 2 },
    { 0, cls::EditHalf, QString(), ctl::Right, 362, 44, 50, 26, End, 10 },
    { 0, cls::Static, QStringLiteral("円は半径のみ、扇形は反時計回り"), ctl::NoWrap, 100, 78, 300, 20, 3013,
        2 },
};

const ToolTipEntry kTips[] = {
    { Vertical, "小数点以下切り捨て。" },
    { Horizontal, nullptr },
    { 0, nullptr },
};

} // namespace

PlacementPage::PlacementPage(QWidget* parent)
    : QWidget(parent)
{
    createControls(this, kControls, 3013);
    attachToolTips(this, kTips);
    connect(controlEvents(this), &ControlEvents::command, this, &PlacementPage::onCommand);
    // The page opens as a rectangle, with the circle and sector fields disabled.
    chooseShape(true);
}

PlacementPage::~PlacementPage()
{
    releaseControlFonts(this);
}

void PlacementPage::chooseShape(bool rectangle)
{
    // The two buttons stand apart in the table, each in a group of its own, where a checked button
    // cannot be unchecked: each is set with its group's exclusivity lifted.
    for (auto [id, checked] : { std::pair { Rectangle, rectangle }, { Round, !rectangle } }) {
        auto* button = control<QRadioButton>(this, id);
        // A button may have no group, in which case it is set directly.
        QButtonGroup* group = button->group();
        if (group)
            group->setExclusive(false);
        button->setChecked(checked);
        if (group)
            group->setExclusive(true);
    }
    // For a rectangle 3002 to 3006 are enabled and 3007 to 3013 disabled; for the round shape it
    // is the reverse. Labels are switched along with their fields. The radio ids 3000 and 3001 lie
    // outside both runs, so the user can always switch back.
    for (int id = 3002; id <= 3006; ++id) {
        if (QWidget* w = findControl(this, id))
            w->setEnabled(rectangle);
    }
    for (int id = 3007; id <= 3013; ++id) {
        if (QWidget* w = findControl(this, id))
            w->setEnabled(!rectangle);
    }
}

void PlacementPage::onCommand(int id, int code, QWidget*)
{
    const bool enter = code == Vk::Return;
    // The tab reason makes the move act like the Tab key, on which a line edit selects its text,
    // ready to be overtyped.
    auto focus = [this](int field) {
        if (QWidget* w = findControl(this, field))
            w->setFocus(Qt::TabFocusReason);
    };
    switch (id) {
    case Rectangle:
        // A click does not release the other button, which is in a separate group, so chooseShape
        // has to do it.
        chooseShape(true);
        break;
    case Round:
        chooseShape(false);
        break;
    case Vertical:
        // Enter goes from Vertical to Horizontal, and from Radius through Start to End. Horizontal
        // and End have no case here, so the chain stops there.
        if (enter)
            focus(Horizontal);
        break;
    case Radius:
        if (enter)
            focus(Start);
        break;
    case Start:
        if (enter)
            focus(End);
        break;
    default:
        break;
    }
}

PlacementFields PlacementPage::fields() const
{
    // Fields are read up to 31 characters.
    auto text = [this](int id) { return controlText(this, id).left(31).toStdU16String(); };
    // The five texts are returned whichever shape is chosen, including those of disabled fields,
    // so the receiver must go by the rectangle flag. A text of 40 characters comes back as its
    // first 31.
    return { !control<QRadioButton>(this, Round)->isChecked(), text(Vertical), text(Horizontal), text(Radius),
        text(Start), text(End) };
}

void PlacementPage::showPart(const PlacementFields& fields)
{
    // The shape is set first, then every text is written, also into disabled fields, so nothing of
    // a previously shown part remains.
    chooseShape(fields.rectangle);
    setControlText(this, Vertical, QString::fromStdU16String(fields.vertical));
    setControlText(this, Horizontal, QString::fromStdU16String(fields.horizontal));
    setControlText(this, Radius, QString::fromStdU16String(fields.radius));
    setControlText(this, Start, QString::fromStdU16String(fields.startAngle));
    setControlText(this, End, QString::fromStdU16String(fields.endAngle));
}

} // namespace varnholt
