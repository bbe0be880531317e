// The catalogue as the inventory's input form: opened modeless from a stand-in owner, filled from
// its current stock row, handing it complete items and telling it when it closes.

#include "sectionuitest.h"
#include "ui/sections/sectioncatalogueowner.h"
#include "ui/sections/sectionwindow.h"
#include "ui/sections/sectionwindowcontrols.h"
#include "ui/toolkit/testing/scriptedseam.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <optional>

using namespace varnholt;
using namespace varnholt::sectiontest;

namespace {

/// A stand-in for the inventory window: one current stock row and a record of every call.
class StandInOwner : public SectionCatalogueOwner {
public:
    QWidget* ownerWindow() override { return &window; }
    QStringList currentStockRow() const override { return row; }
    void catalogueOpened(SectionWindow* catalogue) override { opened = catalogue; }
    void sectionData(const SectionItem& item, SectionWindow* catalogue) override
    {
        // Each item must come from the window that announced itself in catalogueOpened, so that
        // call has to come first.
        EXPECT_EQ(catalogue, opened);
        // The braces fill Received by position. Most neighbours are doubles, so a changed order in
        // either place would compile and mix up the figures.
        received.push_back(
            { item.kindCode, item.kindName, item.sizeLabel, item.area, item.unitMass, item.length,
                item.singleWeight, item.quantity, item.density, item.thickness, item.plateV, item.plateH });
    }
    void childDone(SectionWindow* catalogue) override { done = catalogue; }

    /// A stock row with the columns the catalogue reads.
    void setRow(const QString& kindName, const QString& size, const QString& thickness, const QString& length,
        const QString& record)
    {
        // The row is rebuilt with every column blank, so nothing from an earlier setRow call stays
        // behind when a test feeds the same window twice.
        row = QStringList(StockColumn::Count, QString());
        row[StockColumn::KindName] = kindName;
        // The free plate size is read back from this column: "1000 x 2000" here ends up as 1000
        // and 2000 in the two plate fields, while the record only names the free-size entry.
        row[5] = size;
        row[StockColumn::ThicknessMm] = thickness;
        row[StockColumn::LengthMm] = length;
        // The record carries the density as its fourth number, the kind in square brackets and the
        // size in angle brackets, spelled as in the size list.
        row[StockColumn::SourceRecord] = record;
    }

    // Holds the figures of one delivered item by value, so that a test can check them after the
    // callback has returned.
    struct Received {
        int kindCode;
        std::u16string kindName;
        std::u16string sizeLabel;
        double area, unitMass, length, singleWeight;
        int quantity;
        double density, thickness, plateV, plateH;
    };

    QWidget window;
    QStringList row;
    // These two pointers are only compared, not followed, so they may outlive the window they
    // name.
    SectionWindow* opened = nullptr;
    SectionWindow* done = nullptr;
    std::vector<Received> received;
};

// Each test starts with a catalogue already opened from a visible owner and no kind chosen.
// TearDown closes the window and flushes its deletion while the owner still exists, because
// closing calls back into the owner.
class OwnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.window.show();
        catalogue = SectionWindow::openFromOwner(owner);
        // Qt gives keyboard focus only within the active window, so the tests don't depend on what
        // the window system activates by itself.
        QApplication::setActiveWindow(catalogue);
    }
    void TearDown() override
    {
        // The guard is null when the test itself has closed the window and let it be deleted.
        if (catalogue)
            catalogue->close();
        // No event loop runs between tests, so a pending deletion has to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString text(int id) { return controlText(catalogue, id); }
    QComboBox* list(int id) { return control<QComboBox>(catalogue.data(), id); }
    QLineEdit* edit(int id) { return control<QLineEdit>(catalogue.data(), id); }

    // Declared before the owner, so it is in place before any window opens and is destroyed after
    // the owner's window.
    ScriptedSeam seam;
    StandInOwner owner;
    // Turns null by itself once the window is destroyed, which both TearDown and the closing test
    // rely on.
    QPointer<SectionWindow> catalogue;
};

} // namespace

TEST_F(OwnerTest, OpensModelessAndTellsTheOwnerWhenClosed)
{
    ASSERT_EQ(owner.opened, catalogue.data());
    EXPECT_FALSE(catalogue->isModal());
    EXPECT_EQ(catalogue->parentWidget(), &owner.window);
    EXPECT_TRUE(catalogue->isVisible());
    catalogue->close();
    // The owner is told during close() itself, before the deferred deletion is delivered below.
    EXPECT_EQ(owner.done, owner.opened);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(catalogue.isNull());
}

TEST_F(OwnerTest, FillsFromTheCurrentRowAndHandsBackTheItem)
{
    // The row gives the length in millimetres and the list shows metres: 6000.0 / 1000 selects
    // "6.0".
    owner.setRow(QStringLiteral("H形鋼"), QStringLiteral("200 x 100 x 5.5 x 8"), QString(),
        QStringLiteral("6000.0"), QStringLiteral("0 3 1 7.850000 [H形鋼] <200 x 100 x 5.5 x 8>"));
    QWidget stranger;
    catalogue->sectionData(&stranger);
    EXPECT_EQ(catalogue->currentKind(), -1); // only the owner's window is served
    catalogue->requestSection(&owner.window);
    EXPECT_TRUE(owner.received.empty()); // no kind chosen yet: nothing happens
    EXPECT_TRUE(seam.messages.isEmpty());

    catalogue->sectionData(&owner.window);
    EXPECT_EQ(list(SectionId::KindList)->currentText(), QStringLiteral("H形鋼"));
    EXPECT_EQ(list(SectionId::SizeList)->currentText(), QStringLiteral("200 x 100 x 5.5 x 8"));
    EXPECT_EQ(list(SectionId::LengthList)->currentText(), QStringLiteral("6.0"));
    EXPECT_EQ(text(SectionId::Density), QStringLiteral("7.85"));
    EXPECT_EQ(text(SectionId::Quantity), QStringLiteral("1"));
    // Area x density x 0.1 x length: 26.669 x 7.85 x 0.1 = 20.935165 per metre, and x 6.0 =
    // 125.61099, shown with one decimal.
    EXPECT_EQ(text(SectionId::SingleWeight), QStringLiteral("125.6"));

    catalogue->requestSection(&stranger);
    EXPECT_TRUE(owner.received.empty());
    catalogue->requestSection(&owner.window);
    // An assertion, not an expectation, because the next line indexes the list.
    ASSERT_EQ(owner.received.size(), 1u);
    const StandInOwner::Received& item = owner.received[0];
    EXPECT_EQ(item.kindCode, 3);
    EXPECT_EQ(item.kindName, u"H形鋼");
    EXPECT_EQ(item.sizeLabel, u"200 x 100 x 5.5 x 8");
    EXPECT_DOUBLE_EQ(item.area, 26.669);
    EXPECT_DOUBLE_EQ(item.length, 6.0);
    // The item carries the unrounded weight. Working from the displayed 20.935 would give 125.610,
    // which is outside this tolerance.
    EXPECT_NEAR(item.singleWeight, 125.61099, 1e-5);
    EXPECT_EQ(item.quantity, 1);
    EXPECT_DOUBLE_EQ(item.density, 7.85);
}

TEST_F(OwnerTest, LengthNotInTheListBecomesAFreeLength)
{
    // The size column is empty here, so the size can only come from the angle brackets of the
    // record.
    owner.setRow(QStringLiteral("等辺アングル"), QString(), QString(), QStringLiteral("2500.0"),
        QStringLiteral("0 22 0 7.930000 [等辺アングル] <30 x 30 x 5>"));
    catalogue->sectionData(&owner.window);
    EXPECT_EQ(list(SectionId::SizeList)->currentText(), QStringLiteral("30 x 30 x 5"));
    EXPECT_EQ(list(SectionId::LengthList)->currentText(), QStringLiteral("自由設定"));
    // The free field keeps the row's millimetres, while the item below holds metres: 2500.0 / 1000
    // = 2.5.
    EXPECT_EQ(text(SectionId::FreeLength), QStringLiteral("2500.0"));
    EXPECT_TRUE(edit(SectionId::FreeLength)->isEnabled());
    EXPECT_EQ(text(SectionId::Density), QStringLiteral("7.93"));
    EXPECT_DOUBLE_EQ(catalogue->item().length, 2.5);

    // An unknown kind keeps the current selection; an unknown size keeps the first row.
    owner.setRow(QStringLiteral("不明"), QString(), QString(), QStringLiteral("5500.0"),
        QStringLiteral("0 22 0 7.850000 [不明] <1 x 1 x 1>"));
    // The same open window is filled a second time, so the kind, size and free length of the first
    // row are the state this row starts from.
    catalogue->sectionData(&owner.window);
    EXPECT_EQ(list(SectionId::KindList)->currentText(), QStringLiteral("等辺アングル"));
    EXPECT_EQ(list(SectionId::SizeList)->currentIndex(), 0);
    EXPECT_EQ(list(SectionId::LengthList)->currentText(), QStringLiteral("5.5"));
}

TEST_F(OwnerTest, PlateRowsSelectTheirThickness)
{
    // The row says "4.0" but the list entry reads "4", so the match can't rest on the row's exact
    // text. The unit mass is thickness x density: 4 x 7.93 = 31.720.
    owner.setRow(QStringLiteral("鋼板"), QStringLiteral("914 x 1829"), QStringLiteral("4.0"), QString(),
        QStringLiteral("0 7 1 7.930000 [鋼板] <914 x 1829  (3x6)>"));
    catalogue->sectionData(&owner.window);
    EXPECT_EQ(list(SectionId::ThicknessList)->currentText(), QStringLiteral("4"));
    EXPECT_EQ(text(SectionId::Density), QStringLiteral("7.93"));
    EXPECT_EQ(text(SectionId::UnitMass), QStringLiteral("31.720"));

    owner.setRow(QStringLiteral("縞鋼板"), QStringLiteral("1000 x 2000"), QStringLiteral("4.5"), QString(),
        QStringLiteral("0 8 1 7.850000 [縞鋼板] <自由設定  V x H  (mm)>"));
    catalogue->sectionData(&owner.window);
    EXPECT_EQ(list(SectionId::SizeList)->currentText(), QStringLiteral("自由設定  V x H  (mm)"));
    EXPECT_EQ(list(SectionId::ThicknessList)->currentText(), QStringLiteral("4.5"));
    EXPECT_EQ(text(SectionId::PlateV), QStringLiteral("1000"));
    EXPECT_EQ(text(SectionId::PlateH), QStringLiteral("2000"));
    EXPECT_EQ(text(SectionId::SingleWeight), QStringLiteral("74.0")); // 2 m2 x (4.5 x 7.85 + 1.67)

    // Thickness lists that keep a ".0" entry still find it.
    for (const char* thickness : { "3.0", "5.0" }) {
        owner.setRow(QStringLiteral("縞鋼板"), QStringLiteral("914 x 1829"), QString::fromUtf8(thickness),
            QString(), QStringLiteral("0 8 1 7.850000 [縞鋼板] <914 x 1829  (3x6)>"));
        catalogue->sectionData(&owner.window);
        EXPECT_EQ(list(SectionId::ThicknessList)->currentText(), QString::fromUtf8(thickness));
    }
    // The two sizes differ on purpose: the column says 914 x 1829 and the record 1219 x 2438. The
    // record decides which list entry is chosen.
    owner.setRow(QStringLiteral("鋼板"), QStringLiteral("914 x 1829"), QStringLiteral("1.0"), QString(),
        QStringLiteral("0 7 1 7.850000 [鋼板] <1219 x 2438  (4x8)>"));
    catalogue->sectionData(&owner.window);
    EXPECT_EQ(list(SectionId::SizeList)->currentText(), QStringLiteral("1219 x 2438  (4x8)"));
    EXPECT_EQ(list(SectionId::ThicknessList)->currentText(), QStringLiteral("1.0"));
}

// A refused request shows one warning and hands nothing to the owner. The window stays usable, and
// the same request succeeds once the field is corrected.
TEST_F(OwnerTest, IncompleteItemsAreRefused)
{
    chooseText(list(SectionId::KindList), QStringLiteral("丸棒"));
    typeInto(edit(SectionId::Quantity), QStringLiteral("0"));
    catalogue->requestSection(&owner.window);
    // The quantity is made valid before the density is spoiled, so each request has just one thing
    // wrong and the message shows which check fired.
    typeInto(edit(SectionId::Quantity), QStringLiteral("3"));
    typeInto(edit(SectionId::Density), QStringLiteral("0"));
    catalogue->requestSection(&owner.window);
    // An empty density is refused with the same message as 0.
    typeInto(edit(SectionId::Density), QString());
    catalogue->requestSection(&owner.window);
    ASSERT_EQ(seam.messages.size(), 3);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("数量　!!"));
    EXPECT_EQ(seam.messages[1].text, QStringLiteral("比重　!!"));
    EXPECT_EQ(seam.messages[2].text, QStringLiteral("比重　!!"));
    for (const MessageRecord& message : seam.messages) {
        EXPECT_EQ(message.caption, QStringLiteral("ERROR"));
        EXPECT_EQ(message.icon, MessageIcon::Warning);
    }
    EXPECT_TRUE(owner.received.empty());

    typeInto(edit(SectionId::Density), QStringLiteral("7.85"));
    catalogue->requestSection(&owner.window);
    // Exactly one item arrives, so the three refused requests were dropped and not queued for
    // later.
    ASSERT_EQ(owner.received.size(), 1u);
    EXPECT_EQ(owner.received[0].quantity, 3);
}

TEST_F(OwnerTest, OwnerLocksTheQuantity)
{
    // The owner can lock and release the field at any time after opening, here even with no kind
    // chosen.
    catalogue->enableQuantity(false);
    EXPECT_FALSE(edit(SectionId::Quantity)->isEnabled());
    catalogue->enableQuantity(true);
    EXPECT_TRUE(edit(SectionId::Quantity)->isEnabled());
}
