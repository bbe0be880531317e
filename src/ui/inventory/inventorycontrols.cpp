// The control tables of the inventory window and the settings window.
#include "ui/inventory/inventorycontrols.h"

#include "core/inventory/jistable.h"

#include <QStringList>

namespace varnholt::inventory {

namespace {

using namespace ctl;

// Holds the layout of the inventory window and the settings window, with their tool tips, as
// constant tables and hands them out as spans without copying. A tip is tied to its control by id
// alone, so an id changed in one table must change in the other. The two windows number their
// controls separately and the ranges overlap: 3005 is Id::Automatic in one and SettingsId::Path in
// the other, so controls must be paired with the tips of their own window. The names of the
// standards are not stored here but gathered from the JIS table at each call.
const ControlSpec kInventoryControls[] = {
    { 0, cls::Button, QStringLiteral("入庫"), AutoRadio | Group, 40, 8, 70, 24, Id::Incoming, 2 },
    { 0, cls::Button, QStringLiteral("出庫"), AutoRadio, 120, 8, 70, 24, Id::Outgoing, 2 },
    { 0, cls::Static, QStringLiteral("場所 :"), VCentre | NoWrap, 220, 8, 50, 24, 3010, 2 },
    { 0, cls::Static, QString(), SunkenEdge | VCentre | NoWrap, 270, 8, 760, 24, Id::Location, 0 },
    { 0, cls::Button, QStringLiteral("鋼材データ"), GroupBox, 30, 36, 1360, 118, Id::DataGroup, 2 },
    { 0, cls::Static, QStringLiteral("管理番号"), NoWrap, 45, 58, 90, 18, 3006, 2 },
    { 0, cls::EditHalf, QString(), 0, 45, 78, 130, 26, Id::ManagementNumber, 10 },
    { 0, cls::Button, QStringLiteral("自動"), AutoCheckBox, 45, 110, 80, 24, Id::Automatic, 2 },
    { 0, cls::Button, QStringLiteral("発注日"), PushButton, 185, 54, 80, 22, Id::OrderDateButton, 2 },
    { 0, cls::EditHalf, QString(), 0, 185, 78, 100, 26, Id::OrderDate, 10 },
    { 0, cls::Static, QStringLiteral("鋼種"), NoWrap, 295, 58, 80, 18, 3008, 2 },
    { 0, cls::ComboBox, QString(), DropDown | Sorted, 295, 78, 120, 300, Id::Grade, 10 },
    { 0, cls::Static, QStringLiteral("規格"), NoWrap, 425, 58, 80, 18, 3009, 2 },
    { 0, cls::ComboBox, QString(), DropDown, 425, 78, 120, 300, Id::Standard, 10 },
    { 0, cls::Button, QStringLiteral("?"), PushButton, 550, 78, 26, 26, Id::Jis, 2 },
    { 0, cls::Button, QStringLiteral("形鋼..."), PushButton, 590, 72, 110, 40, Id::Catalogue, 3 },
    { 0, cls::Static, QStringLiteral("鋼番"), NoWrap, 715, 58, 40, 18, 3011, 2 },
    { 0, cls::Static, QStringLiteral("(証明番号)"), NoWrap, 755, 58, 80, 18, 3015, 2 },
    { 0, cls::EditHalf, QString(), 0, 715, 78, 120, 26, Id::Certificate, 10 },
    { 0, cls::Static, QStringLiteral("コイルNo."), NoWrap, 845, 58, 100, 18, 3012, 2 },
    { 0, cls::EditHalf, QString(), 0, 845, 78, 110, 26, Id::Coil, 10 },
    { 0, cls::Static, QStringLiteral("発注者"), NoWrap, 965, 58, 100, 18, 3013, 2 },
    { 0, cls::ComboBox, QString(), DropDown, 965, 78, 120, 300, Id::Orderer, 10 },
    { 0, cls::Static, QStringLiteral("製番"), NoWrap, 1095, 58, 100, 18, 3014, 2 },
    { 0, cls::EditHalf, QString(), 0, 1095, 78, 110, 26, Id::Job, 10 },
    { 0, cls::Button, QStringLiteral("在庫登録"), PushButton, 1220, 52, 150, 30, Id::Register, 3 },
    { 0, cls::Button, QStringLiteral("使用状況登録..."), PushButton | Disabled, 1220, 88, 150, 30, Id::Usage,
        3 },
    { 0, cls::ListView, QString(), SingleSelection | ShowSelectionAlways | CheckBoxes, 40, 160, 1365, 310,
        Id::StockList, 7 },
    { 0, cls::ListView, QString(), SingleSelection | ShowSelectionAlways | Hidden, 40, 370, 800, 300,
        Id::UsageList, 7 },
    { 0, cls::Button, QStringLiteral("選択解除"), PushButton, 1240, 472, 120, 23, Id::Deselect, 2 },
    { 0, cls::Static, QStringLiteral("✔は使用済み"), NoWrap, 50, 475, 120, 20, Id::UsedMarkNote, 2 },
};

// The texts promise behaviour, such as Delete removing a row of StockList or a click on the order
// date button opening a calendar, so a change in that handling has to be followed here. Controls
// without a row, such as Id::Location and Id::UsageList, have no tip.
const ToolTipEntry kInventoryTips[] = {
    { Id::ManagementNumber, "手動の場合は必須項目。数字、文字が使用可。あまりお勧めはしません。" },
    { Id::Automatic, "チェックを入れると重複しないようシステムが自動的に生成します。" },
    { Id::OrderDateButton, "カレンダーが表示されます。" },
    { Id::OrderDate, "今日の日付ですが変更可。発注日をクリックするとカレンダーが表示されます。" },
    { Id::Grade, "リストに無い場合は入力。候補は［ファイル］［システム設定］で変更可。" },
    { Id::Standard, "鋼種を選択すると自動的に設定されます。" },
    { Id::Jis, "JIS規格の一覧表示。" },
    { Id::Catalogue, "形鋼の種類と詳細データを提供します。在庫リストに登録するためには開いてください。" },
    { Id::Certificate, "鉄鋼メーカーが発行する証明番号。必須ではありません。" },
    { Id::Coil, "鉄鋼メーカーが発行する製造番号。必須ではありません。" },
    { Id::Orderer, "無ければ直接入力してください。必須ではありません。候補はシステム設定で登録できます。" },
    { Id::Job, "製造番号。会社での管理番号。必須ではありません。" },
    { Id::Register, "設定した鋼材データを下の在庫リストに登録します。" },
    { Id::Usage, "選択されている鋼材の使用状況を登録します。" },
    { Id::StockList, "選択されている場合は上書き。選択されていなければ新規登録。Delete キーで一行削除。" },
    { Id::Deselect, "リスト右側空白部のクリックでも選択解除。" },
    { 0, nullptr },
};

// Three columns start at x 20, 190 and 400; in the first two an edit field stands above the list
// it feeds. Those two fields are EditCr, in step with their tips, which say that Enter registers
// the entry. SettingsId::Save has the same value as Menu::Save, 113, so a handler serving both
// windows could not tell them apart by id.
const ControlSpec kSettingsControls[] = {
    { 0, cls::Static, QStringLiteral("システムファイルの保存場所"), NoWrap, 20, 14, 200, 20, 3001, 2 },
    { 0, cls::Static, QString(), SunkenEdge | VCentre | NoWrap, 20, 36, 560, 24, SettingsId::Path, 0 },
    { 0, cls::Static, QStringLiteral("鋼種"), NoWrap, 20, 72, 100, 20, 3002, 2 },
    { 0, cls::EditCr, QString(), 0, 20, 94, 140, 26, SettingsId::GradeEdit, 10 },
    { 0, cls::ListView, QString(), SingleSelection | ShowSelectionAlways | NoColumnHeader, 20, 126, 140, 240,
        SettingsId::Grades, 7 },
    { 0, cls::Button, QStringLiteral("初期値に戻す"), PushButton, 20, 374, 140, 28, SettingsId::Defaults, 2 },
    { 0, cls::Static, QStringLiteral("発注者"), NoWrap, 190, 72, 100, 20, 3004, 2 },
    { 0, cls::EditCr, QString(), 0, 190, 94, 180, 26, SettingsId::OrdererEdit, 10 },
    { 0, cls::ListView, QString(), SingleSelection | ShowSelectionAlways | NoColumnHeader, 190, 126, 180, 240,
        SettingsId::Orderers, 7 },
    { 0, cls::Static, QStringLiteral("使用済みにする長さ mm"), NoWrap, 400, 72, 180, 20, 3003, 2 },
    { 0, cls::EditHalf, QString(), Right, 400, 94, 100, 26, SettingsId::UsedUpLength, 10 },
    { 0, cls::Button, QStringLiteral("保存"), PushButton, 460, 366, 120, 34, SettingsId::Save, 3 },
};

// Orderers has a row with a null text, so the end of the table is marked by id 0 and not by a
// missing text. A loop that stopped at the first null text would never reach UsedUpLength.
const ToolTipEntry kSettingsTips[] = {
    { SettingsId::GradeEdit, "下のリストに無い場合は入力。 Enter キーで登録。" },
    { SettingsId::Grades,
        "選択されていなければ新規登録。選択されている場合は上書き。Delete キーで一行削除。" },
    { SettingsId::OrdererEdit, "発注者に登録する氏名を入力。 Enter キーで登録。" },
    { SettingsId::Orderers, nullptr },
    { SettingsId::UsedUpLength, "設定以下になると在庫リストの左端に自動的にチェックが入ります。" },
    { 0, nullptr },
};

} // namespace

// UsageList starts Hidden because its rectangle, y 370 to 670, lies over the lower 100 pixels of
// StockList and over the used mark note. The usage button starts Disabled, so it needs enabling
// before it can be pressed. Most entry fields follow one another with a gap of 10 pixels, as
// OrderDate ends at x 285 and Grade starts at 295, so widening one means shifting those to its
// right.
std::span<const ControlSpec> inventoryControls()
{
    return kInventoryControls;
}

std::span<const ToolTipEntry> inventoryToolTips()
{
    return kInventoryTips;
}

// The captions use the plain numbers 3001 to 3004, just below the SettingsId range that starts at
// 3005. A new caption needs a number that neither uses.
std::span<const ControlSpec> settingsControls()
{
    return kSettingsControls;
}

// The span includes the closing row, so it has six entries for five controls.
std::span<const ToolTipEntry> settingsToolTips()
{
    return kSettingsTips;
}

// Keeps the order of jisStandards and skips nothing, so entry n here is standard n of that table.
// The Standard combo box lacks the Sorted style that Grade has, so names added in this order stay
// in it.
QStringList standardNames()
{
    QStringList names;
    // The length is passed along with the characters, so a name needs no terminating null, and the
    // QString holds its own copy of the text.
    for (const JisStandard& standard : jisStandards())
        names << QString::fromUtf16(standard.name.data(), static_cast<qsizetype>(standard.name.size()));
    return names;
}

} // namespace varnholt::inventory
