// The set-up window's control tables.
#include "ui/allocation/setupcontrols.h"

namespace varnholt::setup {

namespace {

using namespace ctl;

// Describes the controls of the allocation set-up window and its import window as rows of class,
// text, style, rectangle and id, fetched through the functions below. The fixed parts are constant
// tables handed out as spans, while the stock-length area is returned as a new vector on each
// call. That area has two layouts, check boxes or free text, and stockAreaIds joins the ids of
// both, so a caller need not know which one is on show. The import rows reuse ids of the main
// window, so an id has a meaning just inside its own window.
const ControlSpec kWindowControls[] = {
    { 0, cls::Static, QStringLiteral("場所 :"), VCentre | NoWrap, 18, 12, 50, 26, kIdLocationLabel, 2 },
    { 0, cls::Static, QString(), SunkenEdge | VCentre | NoWrap, 70, 10, 500, 30, kIdLocation, 0 },
    { 0, cls::ComboBox, QString(), DropDownList, 50, 42, 140, 400, kIdKind, 3 },
    { 0, cls::Button, QStringLiteral("180"), IconButton, 582, 8, 44, 36, kIdPrint, 0 },
    { 0, cls::Button, QStringLiteral("割り付ける部材の長さと数量"), GroupBox, 250, 50, 376, 372, kIdListGroup,
        2 },
    { 0, cls::ListView, QString(), ShowSelectionAlways, 262, 72, 352, 338, kIdList, 11 },
    { 0, cls::Button, QStringLiteral("部材"), GroupBox, 250, 428, 376, 108, kIdMemberGroup, 2 },
    { 0, cls::Static, QStringLiteral("部材マーク"), NoWrap, 264, 450, 104, 18, 3010, 2 },
    { 0, cls::Static, QStringLiteral("長さ (mm)"), NoWrap, 374, 450, 100, 18, 3005, 2 },
    { 0, cls::Static, QStringLiteral("数量"), NoWrap, 480, 450, 60, 18, 3006, 2 },
    { 0, cls::EditCr, QString(), MultiLine, 262, 470, 106, 26, kIdMark, 10 },
    { 0, cls::EditHalfCr, QString(), MultiLine | Right, 372, 470, 102, 26, kIdLength, 10 },
    { 0, cls::EditHalfCr, QString(), MultiLine | Right, 478, 470, 60, 26, kIdQuantity, 10 },
    { 0, cls::Button, QStringLiteral("↑ OK"), PushButton, 546, 468, 70, 30, kIdAddRow, 3 },
    { 0, cls::Button, QStringLiteral("エクセルからコピー..."), PushButton, 262, 504, 150, 26, kIdImport, 2 },
    { 0, cls::Button, QStringLiteral("削除"), PushButton, 420, 504, 80, 26, kIdDelete, 2 },
    { 0, cls::Button, QStringLiteral("全てクリヤー"), PushButton, 508, 504, 108, 26, kIdClear, 2 },
    { 0, cls::Static, QStringLiteral("先頭切捨て"), VCentre | NoWrap, 262, 548, 80, 24, 3011, 2 },
    { 0, cls::EditHalf, QString(), Right, 346, 548, 70, 24, kIdHeadTrim, 10 },
    { 0, cls::Static, QStringLiteral("mm"), VCentre | NoWrap, 420, 548, 30, 24, 3015, 2 },
    { 0, cls::Static, QStringLiteral("切り代"), VCentre | NoWrap, 262, 574, 80, 24, 3007, 2 },
    { 0, cls::EditHalf, QString(), Right, 346, 574, 70, 24, kIdKerf, 10 },
    { 0, cls::Static, QStringLiteral("mm"), VCentre | NoWrap, 420, 574, 30, 24, 3015, 2 },
    { 0, cls::Static, QStringLiteral("後尾切捨て"), VCentre | NoWrap, 262, 600, 80, 24, 3012, 2 },
    { 0, cls::EditHalf, QString(), Right, 346, 600, 70, 24, kIdTailTrim, 10 },
    { 0, cls::Static, QStringLiteral("mm"), VCentre | NoWrap, 420, 600, 30, 24, 3015, 2 },
    { 0, cls::Button, QStringLiteral("割り付け実行..."), PushButton, 466, 556, 150, 56, kIdRun, 3 },
};

// These rows end at x 244 or before, clear of the trim labels that start at x 262 in the same band
// of the window. The mixed box stands 20 pixels further in than the optimal box above it, which
// marks it as an option of that one.
const ControlSpec kOptimalControls[] = {
    { 0, cls::Button, QStringLiteral("在庫の端材を使う..."), PushButton, 24, 542, 200, 26, kIdRemnants, 2 },
    { 0, cls::Button, QStringLiteral("最適化（鋼材最少）"), AutoCheckBox, 24, 578, 220, 20, kIdOptimal, 2 },
    { 0, cls::Button, QStringLiteral("定尺の混在を許す"), AutoCheckBox, 44, 602, 200, 20, kIdMixed, 2 },
};

// Group on the first radio button opens a set that the next two join, so choosing one column
// clears the others. Giving a later button its own Group would split the set.
const ControlSpec kImportControls[] = {
    { 0, cls::Button, QStringLiteral("列の取り込み"), GroupBox, 20, 12, 380, 60, 3000, 2 },
    { 0, cls::Button, QStringLiteral("部材マーク"), AutoRadio | Group, 40, 36, 110, 24, kIdImportMark, 2 },
    { 0, cls::Button, QStringLiteral("長さ"), AutoRadio, 170, 36, 90, 24, kIdImportLength, 2 },
    { 0, cls::Button, QStringLiteral("数量"), AutoRadio, 280, 36, 90, 24, kIdImportQuantity, 2 },
    { 0, cls::Static,
        QStringLiteral(
            "エクセル側で縦一列を選択し Ctrl + C でコピーします。\r\nその後下のOk ボタンで取り込みます。\r\n"
            "既にデータが在る場合は最後の行に追加されます。"),
        0, 20, 84, 380, 60, kIdImportText, 2 },
    { 0, cls::Button, QStringLiteral("Ok"), PushButton, 160, 156, 100, 30, kIdImportOk, 3 },
};

} // namespace

// The span points into a table that lives as long as the program, so a caller may keep it. Id 3015
// stands on three "mm" labels, so a lookup by that id cannot tell them apart.
std::span<const ControlSpec> windowControls()
{
    return kWindowControls;
}

// The tips for these three ids are in windowToolTips, which returns them whether or not these
// controls were created.
std::span<const ControlSpec> optimalControls()
{
    return kOptimalControls;
}

// For the import window alone: kIdImportMark equals kIdKind (3001) and kIdImportText equals
// kIdStockHint (3004), so these rows in the set-up window would give two controls the same id.
std::span<const ControlSpec> importControls()
{
    return kImportControls;
}

const std::vector<ToolTipEntry>& windowToolTips()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // closing row with id 0 and a null text counts in size(), so a loop over the whole vector
    // meets it too.
    static const std::vector<ToolTipEntry> tips = {
        { kIdKind, "代表的な定尺サイズの候補です。一覧に無い場合は自由設定で数値を入力できます。" },
        { kIdList, "[↑ OK] で一行新規登録。選択されている場合は上書き。Delete キーで一行削除。" },
        { kIdAddRow, "入力した部材マーク、長さ、数をリストビューに一行登録します。" },
        { kIdMark,
            "部材の識別マークです。数値でも文字列でも可(最大１０文字)。Enter キーで隣の長さに移ります。" },
        { kIdLength, "部材の長さ。Enter キーで隣の数に移ります。" },
        { kIdQuantity,
            "部材の数。Enter キーでリストビューに一行登録します。OKボタンを押す必要はありません。" },
        { kIdImport, "縦列ごとに一気に取り込みます。" },
        { kIdDelete, "選択した横一行を削除します。[Delete] キーでも可。" },
        { kIdClear, "リストの全てを削除します。　！警告メッセージは出ません。" },
        { kIdPrint, "登録したリストを印刷します。" },
        { kIdHeadTrim, "最初の不整形切り捨てによる損失の長さ。" },
        { kIdKerf, "帯鋸等による損失の長さ。" },
        { kIdTailTrim, "最後尾不整形切り捨てによる損失の長さ。" },
        { kIdOptimal, "部材の配置を探し尽くし、鋼材の総延長が最も少ない割り付けを求めます。" },
        { kIdMixed, "チェックした定尺サイズを混ぜて使い、鋼材の総延長を最少にします。" },
        { kIdRemnants, "在庫ファイルの端材を新しい定尺より先に使います。" },
        { kIdRun, "チェックした中から最適な組み合わせでサイズを選択し、最適に部材を割り付けます。" },
        { 0, nullptr },
    };
    return tips;
}

// Measures everything from y0, so the frame, boxes and hint move together. With 3 labels and
// fullRange false, the frame runs from y 70 to 178, the boxes start at 95, 120 and 145, and the
// hint starts at 188.
std::vector<ControlSpec> stockBoxControls(const std::vector<QString>& labels, bool fullRange)
{
    const int y0 = fullRange ? 120 : 70;
    // Labels past the fourteenth are dropped without notice. The limit must match the loop in
    // stockAreaIds: a fifteenth box would get id 3047, which that list lacks. With no labels the
    // frame, then 33 high, and the hint are still returned.
    const int count = static_cast<int>(std::min<std::size_t>(labels.size(), 14));
    std::vector<ControlSpec> rows;
    rows.push_back({ 0, cls::Button, QStringLiteral("定尺サイズ"), GroupBox, 50, y0, 140, 25 * count + 33,
        kIdStockGroup, 2 });
    for (int i = 0; i < count; ++i) {
        // The index is also the id offset, so subtracting kIdFirstStockBox from a box's id gives
        // its label's position: id 3035 is label 2.
        rows.push_back({ 0, cls::Button, labels[static_cast<std::size_t>(i)], AutoCheckBox, 75,
            y0 + 25 + 25 * i, 75, 20, kIdFirstStockBox + i, 3 });
    }
    // Repeats the frame height, 25 * count + 33, and adds a gap of 10. Change both places
    // together, or the hint drifts from the frame.
    rows.push_back({ 0, cls::Static,
        QStringLiteral("複数選択可。\r\nチェックしたサイズ全てを\r\nシミュレーションします。"), 0, 50,
        y0 + 25 * count + 33 + 10, 180, 54, kIdStockHint, 2 });
    return rows;
}

// Sizes typed here are in metres, as the hint says, while the member length field is labelled in
// mm. A row added here needs its id in stockAreaIds too.
std::vector<ControlSpec> freeStockControls()
{
    return {
        { 0, cls::Static, QStringLiteral("サイズ"), NoWrap, 50, 128, 100, 16, kIdFreeLabel, 2 },
        { 0, "EDIT_ HALF_CR", QString(), MultiLine, 50, 145, 150, 22, kIdFreeText, 10 },
        { 0, cls::Static, QStringLiteral("カンマ , で区切って入力します。"), 0, 50, 172, 190, 20,
            kIdFreeHint1, 2 },
        { 0, cls::Static, QStringLiteral("例 7.5,10.5,13.0 \r\n注 !!  単位はメートル。"), 0, 50, 194, 190, 40,
            kIdFreeHint2, 2 },
    };
}

std::vector<int> stockAreaIds()
{
    std::vector<int> ids;
    for (int i = 0; i < 14; ++i)
        ids.push_back(kIdFirstStockBox + i);
    // The two layouts share no id, so at a given moment part of this list has no control, and a
    // caller must allow for that.
    for (int id :
        { kIdStockHint, kIdStockGroup, kIdFreeHint1, kIdFreeHint2, kIdFreeText, 3029, kIdFreeLabel, 3031 })
        ids.push_back(id);
    return ids;
}

} // namespace varnholt::setup
