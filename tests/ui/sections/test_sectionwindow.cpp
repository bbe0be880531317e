// The catalogue window driven with real key and mouse events: layout by kind, the figures it
// shows, the length rules, and both opening modes.

#include "core/common/heapbalance.h"
#include "sectionuitest.h"
#include "ui/sections/sectionwindow.h"
#include "ui/sections/sectionwindowcontrols.h"
#include "ui/toolkit/picturepanel.h"
#include "ui/toolkit/testing/scriptedseam.h"
#include "ui/toolkit/testing/uitesting.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

using namespace varnholt;
using namespace varnholt::sectiontest;

namespace {

// Drives a catalogue that has no owner, shown directly by the fixture. The window is a plain
// member, so it is built anew for each test and no choice carries over to the next.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QComboBox* list(int id) { return control<QComboBox>(&window, id); }
    QLineEdit* edit(int id) { return control<QLineEdit>(&window, id); }
    QString text(int id) { return controlText(&window, id); }
    // isVisible() is true only if the parents are shown too, hence the show() in SetUp. A missing
    // control is reported as a failure of its own; otherwise it would pass as merely hidden.
    bool visible(int id)
    {
        QWidget* w = findControl(&window, id);
        EXPECT_NE(w, nullptr) << id;
        return w && w->isVisible();
    }
    void chooseKind(const char* name) { chooseText(list(SectionId::KindList), QString::fromUtf8(name)); }

    // Must stay ahead of the window: members are built in this order and destroyed in reverse, so
    // the seam covers the window's whole life.
    ScriptedSeam seam;
    SectionWindow window;
};

} // namespace

TEST_F(CatalogueTest, OpensWithNoKindAndTheDefaultDensity)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("形鋼データ"));
    EXPECT_EQ(window.size(), QSize(930, 290));
    EXPECT_EQ(list(SectionId::KindList)->count(), 26);
    // No kind is preselected. The user has to make the first choice, and until then there are no
    // sizes to work from.
    EXPECT_EQ(list(SectionId::KindList)->currentIndex(), -1);
    EXPECT_EQ(text(SectionId::Density), QStringLiteral("7.85"));
    EXPECT_EQ(list(SectionId::DensityList)->currentText(), QStringLiteral("7.85   鉄 SS"));
    EXPECT_EQ(text(SectionId::SizeCaption), QStringLiteral("サイズ"));
    EXPECT_FALSE(edit(SectionId::FreeLength)->isEnabled());
    // Some of these belong to plates: 3012, 3030, 3013 and 3031 appear with a plate kind, and
    // 3014, 3032 and 3033 only with its free-size entry.
    for (int id : { 3012, 3030, 3013, 3014, 3015, 3032, 3033, 3031, 3000 })
        EXPECT_FALSE(visible(id)) << id;
    EXPECT_EQ(findControl(&window, SectionId::KindList)->toolTip(),
        QStringLiteral("形鋼の種類です。最初に選択しなければなりません。"));
    EXPECT_EQ(
        findControl(&window, SectionId::TotalWeight)->toolTip(), QStringLiteral("単品重量 x 数量 = 総重量"));
    // item() may be called before any choice and then reports kind 0.
    EXPECT_EQ(window.item().kindCode, 0);
    // The drawing panel is created only once a kind is chosen, so code that looks for it must
    // expect null before that.
    EXPECT_EQ(window.findChild<PicturePanel*>(), nullptr);
}

// Follows one section through the whole calculation, then through the switch to a free length and
// back. The results depend on the length and quantity in force, so each switch must either
// recompute them or empty them.
TEST_F(CatalogueTest, EqualAngleWeightAndPaintChain)
{
    chooseKind("等辺アングル");
    EXPECT_EQ(text(SectionId::SizeCaption), QStringLiteral("サイズ　A x B x t"));
    EXPECT_EQ(list(SectionId::SizeList)->count(), 33);
    EXPECT_EQ(list(SectionId::SizeList)->currentText(), QStringLiteral("20 x 20 x 3"));
    EXPECT_EQ(text(SectionId::Area), QStringLiteral("1.127"));
    EXPECT_EQ(text(SectionId::Perimeter), QStringLiteral("76.6"));
    EXPECT_EQ(text(SectionId::Quantity), QStringLiteral("1"));
    EXPECT_EQ(entries(list(SectionId::LengthList)),
        (QStringList { QStringLiteral("5.5"), QStringLiteral("自由設定"), QStringLiteral("Excel 変換") }));
    // 1.127 x 7.85 x 0.1 = 0.884695, shown as 0.885. Times 5.5 gives 4.866, shown as 4.9.
    EXPECT_EQ(text(SectionId::UnitMass), QStringLiteral("0.885"));
    EXPECT_EQ(text(SectionId::SingleWeight), QStringLiteral("4.9"));
    EXPECT_EQ(text(SectionId::TotalWeight), QStringLiteral("4.9"));
    // The perimeter is in millimetres: 0.0766 x 5.5 = 0.4213.
    EXPECT_EQ(text(SectionId::PaintArea), QStringLiteral("0.421"));
    auto* drawing = window.findChild<PicturePanel*>();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->bitmapId(), 133);
    EXPECT_EQ(drawing->pos(), QPoint(80, 85));
    EXPECT_EQ(drawing->bitmapSize(), QSize(200, 122));
    EXPECT_EQ(
        findControl(&window, SectionId::UnitMass)->toolTip(), QStringLiteral("比重 x 断面積 = 単位質量"));

    // The free field is still empty, so there is no length to calculate with, and the results of
    // 5.5 must not stay in view.
    chooseText(list(SectionId::LengthList), QStringLiteral("自由設定"));
    EXPECT_TRUE(edit(SectionId::FreeLength)->isEnabled());
    EXPECT_TRUE(visible(SectionId::FreeLengthLabel));
    EXPECT_TRUE(text(SectionId::SingleWeight).isEmpty());
    EXPECT_TRUE(text(SectionId::TotalWeight).isEmpty());
    EXPECT_TRUE(text(SectionId::PaintArea).isEmpty());

    edit(SectionId::FreeLength)->setFocus();
    QTest::keyClicks(edit(SectionId::FreeLength), QStringLiteral("6000"));
    QTest::keyClick(edit(SectionId::FreeLength), Qt::Key_Return);
    // Enter in the free length moves the focus on to the quantity.
    EXPECT_EQ(QApplication::focusWidget(), edit(SectionId::Quantity));
    typeInto(edit(SectionId::Quantity), QStringLiteral("2"));
    // With 6 metres: 0.884695 x 6 = 5.308, and x 2 = 10.616. The paint area is 0.0766 x 6 x 2 =
    // 0.9192.
    EXPECT_EQ(text(SectionId::SingleWeight), QStringLiteral("5.3"));
    EXPECT_EQ(text(SectionId::TotalWeight), QStringLiteral("10.6"));
    EXPECT_EQ(text(SectionId::PaintArea), QStringLiteral("0.919"));
    EXPECT_DOUBLE_EQ(window.item().length, 6.0);

    // Back to a listed length: the free length is emptied and locked again.
    chooseText(list(SectionId::LengthList), QStringLiteral("5.5"));
    EXPECT_TRUE(text(SectionId::FreeLength).isEmpty());
    EXPECT_FALSE(edit(SectionId::FreeLength)->isEnabled());
    EXPECT_FALSE(visible(SectionId::FreeLengthLabel));
    // The quantity 2 survives the change of length. The total comes from unrounded figures:
    // 0.884695 x 5.5 x 2 = 9.73, where the displayed 4.9 x 2 would give 9.8.
    EXPECT_EQ(text(SectionId::TotalWeight), QStringLiteral("9.7"));

    // Quantity 0 clears total weight and paint area.
    typeInto(edit(SectionId::Quantity), QStringLiteral("0"));
    EXPECT_TRUE(text(SectionId::TotalWeight).isEmpty());
    EXPECT_TRUE(text(SectionId::PaintArea).isEmpty());
}

TEST_F(CatalogueTest, SizeChoiceResetsQuantityAndOvertypedAreaCounts)
{
    chooseKind("H形鋼");
    EXPECT_EQ(text(SectionId::Area), QStringLiteral("11.849"));
    EXPECT_EQ(text(SectionId::Perimeter), QStringLiteral("376.3"));
    // A quantity other than 1 is needed here to show that the size choice below sets it back.
    typeInto(edit(SectionId::Quantity), QStringLiteral("5"));
    chooseText(list(SectionId::SizeList), QStringLiteral("200 x 100 x 5.5 x 8"));
    EXPECT_EQ(text(SectionId::Quantity), QStringLiteral("1"));
    EXPECT_EQ(text(SectionId::Area), QStringLiteral("26.669"));
    EXPECT_EQ(text(SectionId::UnitMass), QStringLiteral("20.935"));
    EXPECT_EQ(window.item().sizeLabel, u"200 x 100 x 5.5 x 8");

    // An overtyped area is used in place of the catalogue value, but only when another field next
    // triggers the calculation.
    typeInto(edit(SectionId::Area), QStringLiteral("30"));
    EXPECT_EQ(text(SectionId::UnitMass), QStringLiteral("20.935")); // the area field starts no action
    typeInto(edit(SectionId::Quantity), QStringLiteral("2"));
    // 30 x 7.85 x 0.1 = 23.55, and x 6.0 metres = 141.3.
    EXPECT_EQ(text(SectionId::UnitMass), QStringLiteral("23.550"));
    EXPECT_EQ(text(SectionId::SingleWeight), QStringLiteral("141.3"));
}

TEST_F(CatalogueTest, DensityListAndDensityField)
{
    chooseKind("等辺アングル");
    chooseEntry(list(SectionId::DensityList), 0);
    // The text taken from the list keeps a trailing blank, and the calculation has to cope with
    // it: 1.127 x 7.874 x 0.1 = 0.8874.
    EXPECT_EQ(text(SectionId::Density), QStringLiteral("7.874 "));
    EXPECT_EQ(text(SectionId::UnitMass), QStringLiteral("0.887"));

    // A density that is no finite number above 0 clears the results and is named in the hint line
    // until the field holds one again; the figures of the old density never stay in view.
    for (const char* density : { "", "abc", "-7.85", "0", "1e400" }) {
        // Names the input in a failure message, since all of them run through the same checks.
        // "1e400" is well formed but too large for a double, so a test for "above 0" alone would
        // not stop it.
        SCOPED_TRACE(density);
        typeInto(edit(SectionId::Density), QString::fromUtf8(density));
        EXPECT_EQ(text(SectionId::Hint), QStringLiteral("比重　!!"));
        for (int id :
            { SectionId::UnitMass, SectionId::SingleWeight, SectionId::TotalWeight, SectionId::PaintArea })
            EXPECT_TRUE(text(id).isEmpty()) << id;
    }
    typeInto(edit(SectionId::Density), QStringLiteral("2.7"));
    // The window recovers as soon as the field is valid: 1.127 x 2.7 x 0.1 = 0.3043. The hint line
    // returns to its normal text.
    EXPECT_EQ(text(SectionId::UnitMass), QStringLiteral("0.304"));
    EXPECT_EQ(text(SectionId::Hint), QStringLiteral("設定するのは　サイズ、　長さ、　数量。"));

    // A quantity outside 1 .. 999,999 clears total and paint; 99999999999 never wraps.
    for (const char* quantity : { "0", "-2", "1000000", "99999999999" }) {
        SCOPED_TRACE(quantity);
        typeInto(edit(SectionId::Quantity), QString::fromUtf8(quantity));
        EXPECT_EQ(text(SectionId::Hint), QStringLiteral("数量　!!"));
        // The single weight doesn't depend on the quantity, so it stays while the figures that do
        // are cleared.
        EXPECT_FALSE(text(SectionId::SingleWeight).isEmpty());
        EXPECT_TRUE(text(SectionId::TotalWeight).isEmpty());
        EXPECT_TRUE(text(SectionId::PaintArea).isEmpty());
    }
    // The largest accepted quantity; 1000000 in the list above is the first one refused.
    typeInto(edit(SectionId::Quantity), QStringLiteral("999999"));
    EXPECT_FALSE(text(SectionId::TotalWeight).isEmpty());
    EXPECT_EQ(text(SectionId::Hint), QStringLiteral("設定するのは　サイズ、　長さ、　数量。"));
}

// Plates are calculated from thickness and size instead of length, so choosing one swaps the
// fields, the hint and the tooltips. The test goes on to the free plate size and then back to a
// section, to show that the swap is fully undone.
TEST_F(CatalogueTest, PlatesSwitchTheLayout)
{
    chooseKind("鋼板");
    // The controls in this list come back when a section is chosen at the end of the test, except
    // 3015, which isn't checked there.
    for (int id : { 3004, 3021, 3005, 3022, 3006, 3007, 3024, 3025, 3015 })
        EXPECT_FALSE(visible(id)) << id;
    for (int id : { 3012, 3030, 3013, 3031 })
        EXPECT_TRUE(visible(id)) << id;
    for (int id : { 3014, 3032, 3033, 3034 })
        EXPECT_FALSE(visible(id)) << id; // the free size fields wait for the free-size entry
    EXPECT_EQ(text(SectionId::Hint), QStringLiteral("設定するのは　サイズ、　厚さ、　数量。"));
    EXPECT_EQ(findControl(&window, SectionId::UnitMass)->toolTip(), QStringLiteral("比重 x 厚さ = 単位質量"));
    EXPECT_EQ(findControl(&window, SectionId::SingleWeight)->toolTip(),
        QStringLiteral("単位質量 x サイズ = 単品重量"));
    EXPECT_EQ(findControl(&window, SectionId::PaintArea)->toolTip(), QStringLiteral("縦 x 横 = 塗装面積"));
    EXPECT_EQ(list(SectionId::SizeList)->count(), 7);
    EXPECT_EQ(list(SectionId::ThicknessList)->count(), 34);
    EXPECT_EQ(window.findChild<PicturePanel*>()->bitmapId(), 139);

    chooseText(list(SectionId::ThicknessList), QStringLiteral("3.2"));
    // 3.2 x 7.85 = 25.12 per square metre. The sheet is 0.914 x 1.829 = 1.6717 square metres, so
    // it weighs 41.99.
    EXPECT_EQ(text(SectionId::UnitMass), QStringLiteral("25.120"));
    EXPECT_EQ(text(SectionId::SingleWeight), QStringLiteral("42.0"));
    EXPECT_EQ(text(SectionId::TotalWeight), QStringLiteral("42.0"));
    // Both faces count: 2 x 1.6717 = 3.3434, although the tooltip names only height x width.
    EXPECT_EQ(text(SectionId::PaintArea), QStringLiteral("3.343"));
    auto* sides = control<QCheckBox>(&window, SectionId::IncludeSides);
    QTest::mouseClick(sides, Qt::LeftButton);
    EXPECT_TRUE(sides->isChecked());
    // The edges add perimeter x thickness: 2 x (0.914 + 1.829) x 0.0032 = 0.0176, which makes
    // 3.361.
    EXPECT_EQ(text(SectionId::PaintArea), QStringLiteral("3.361"));

    // Quantity 0 clears total weight and paint area of a plate and is named.
    typeInto(edit(SectionId::Quantity), QStringLiteral("0"));
    EXPECT_TRUE(text(SectionId::TotalWeight).isEmpty());
    EXPECT_TRUE(text(SectionId::PaintArea).isEmpty());
    EXPECT_EQ(text(SectionId::Hint), QStringLiteral("数量　!!"));

    chooseText(list(SectionId::SizeList), QStringLiteral("自由設定  V x H  (mm)"));
    for (int id : { 3014, 3032, 3033, 3034 })
        EXPECT_TRUE(visible(id)) << id;
    EXPECT_EQ(text(SectionId::PlateSizeLabel), QStringLiteral("縦 x 横 mm"));
    // Choosing a size sets the quantity back to 1, which also ends the refused 0 from the step
    // before.
    EXPECT_EQ(text(SectionId::Quantity), QStringLiteral("1"));
    EXPECT_TRUE(text(SectionId::SingleWeight).isEmpty());
    EXPECT_TRUE(text(SectionId::TotalWeight).isEmpty());
    typeInto(edit(SectionId::PlateV), QStringLiteral("1000"));
    EXPECT_TRUE(text(SectionId::SingleWeight).isEmpty()); // no H yet
    // Enter leads from the first plate field to the second, so both can be typed without the
    // mouse.
    QTest::keyClick(edit(SectionId::PlateV), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit(SectionId::PlateH));
    QTest::keyClicks(edit(SectionId::PlateH), QStringLiteral("2000"));
    // The thickness 3.2 is still in force: 1 x 2 x 25.12 = 50.24.
    EXPECT_EQ(text(SectionId::SingleWeight), QStringLiteral("50.2"));
    // The side box is still ticked, so the edges count here too: 2 x 2 + 2 x (1 + 2) x 0.0032 =
    // 4.0192.
    EXPECT_EQ(text(SectionId::PaintArea), QStringLiteral("4.019"));
    EXPECT_EQ(window.item().sizeLabel, u"自由設定  V x H  (mm)");

    // Going back to a section must hide the free size fields as well, which were still open at
    // this point.
    chooseKind("H形鋼");
    for (int id : { 3004, 3021, 3005, 3022, 3006, 3007, 3024, 3025 })
        EXPECT_TRUE(visible(id)) << id;
    for (int id : { 3012, 3030, 3013, 3014, 3032, 3033, 3031 })
        EXPECT_FALSE(visible(id)) << id;
    EXPECT_EQ(text(SectionId::Hint), QStringLiteral("設定するのは　サイズ、　長さ、　数量。"));
    EXPECT_EQ(
        findControl(&window, SectionId::PaintArea)->toolTip(), QStringLiteral("周長 x 長さ = 塗装面積"));
    EXPECT_EQ(findControl(&window, SectionId::SingleWeight)->toolTip(),
        QStringLiteral("単位質量 x 長さ = 単品重量"));
}

// This kind has no fixed lengths, so the free entry comes first and is current at once. The field
// has to be unlocked without the user touching the length list.
TEST_F(CatalogueTest, ColumnOffersOnlyAFreeLengthAtOnce)
{
    chooseKind("コラム BCR295");
    EXPECT_EQ(entries(list(SectionId::LengthList)),
        (QStringList { QStringLiteral("自由設定"), QStringLiteral("Excel 変換") }));
    EXPECT_TRUE(edit(SectionId::FreeLength)->isEnabled());
    EXPECT_TRUE(visible(SectionId::FreeLengthLabel));
    EXPECT_TRUE(visible(SectionId::Note));
    EXPECT_EQ(text(SectionId::Note), QStringLiteral("外側曲率半径を 2.5ｔ として算出"));
    EXPECT_EQ(text(SectionId::Area), QStringLiteral("45.324"));
    QTest::keyClicks(edit(SectionId::FreeLength), QStringLiteral("1000"));
    // 45.324 x 7.85 x 0.1 = 35.579 for a length of 1000 mm.
    EXPECT_EQ(text(SectionId::SingleWeight), QStringLiteral("35.6"));

    // The typed 1000 must not survive the change of kind: the field is emptied and locked, and the
    // first listed length applies.
    chooseKind("H形鋼");
    EXPECT_FALSE(visible(SectionId::Note));
    EXPECT_FALSE(edit(SectionId::FreeLength)->isEnabled());
    EXPECT_TRUE(text(SectionId::FreeLength).isEmpty());
    EXPECT_EQ(list(SectionId::LengthList)->currentText(), QStringLiteral("6.0"));
}

// Enter hands on to the next field with its text selected, so that the figure typed next
// replaces the quantity "1" instead of making it "13".
TEST_F(CatalogueTest, EnterMovesOnWithTheNextFieldReadyToOvertype)
{
    chooseKind("コラム BCR295");
    edit(SectionId::FreeLength)->setFocus();
    QTest::keyClicks(edit(SectionId::FreeLength), QStringLiteral("1000"));
    QTest::keyClick(edit(SectionId::FreeLength), Qt::Key_Return);
    // Asserted, because the keys below go to whichever widget has the focus; with the wrong one
    // the later checks would mean nothing.
    ASSERT_EQ(QApplication::focusWidget(), edit(SectionId::Quantity));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    EXPECT_EQ(text(SectionId::Quantity), QStringLiteral("3"));
    // 35.57934 x 3 = 106.738. Tripling the displayed 35.6 would give 106.8, so the total is taken
    // from the unrounded weight.
    EXPECT_EQ(text(SectionId::TotalWeight), QStringLiteral("106.7"));

    chooseKind("鋼板");
    chooseText(list(SectionId::SizeList), QStringLiteral("自由設定  V x H  (mm)"));
    // The second field is filled in advance, so that Enter arrives at a field with text in it.
    // Without the selection, 2000 would be added to the 500 instead of replacing it.
    typeInto(edit(SectionId::PlateH), QStringLiteral("500"));
    edit(SectionId::PlateV)->setFocus();
    QTest::keyClicks(edit(SectionId::PlateV), QStringLiteral("1000"));
    QTest::keyClick(edit(SectionId::PlateV), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), edit(SectionId::PlateH));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2000"));
    EXPECT_EQ(text(SectionId::PlateH), QStringLiteral("2000"));
    QTest::keyClick(edit(SectionId::PlateH), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), edit(SectionId::Quantity));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    EXPECT_EQ(text(SectionId::Quantity), QStringLiteral("2"));
}

// The lengths on offer depend on the size row and not just on the kind, so the length list has to
// be refilled with each size choice.
TEST_F(CatalogueTest, LengthListFollowsTheChosenPipeRow)
{
    chooseKind("配管用アーク溶接炭素鋼鋼管 STPY400");
    const QStringList sixOnly { QStringLiteral("6.0"), QStringLiteral("自由設定"),
        QStringLiteral("Excel 変換") };
    EXPECT_EQ(entries(list(SectionId::LengthList)), sixOnly);
    chooseText(list(SectionId::SizeList), QStringLiteral("400A  406.4  6.4"));
    EXPECT_EQ(entries(list(SectionId::LengthList)),
        (QStringList { QStringLiteral("6.0"), QStringLiteral("12.0"), QStringLiteral("自由設定"),
            QStringLiteral("Excel 変換") }));
    // 12.0 is chosen first and then a size that doesn't offer it. The selection falls back to the
    // first entry, 6.0, and doesn't keep a length this pipe lacks.
    chooseText(list(SectionId::LengthList), QStringLiteral("12.0"));
    chooseText(list(SectionId::SizeList), QStringLiteral("400A  406.4  9.5"));
    EXPECT_EQ(entries(list(SectionId::LengthList)), sixOnly);
    EXPECT_EQ(list(SectionId::LengthList)->currentIndex(), 0);
}

// A plain QDialog closes on Escape and may trigger a default button on Enter. Here Enter serves to
// move between fields, so neither key may end the window or raise a message.
TEST_F(CatalogueTest, EscapeAndEnterDoNotClose)
{
    chooseKind("丸棒");
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(edit(SectionId::Quantity), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(seam.messages.isEmpty());
}

// Doesn't use the fixture, because runSectionCatalogue creates its own window and blocks until
// that window closes.
TEST(CatalogueModal, RunsModallyUntilTheCloseBox)
{
    ScriptedSeam seam;
    // Taken before the window exists, so that both the one extra object while it is open and the
    // return to the old level can be checked.
    const long balance = heapBalance();
    bool sawModal = false;
    // Has to be set before the blocking call, as nothing after that call runs while the window is
    // open.
    varnholt::testing::onNextModal([&](QWidget* modal) {
        // Recorded in a flag that is checked afterwards; if the callback were never run, the
        // expectations inside it would be skipped without a failure.
        sawModal = modal->windowTitle() == QStringLiteral("形鋼データ") && modal->isModal();
        EXPECT_EQ(heapBalance(), balance + 1); // the window's SectionItem
        QTest::keyClick(modal, Qt::Key_Escape);
        EXPECT_TRUE(modal->isVisible());
        // Ends the modal run, so that runSectionCatalogue returns and the test can go on.
        modal->close();
    });
    runSectionCatalogue(nullptr);
    EXPECT_TRUE(sawModal);
    // The item has been released by the time the call returns, with no further events delivered by
    // the test.
    EXPECT_EQ(heapBalance(), balance);
}
