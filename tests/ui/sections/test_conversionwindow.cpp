// The spreadsheet conversion through the clipboard, in both variants and from the catalogue.

#include "sectionuitest.h"
#include "ui/sections/conversionwindow.h"
#include "ui/sections/sectionwindow.h"
#include "ui/sections/sectionwindowcontrols.h"
#include "ui/toolkit/testing/scriptedseam.h"
#include "ui/toolkit/testing/uitesting.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextLayout>

using namespace varnholt;
using namespace varnholt::sectiontest;

namespace {

// Runs ConversionWindow through the real clipboard: a test copies cells as spreadsheet text,
// clicks an import button, and compares the input and result lists, the text put back on the
// clipboard and the last recorded message. One fixture builds the window for lengths, the other
// for plate sizes, each from a SectionItem filled beforehand. The last tests open the window from
// the catalogue, where it is modal, so their checks run in a callback registered before the entry
// is chosen. This helper returns the first column's texts, or an empty list without a table or
// model.
QStringList column(const QWidget* window, int id)
{
    const auto* view = control<QTableView>(window, id);
    QStringList texts;
    if (!view || !view->model())
        return texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts.append(view->model()->index(row, 0).data().toString());
    return texts;
}

QString header(const QWidget* window, int id)
{
    // The id must name a table that already has its model.
    const auto* view = control<QTableView>(window, id);
    return view->model()->headerData(0, Qt::Horizontal).toString();
}

void click(QWidget* window, int id)
{
    QWidget* button = findControl(window, id);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void copy(const QString& text)
{
    // The conversion writes its results to this same clipboard, so a test has to copy again before
    // a second import.
    QGuiApplication::clipboard()->setText(text);
}
QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

QString converted(const char* header)
{
    // The notice names the heading of the result column, so comparing the full text also shows
    // which quantity was converted.
    return QStringLiteral(
               "変換しました。\r\nエクセルの貼り付けるセルを右クリックして貼付（ Ctrl + V ）。\r\n変換後の ")
        + QString::fromUtf8(header) + QStringLiteral(" リストがエクセルに転送されます。");
}

void expectConverted(const ScriptedSeam& seam, const char* header)
{
    // back() needs a non-empty list. Only the newest message counts, so earlier ones in the same
    // test do no harm.
    ASSERT_FALSE(seam.messages.isEmpty());
    EXPECT_EQ(seam.messages.back().text, converted(header));
    EXPECT_EQ(seam.messages.back().caption, QStringLiteral("Info"));
    EXPECT_EQ(seam.messages.back().icon, MessageIcon::Information);
}

void expectError(const ScriptedSeam& seam, const QString& text)
{
    ASSERT_FALSE(seam.messages.isEmpty());
    EXPECT_EQ(seam.messages.back().text, text);
    EXPECT_EQ(seam.messages.back().caption, QStringLiteral("ERROR"));
    EXPECT_EQ(seam.messages.back().icon, MessageIcon::Warning);
}

/// H形鋼 200 x 100 x 5.5 x 8 at 7.85, as the catalogue hands it over.
struct LengthVariant : ::testing::Test {
    // Kind 3 opens the variant for lengths. The control ids are per variant: here 3006 imports,
    // 3007 lists the lengths and 3008 the results, while the size variant uses 3007 and 3008 as
    // buttons.
    LengthVariant()
    {
        item.kindCode = 3;
        item.density = 7.85;
        // Weight per metre follows as 26.669 x 7.85 / 10 = 20.935165 kg.
        item.area = 26.669;
        // In millimetres, so one metre of length has 0.7753 square metres to paint.
        item.perimeter = 775.3;
        // The window works on the fixture's item and writes unitMass back into it. The item must
        // be filled first and outlive the window, which holds because window is the last member.
        window = std::make_unique<ConversionWindow>(nullptr, item);
        window->show();
    }
    ScriptedSeam seam;
    SectionItem item;
    std::unique_ptr<ConversionWindow> window;
};

struct SizeVariant : ::testing::Test {
    // Kind 7 opens the variant for sizes: 3007 and 3008 import 縦 and 横, 3009 and 3010 list them
    // and 3011 shows the results.
    SizeVariant()
    {
        item.kindCode = 7;
        item.density = 7.85;
        // With density 7.85 a square metre weighs 9 x 7.85 = 70.65 kg.
        item.thickness = 9;
        window = std::make_unique<ConversionWindow>(nullptr, item);
        window->show();
    }
    ScriptedSeam seam;
    SectionItem item;
    std::unique_ptr<ConversionWindow> window;
};

} // namespace

TEST_F(LengthVariant, ColumnOfLengthsBecomesAColumnOfWeights)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("エクセルデータ変換。"));
    EXPECT_EQ(window->size(), QSize(445, 700));
    EXPECT_FALSE(window->isSizeVariant());
    EXPECT_EQ(controlText(window.get(), 3001), QStringLiteral("ミリ"));
    EXPECT_TRUE(control<QRadioButton>(window.get(), 3003)->isChecked());
    EXPECT_EQ(header(window.get(), 3007), QStringLiteral("長さ"));
    EXPECT_EQ(header(window.get(), 3008), QStringLiteral("単品重量"));

    copy(QStringLiteral("1000\r\n2500\r\n"));
    click(window.get(), 3006);
    EXPECT_EQ(column(window.get(), 3007), (QStringList { QStringLiteral("1000"), QStringLiteral("2500") }));
    // 20.935165 x 1.0 m gives 20.9 and x 2.5 m gives 52.34, shown as 52.3.
    EXPECT_EQ(column(window.get(), 3008), (QStringList { QStringLiteral("20.9"), QStringLiteral("52.3") }));
    // Each result ends with CR LF, the last one too, so it pastes as a column.
    EXPECT_EQ(clipboard(), QStringLiteral("20.9\r\n52.3\r\n"));
    // The item keeps the unrounded value; rounding applies to the listed results.
    EXPECT_NEAR(item.unitMass, 20.935165, 1e-9);
    ASSERT_EQ(seam.messages.size(), 1);
    expectConverted(seam, "単品重量");
}

// Spreadsheets on Linux and macOS end clipboard rows with a bare LF: each is a row end too, and
// such a column must not come through as nothing at all under the "converted" notice.
TEST_F(LengthVariant, RowsEndedByABareLineFeedAreRowsToo)
{
    copy(QStringLiteral("1000\n2500\n"));
    click(window.get(), 3006);
    EXPECT_EQ(column(window.get(), 3007), (QStringList { QStringLiteral("1000"), QStringLiteral("2500") }));
    // The results leave with CR LF even though the cells came in with a bare LF.
    EXPECT_EQ(clipboard(), QStringLiteral("20.9\r\n52.3\r\n"));
    expectConverted(seam, "単品重量");

    // A tab marks cells lying side by side. Each result is then followed by a tab, the last
    // included, and no row end is added.
    copy(QStringLiteral("1000\t2500\n"));
    click(window.get(), 3006);
    EXPECT_EQ(clipboard(), QStringLiteral("20.9\t52.3\t"));
}

TEST_F(SizeVariant, RowsEndedByABareLineFeedAreRowsToo)
{
    // One import fills both lists, with or without blanks around the x.
    copy(QStringLiteral("914 x 1829\n1219x2438\n"));
    click(window.get(), 3007);
    EXPECT_EQ(column(window.get(), 3009), (QStringList { QStringLiteral("914"), QStringLiteral("1219") }));
    EXPECT_EQ(column(window.get(), 3010), (QStringList { QStringLiteral("1829"), QStringLiteral("2438") }));
    EXPECT_EQ(column(window.get(), 3011).size(), 2);
    expectConverted(seam, "単品重量");
}

TEST_F(LengthVariant, SideBySideComesBackSideBySide)
{
    copy(QStringLiteral("1000\t2500\r\n"));
    click(window.get(), 3006);
    EXPECT_EQ(clipboard(), QStringLiteral("20.9\t52.3\t"));
}

TEST_F(LengthVariant, PaintAreasInMetresKeepEmptyRowsAligned)
{
    // Switches the result from weight to paint area; the heading follows at once, before any
    // import.
    click(window.get(), 3004);
    EXPECT_EQ(header(window.get(), 3008), QStringLiteral("塗装面積"));
    chooseText(control<QComboBox>(window.get(), 3001), QStringLiteral("メートル"));
    // The empty middle row must give an empty result, or the third value would slip up beside the
    // wrong row. 0.7753 x 1 is shown as 0.775 and 0.7753 x 3 = 2.3259 as 2.326.
    copy(QStringLiteral("1\r\n\r\n3\r\n"));
    click(window.get(), 3006);
    EXPECT_EQ(column(window.get(), 3008),
        (QStringList { QStringLiteral("0.775"), QString(), QStringLiteral("2.326") }));
    EXPECT_EQ(clipboard(), QStringLiteral("0.775\r\n\r\n2.326\r\n"));
    expectConverted(seam, "塗装面積");

    click(window.get(), 3003);
    EXPECT_EQ(header(window.get(), 3008), QStringLiteral("単品重量"));
}

TEST_F(LengthVariant, NonNumbersAndAnEmptyClipboardAreRefused)
{
    // The thousands comma makes the second cell a non-number. Reading stops there: 500 is already
    // listed, 3 is not reached, nothing is converted and the clipboard stays as it was.
    copy(QStringLiteral("500\r\n1,000\r\n3\r\n"));
    click(window.get(), 3006);
    expectError(seam, QStringLiteral("数値以外の文字を検出しました。"));
    EXPECT_EQ(column(window.get(), 3007), QStringList { QStringLiteral("500") });
    EXPECT_TRUE(column(window.get(), 3008).isEmpty());
    EXPECT_EQ(clipboard(), QStringLiteral("500\r\n1,000\r\n3\r\n"));

    // Sixty-four digits in one cell are refused with the same message, although each character is
    // a digit.
    copy(QString(64, QLatin1Char('1')) + QStringLiteral("\r\n"));
    click(window.get(), 3006);
    expectError(seam, QStringLiteral("数値以外の文字を検出しました。"));

    // Blanks around a number are accepted, and the list keeps the cell as copied, blanks included.
    copy(QStringLiteral(" 1000 \r\n"));
    click(window.get(), 3006);
    EXPECT_EQ(column(window.get(), 3008), QStringList { QStringLiteral("20.9") });

    QGuiApplication::clipboard()->clear();
    // Earlier refusals are still in the list, so the test counts from here.
    const qsizetype before = seam.messages.size();
    click(window.get(), 3006);
    ASSERT_EQ(seam.messages.size(), before + 1);
    EXPECT_EQ(seam.messages.back().text,
        QStringLiteral("クリップボードを読めません。\r\n エクセルからのコピーは選択した範囲を Ctrl + C "
                       "でコピーします。"));
    EXPECT_EQ(seam.messages.back().caption, QStringLiteral("失敗"));
    EXPECT_EQ(column(window.get(), 3007), QStringList { QStringLiteral(" 1000 ") }); // unchanged
}

// A refused import leaves no results of the earlier lengths in the output list; negative lengths
// are refused like other bad cells; a clipboard holding empty text says so and keeps the list.
TEST_F(LengthVariant, RefusedImportsClearTheResults)
{
    copy(QStringLiteral("1000\r\n2500\r\n"));
    click(window.get(), 3006);
    ASSERT_EQ(column(window.get(), 3008), (QStringList { QStringLiteral("20.9"), QStringLiteral("52.3") }));

    // The first input has a good cell before the bad one, which must not yield a partial result
    // either.
    for (const char* cells : { "1000\r\n-500\r\n", "abc\r\n" }) {
        SCOPED_TRACE(cells);
        copy(QString::fromUtf8(cells));
        click(window.get(), 3006);
        expectError(seam, QStringLiteral("数値以外の文字を検出しました。"));
        EXPECT_TRUE(column(window.get(), 3008).isEmpty());
        EXPECT_EQ(clipboard(), QString::fromUtf8(cells)) << "nothing goes back to the spreadsheet";
    }

    // A good import fills the list again, so the check after the empty one has something that
    // could be lost.
    copy(QStringLiteral("1000\r\n"));
    click(window.get(), 3006);
    // Not the same case as clear(): empty text reports missing data under ERROR, a cleared
    // clipboard reports 失敗.
    copy(QString());
    const qsizetype before = seam.messages.size();
    click(window.get(), 3006);
    ASSERT_EQ(seam.messages.size(), before + 1);
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("クリップボードにデータがありません。"));
    EXPECT_EQ(seam.messages.back().caption, QStringLiteral("ERROR"));
    EXPECT_EQ(seam.messages.back().icon, MessageIcon::Warning);
    EXPECT_EQ(column(window.get(), 3007), QStringList { QStringLiteral("1000") });
}

// The instructions wrap between phrases, never inside "Ctrl + C"; they read as the window's text.
TEST_F(LengthVariant, InstructionsKeepCtrlCOnOneLine)
{
    auto* label = control<QLabel>(window.get(), 3005);
    ASSERT_NE(label, nullptr);
    QString shown = label->text();
    // The label holds the key names together with no-break spaces, which are turned into plain
    // blanks for the comparison. shown is a copy, so the layout below still gets the original
    // text.
    EXPECT_EQ(shown.replace(QChar(0x00A0), QLatin1Char(' ')),
        QStringLiteral("エクセル側で長さの範囲を選択して右クリックしてコピー（ Ctrl + C）。その後下の "
                       "［データ取り込み］ "
                       "ボタンをクリックします。"));
    // Breaks the text again with the label's own font and width to learn where its lines end.
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line covers its part of the text only once it has a width, so this comes before its
        // start and length are read.
        line.setLineWidth(label->contentsRect().width());
        lines << label->text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    // Text on a single line could not be split, so the check below needs at least two.
    ASSERT_GE(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_EQ(line.contains(QStringLiteral("Ctrl")), line.contains(QStringLiteral("C）")))
            << line.toStdString();
}

TEST_F(SizeVariant, SizeCellsSplitAndCountsMustMatch)
{
    EXPECT_TRUE(window->isSizeVariant());
    EXPECT_EQ(window->size(), QSize(520, 700));
    EXPECT_EQ(header(window.get(), 3009), QStringLiteral("縦"));
    EXPECT_EQ(header(window.get(), 3010), QStringLiteral("横"));

    copy(QStringLiteral("914 x 1829\r\n"));
    click(window.get(), 3007);
    EXPECT_EQ(column(window.get(), 3009), QStringList { QStringLiteral("914") });
    EXPECT_EQ(column(window.get(), 3010), QStringList { QStringLiteral("1829") });
    // 0.914 x 1.829 = 1.671706 square metres, times 70.65 kg gives 118.1.
    EXPECT_EQ(column(window.get(), 3011), QStringList { QStringLiteral("118.1") });
    EXPECT_EQ(clipboard(), QStringLiteral("118.1\r\n"));
    expectConverted(seam, "単品重量");

    // Copied anew because the clipboard now holds the result 118.1.
    copy(QStringLiteral("914 x 1829\r\n"));
    click(window.get(), 3007);
    // The first button replaces 縦 but appends the second number to 横. A repeated import therefore
    // leaves one value against two, and the counts no longer match.
    EXPECT_EQ(column(window.get(), 3010), (QStringList { QStringLiteral("1829"), QStringLiteral("1829") }));
    expectError(seam, QStringLiteral("縦と横の数が合いません。"));
    EXPECT_TRUE(column(window.get(), 3011).isEmpty()) << "nothing converted, no old results";
}

TEST_F(SizeVariant, AreaOfSizesInMetresFromTwoColumns)
{
    chooseText(control<QComboBox>(window.get(), 3001), QStringLiteral("メートル"));
    click(window.get(), 3005);
    EXPECT_EQ(header(window.get(), 3011), QStringLiteral("縦 x 横 (㎡)"));
    // Cells without an x fill just the list of the button that was clicked.
    copy(QStringLiteral("1.829\r\n"));
    click(window.get(), 3007);
    EXPECT_TRUE(seam.messages.isEmpty()); // 横 is still empty: the user imports it next
    EXPECT_TRUE(column(window.get(), 3011).isEmpty());
    copy(QStringLiteral("0.914\r\n"));
    click(window.get(), 3008);
    // 1.829 x 0.914 = 1.671706, listed with all its decimals; thickness and density play no part
    // in the area.
    EXPECT_EQ(column(window.get(), 3011), QStringList { QStringLiteral("1.671706") });
    EXPECT_EQ(clipboard(), QStringLiteral("1.671706\r\n"));
    expectConverted(seam, "縦 x 横 (㎡)");

    // The second button fills 横 from "A x B" and appends B to 縦.
    copy(QStringLiteral("1.829 x 0.914\r\n"));
    click(window.get(), 3008);
    EXPECT_EQ(column(window.get(), 3010), QStringList { QStringLiteral("1.829") });
    EXPECT_EQ(column(window.get(), 3009), (QStringList { QStringLiteral("1.829"), QStringLiteral("0.914") }));
    expectError(seam, QStringLiteral("縦と横の数が合いません。"));
}

TEST(ConversionFromCatalogue, LengthListEntryOpensItAndResetsAfterwards)
{
    ScriptedSeam seam;
    SectionWindow catalogue;
    catalogue.show();
    chooseText(control<QComboBox>(&catalogue, SectionId::KindList), QStringLiteral("H形鋼"));
    chooseText(control<QComboBox>(&catalogue, SectionId::SizeList), QStringLiteral("200 x 100 x 5.5 x 8"));
    // A quantity other than the default, so that both its clearing and its reset to 1 can be seen.
    typeInto(control<QLineEdit>(&catalogue, SectionId::Quantity), QStringLiteral("4"));

    bool converted = false;
    // Registered before the entry is chosen, because the modal window holds up chooseText until it
    // closes. The locals captured by reference are therefore still alive when this runs.
    varnholt::testing::onNextModal([&](QWidget* modal) {
        auto* conversion = qobject_cast<ConversionWindow*>(modal);
        ASSERT_NE(conversion, nullptr);
        EXPECT_FALSE(conversion->isSizeVariant());
        EXPECT_TRUE(controlText(&catalogue, SectionId::Quantity).isEmpty());
        copy(QStringLiteral("1000\r\n2500\r\n"));
        click(conversion, 3006);
        // Kept in a flag, so the test also fails when the callback never ran or returned early.
        converted
            = column(conversion, 3008) == QStringList { QStringLiteral("20.9"), QStringLiteral("52.3") };
        // Ends the modal window; without it chooseText would not return.
        conversion->close();
    });
    chooseText(control<QComboBox>(&catalogue, SectionId::LengthList), QStringLiteral("Excel 変換"));
    EXPECT_TRUE(converted);
    expectConverted(seam, "単品重量");
    EXPECT_EQ(controlText(&catalogue, SectionId::LengthList), QStringLiteral("6.0"));
    EXPECT_EQ(controlText(&catalogue, SectionId::Quantity), QStringLiteral("1"));
    // 6.0 m x 20.935165 kg = 125.61, shown as 125.6.
    EXPECT_EQ(controlText(&catalogue, SectionId::SingleWeight), QStringLiteral("125.6"));
}

TEST(ConversionFromCatalogue, PlateSizeEntryOpensTheSizeVariant)
{
    ScriptedSeam seam;
    SectionWindow catalogue;
    catalogue.show();
    chooseText(control<QComboBox>(&catalogue, SectionId::KindList), QStringLiteral("縞鋼板"));
    bool sizeVariant = false;
    varnholt::testing::onNextModal([&](QWidget* modal) {
        auto* conversion = qobject_cast<ConversionWindow*>(modal);
        sizeVariant = conversion && conversion->isSizeVariant();
        // Closes whatever modal widget came up, so an unexpected one fails the check below and
        // does not block the test.
        modal->close();
    });
    chooseText(control<QComboBox>(&catalogue, SectionId::SizeList), QStringLiteral("Excel 変換"));
    EXPECT_TRUE(sizeVariant);
    // The conversion entry does not stay selected: the list goes back to its first size, and the
    // weight below is computed for that one.
    EXPECT_EQ(control<QComboBox>(&catalogue, SectionId::SizeList)->currentIndex(), 0);
    EXPECT_EQ(controlText(&catalogue, SectionId::Quantity), QStringLiteral("1"));
    // 1.671706 x 19.725 = 32.97, shown with one decimal.
    EXPECT_EQ(controlText(&catalogue, SectionId::SingleWeight),
        QStringLiteral("33.0")); // 0.914 x 1.829 x (2.3 x 7.85 + 1.67)
}
