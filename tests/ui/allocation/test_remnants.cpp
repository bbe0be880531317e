// The offcuts of a stock file in the allocation windows: listed with check boxes, cut first by a
// run (an unticked one left alone) and written back to the stock file, or refused with the file
// left as it was.
#include "core/allocation/optimalproposal.h"
#include "core/inventory/inventorycolumns.h"
#include "core/inventory/stockfile.h"
#include "core/records/atomicfile.h"
#include "setupwindowfixture.h"
#include "ui/allocation/remnantlistwindow.h"
#include "ui/allocation/remnantsource.h"
#include "ui/allocation/resultview.h"
#include "ui/toolkit/canvas.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <filesystem>
#include <unistd.h>

namespace varnholt::testing {

namespace {

namespace fs = std::filesystem;

constexpr int kIdRemnants = 3052;
constexpr int kIdSimulate = 3015;
constexpr int kIdRemnantLines = 3091;
constexpr int kIdRegister = 3092;
constexpr int kIdRemnantSummary = 3093;

// offcuts.stk: L1 (等辺アングル 2004) fits the 2000 piece exactly with a kerf at its head and one
// behind, L2 (600) is too short for any piece, L3 (1500, SN490B) takes one 900, H1 is an H形鋼.
// The offcut lines of a result view, one per offcut cut.
QString remnantLines(const ResultView& view)
{
    return controlText(&view, kIdRemnantLines);
}

class RemnantWindows : public SetupWindowTest {
protected:
    void SetUp() override
    {
        SetupWindowTest::SetUp();
        folder = fs::temp_directory_path() / ("varnholt-remnant-ui-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        stock = folder / "offcuts.stk";
        fs::copy_file(fs::path(VARNHOLT_TEST_DATA_DIR) / "inventory" / "offcuts.stk", stock,
            fs::copy_options::overwrite_existing);
        auto* kind = ctrl<QComboBox>(3001);
        ASSERT_EQ(kind->currentText(), QStringLiteral("等辺アングル"));
        auto* sixMetres = ctrl<QCheckBox>(3033 + 1);
        if (!sixMetres->isChecked())
            QTest::mouseClick(sixMetres, Qt::LeftButton);
        for (int id : { 3016, 3017, 3018 })
            field(id)->clear();
        field(3016)->setText(QStringLiteral("0"));
        field(3017)->setText(QStringLiteral("2"));
        field(3018)->setText(QStringLiteral("0"));
        typeRow(QStringLiteral("A"), QStringLiteral("2000"), QStringLiteral("1"));
        typeRow(QStringLiteral("B"), QStringLiteral("900"), QStringLiteral("2"));
        ASSERT_EQ(rows(), 2);
    }
    void TearDown() override
    {
        SetupWindowTest::TearDown();
        fs::remove_all(folder);
    }

    /// Opens the stock file's list and runs `inList` on it before OK.
    void chooseRemnants(const std::function<void(RemnantListWindow&)>& inList)
    {
        seam.answerFile(QString::fromStdU16String(stock.u16string()));
        bool shown = false;
        onNextModal([&](QWidget* modal) {
            auto* list = qobject_cast<RemnantListWindow*>(modal);
            shown = list != nullptr;
            if (!list) {
                modal->close();
                return;
            }
            inList(*list);
            QTest::mouseClick(list->okButton(), Qt::LeftButton);
        });
        click(kIdRemnants);
        ASSERT_TRUE(shown);
    }

    /// Runs, hands the shown result view to `beforeSimulation`, simulates and hands it to `inView`.
    void runView(const std::function<void(ResultView&)>& inView,
        const std::function<void(ResultView&)>& beforeSimulation = {})
    {
        bool shown = false;
        onNextModal([&](QWidget* modal) {
            auto* view = qobject_cast<ResultView*>(modal);
            shown = view != nullptr;
            if (view) {
                if (beforeSimulation)
                    beforeSimulation(*view);
                QTest::mouseClick(control<QWidget>(view, kIdSimulate), Qt::LeftButton);
                inView(*view);
            }
            modal->close();
        });
        click(3032);
        ASSERT_TRUE(shown);
    }

    /// A 1400, two B 990, C 590 and D 5500 in place of the list: the offcuts can take all but D.
    void typeFourMarks()
    {
        window->memberList().clear();
        window->memberModel().refresh();
        typeRow(QStringLiteral("A"), QStringLiteral("1400"), QStringLiteral("1"));
        typeRow(QStringLiteral("B"), QStringLiteral("990"), QStringLiteral("2"));
        typeRow(QStringLiteral("C"), QStringLiteral("590"), QStringLiteral("1"));
        typeRow(QStringLiteral("D"), QStringLiteral("5500"), QStringLiteral("1"));
    }

    /// The only message: the parts cut from one offcut were written to the stock file.
    void expectRegisteredFromOne()
    {
        expectOnlyMessage(QStringLiteral("端材 1 本から切る部材を在庫に登録しました（製番は空欄）。\r\n%1")
                              .arg(QString::fromStdU16String(stock.u16string())),
            QStringLiteral("在庫に登録"), MessageIcon::Information);
    }

    /// The stock file as it now stands.
    void readBack(TextTable& pieces, TextTable& usage) const
    {
        ASSERT_EQ(readStockFile(stock, pieces, usage).status, StockReadStatus::Read);
    }

    static void untick(QTableWidget& table, int row)
    {
        table.setCurrentCell(row, 0);
        QTest::keyClick(&table, Qt::Key_Space);
    }

    std::string bytes() const { return *readWholeFile(stock); }

    fs::path folder;
    fs::path stock;
};

TEST_F(RemnantWindows, ListShowsTheOffcutsOfTheKindAllTicked)
{
    chooseRemnants([](RemnantListWindow& list) {
        QTableWidget* table = list.table();
        ASSERT_EQ(table->rowCount(), 3);
        const QStringList expected[] = {
            { "L1", "50 x 50 x 6", "SS400", "2004", "2000" },
            { "L2", "50 x 50 x 6", "SS400", "600", "596" },
            { "L3", "50 x 50 x 6", "SN490B", "1500", "1496" },
        };
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 5; ++column)
                EXPECT_EQ(table->item(row, column)->text().toStdString(), expected[row][column].toStdString())
                    << row << "," << column;
            EXPECT_EQ(table->item(row, 0)->checkState(), Qt::Checked);
        }
    });
    ASSERT_EQ(seam.fileRequests.size(), 1);
    EXPECT_EQ(seam.fileRequests[0].request.filter,
        QStringLiteral("鋼材在庫ファイル(*.stk);;すべてのファイル(*.*) (*)"));
    ASSERT_NE(window->remnantSource(), nullptr);
    EXPECT_TRUE(window->remnantSource()->unticked.empty());
    EXPECT_TRUE(seam.messages.isEmpty());
}

TEST_F(RemnantWindows, RunCutsTheTickedOffcutsFirstAndRegistersThem)
{
    chooseRemnants([](RemnantListWindow& list) { untick(*list.table(), 2); });
    ASSERT_EQ(window->remnantSource()->unticked, std::vector<std::u16string> { u"L3" });
    const std::string before = bytes();
    runView([&](ResultView& view) {
        // L1 takes the 2000 exactly; L3 is unticked, so both 900s go on a new bar.
        EXPECT_EQ(remnantLines(view).toStdString(),
            "端材 L1 2.0m 残り長 2004  A 2000.0  残り 0");
        EXPECT_EQ(view.canvas() != nullptr, true);
        EXPECT_EQ(bytes(), before);
        QTest::mouseClick(control<QWidget>(&view, kIdRegister), Qt::LeftButton);
        EXPECT_FALSE(control<QWidget>(&view, kIdRegister)->isEnabled());
    });
    expectRegisteredFromOne();

    TextTable rowsRead = makeStockList(), usage = makeUsageList();
    readBack(rowsRead, usage);
    ASSERT_EQ(usage.rowCount(), 1);
    EXPECT_EQ(usage.cell(0, UsageField::ManagementNumber), u"L1");
    EXPECT_EQ(usage.cell(0, UsageField::Mark), u"A");
    EXPECT_EQ(usage.cell(0, UsageField::Length), u"2000");
    EXPECT_EQ(usage.cell(0, UsageField::Job), u"");
    EXPECT_EQ(rowsRead.cell(0, StockField::Remaining), u"0.0");
    EXPECT_EQ(rowsRead.cell(2, StockField::Remaining), u"1500.0"); // L3 untouched

    // The next run sees L1 used up: no offcut is left for these pieces.
    seam.messages.clear();
    runView([&](ResultView& view) { EXPECT_EQ(findControl(&view, kIdRemnantLines), nullptr); });
    EXPECT_TRUE(seam.messages.isEmpty());
}

TEST_F(RemnantWindows, RegistrationOnAChangedFileIsRefusedAndWritesNothing)
{
    chooseRemnants([](RemnantListWindow&) {});
    std::string changed;
    runView([&](ResultView& view) {
        EXPECT_EQ(remnantLines(view).toStdString(),
            QStringLiteral("端材 L1 2.0m 残り長 2004  A 2000.0  残り 0\n端材 L3 1.5m 残り長 1500  B 900.0  "
                           "残り 596")
                .toStdString());
        // Another window saves the stock file meanwhile.
        TextTable rowsRead = makeStockList(), usage = makeUsageList();
        ASSERT_EQ(readStockFile(stock, rowsRead, usage).status, StockReadStatus::Read);
        rowsRead.setCell(1, StockField::Grade, u"SM490A");
        ASSERT_TRUE(writeStockFile(stock, rowsRead, usage).saved);
        changed = bytes();
        QTest::mouseClick(control<QWidget>(&view, kIdRegister), Qt::LeftButton);
        EXPECT_TRUE(control<QWidget>(&view, kIdRegister)->isEnabled());
    });
    expectOnlyMessage(QStringLiteral("ファイルが他で変更されています。\r\n名前を付けて保存してください。"),
        QStringLiteral("ERROR"), MessageIcon::Error);
    EXPECT_TRUE(bytes() == changed);
}

// A piece typed without a mark is planned like any other, but the usage list takes no part
// without one: the refusal names the offcut, and no offcut of the run is written.
TEST_F(RemnantWindows, RegistrationRefusedForAPieceNamesTheOffcutAndWritesNothing)
{
    window->memberList().clear();
    window->memberModel().refresh();
    typeRow(QStringLiteral("B"), QStringLiteral("900"), QStringLiteral("1"));
    typeRow(QString(), QStringLiteral("2000"), QStringLiteral("1"));
    ASSERT_EQ(rows(), 2);
    chooseRemnants([](RemnantListWindow&) {});
    const std::string before = bytes();
    runView([&](ResultView& view) {
        EXPECT_EQ(remnantLines(view).toStdString(),
            "端材 L1 2.0m 残り長 2004   2000.0  残り 0\n端材 L3 1.5m 残り長 1500  B 900.0  残り 596");
        QTest::mouseClick(control<QWidget>(&view, kIdRegister), Qt::LeftButton);
        EXPECT_TRUE(control<QWidget>(&view, kIdRegister)->isEnabled());
    });
    expectOnlyMessage(QStringLiteral("L1: 部材マークと長さは必須項目です。　!!"), QStringLiteral("ERROR"),
        MessageIcon::Information);
    EXPECT_TRUE(bytes() == before) << "L3's part is not written either";
}

// With 最適化 the plan cuts the offcuts that save new steel (rooms L1 2000, L3 1496, L2 596): the
// default rule puts A and C on L1 and one B on L3, and the other B needs a bar of its own beside D;
// the optimal plan puts both B on L1, A on L3 and C on L2, and D alone on a new bar.
TEST_F(RemnantWindows, OptimalPlanCutsTheOffcutsThatSaveNewSteel)
{
    typeFourMarks();
    QTest::mouseClick(ctrl<QCheckBox>(3050), Qt::LeftButton);
    chooseRemnants([](RemnantListWindow&) {});
    runView(
        [&](ResultView& view) {
            EXPECT_EQ(remnantLines(view).toStdString(),
                "端材 L1 2.0m 残り長 2004  B 990.0  B 990.0  残り 18\n"
                "端材 L3 1.5m 残り長 1500  A 1400.0  残り 96\n"
                "端材 L2 0.6m 残り長 600  C 590.0  残り 6");
            ASSERT_NE(view.optimalProposal(), nullptr);
            const optimal::CuttingStockResult* plan
                = view.optimalProposal()->plan(view.optimalProposal()->proposed);
            ASSERT_NE(plan, nullptr);
            EXPECT_EQ(plan->barCount, 1) << "D alone on a new bar";
            EXPECT_TRUE(plan->provenOptimal);
            EXPECT_EQ(control<QLabel>(&view, 3090)->text(), QStringLiteral("標準の提案より鋼材 6000mm 節約"))
                << "against the default rule with its own offcuts";
            // The conditions list the pieces left for new bars, which the rows and the drawing plan.
            EXPECT_EQ(control<QLabel>(&view, 3013)->text(), QStringLiteral("部材合計 1本 部材総延長 5.5m"));
            EXPECT_EQ(control<QLabel>(&view, kIdRemnantSummary), nullptr) << "the cuts are listed instead";
        },
        [](ResultView& view) {
            // Before the run a line under them says what the default rule's offcuts take, whose
            // rest the conditions list.
            ASSERT_NE(control<QLabel>(&view, kIdRemnantSummary), nullptr);
            EXPECT_EQ(control<QLabel>(&view, kIdRemnantSummary)->text(),
                QStringLiteral("ほかに在庫の端材 2本から 部材 3本 部材総延長 3.0m"));
            EXPECT_EQ(control<QLabel>(&view, 3013)->text(), QStringLiteral("部材合計 2本 部材総延長 6.5m"));
        });
    EXPECT_TRUE(seam.messages.isEmpty()) << seam.messageTexts().join(u'|').toStdString();

    // Every piece on an offcut: nothing is left to plan, optimal or not.
    window->memberList().clear();
    window->memberModel().refresh();
    typeRow(QStringLiteral("B"), QStringLiteral("990"), QStringLiteral("2"));
    runView([&](ResultView& view) {
        EXPECT_EQ(remnantLines(view).toStdString(),
            "端材 L1 2.0m 残り長 2004  B 990.0  B 990.0  残り 18");
    });
    EXPECT_TRUE(seam.messages.isEmpty()) << seam.messageTexts().join(u'|').toStdString();
}

// Each candidate's optimal plan cuts offcuts of its own. On 6 m, D needs a bar to itself and the
// offcuts take the rest; on 9 m the bar takes D, A and both Bs, and C goes on the shortest offcut
// (L2). Choosing a row shows its cuts and the pieces it leaves for new
// bars; once its cuts are registered, a row cutting other offcuts can no longer be chosen.
TEST_F(RemnantWindows, EachOptimalRowCutsOffcutsOfItsOwn)
{
    typeFourMarks();
    QCheckBox* nineMetres = nullptr;
    for (int id = 3033; id < 3033 + 14; ++id) {
        if (auto* box = ctrl<QCheckBox>(id); box && box->text().trimmed() == QStringLiteral("9m"))
            nineMetres = box;
    }
    ASSERT_NE(nineMetres, nullptr);
    if (!nineMetres->isChecked())
        QTest::mouseClick(nineMetres, Qt::LeftButton);
    QTest::mouseClick(ctrl<QCheckBox>(3050), Qt::LeftButton);
    chooseRemnants([](RemnantListWindow&) {});
    runView([&](ResultView& view) {
        const OptimalProposal* proposal = view.optimalProposal();
        ASSERT_NE(proposal, nullptr);
        int six = -1, nine = -1;
        for (std::size_t k = 0; k < proposal->perCandidate.candidates.size(); ++k) {
            const double length = proposal->perCandidate.candidates[k].length;
            if (length == 6000)
                six = static_cast<int>(k);
            else if (length == 9000)
                nine = static_cast<int>(k);
        }
        ASSERT_GE(six, 0);
        ASSERT_GE(nine, 0);
        EXPECT_EQ(proposal->proposed, six) << "the least new steel";
        const QString sixCuts = QStringLiteral("端材 L1 2.0m 残り長 2004  B 990.0  B 990.0  残り 18\n"
                                               "端材 L3 1.5m 残り長 1500  A 1400.0  残り 96\n"
                                               "端材 L2 0.6m 残り長 600  C 590.0  残り 6");
        EXPECT_EQ(remnantLines(view), sixCuts);

        QTest::mouseClick(view.candidateRow(nine), Qt::LeftButton);
        EXPECT_EQ(remnantLines(view),
            QStringLiteral("端材 L2 0.6m 残り長 600  C 590.0  残り 6"));
        EXPECT_EQ(control<QLabel>(&view, 3013)->text(), QStringLiteral("部材合計 4本 部材総延長 8.9m"));
        QTest::mouseClick(view.candidateRow(six), Qt::LeftButton);
        EXPECT_EQ(remnantLines(view), sixCuts);
        EXPECT_EQ(control<QLabel>(&view, 3013)->text(), QStringLiteral("部材合計 1本 部材総延長 5.5m"));

        QTest::mouseClick(view.candidateRow(nine), Qt::LeftButton);
        QTest::mouseClick(control<QWidget>(&view, kIdRegister), Qt::LeftButton);
        EXPECT_FALSE(view.candidateRow(six)->isEnabled());
        EXPECT_TRUE(view.candidateRow(nine)->isEnabled());
    });
    expectRegisteredFromOne();
    TextTable rowsRead = makeStockList(), usage = makeUsageList();
    readBack(rowsRead, usage);
    ASSERT_EQ(usage.rowCount(), 1);
    EXPECT_EQ(usage.cell(0, UsageField::ManagementNumber), u"L2");
    EXPECT_EQ(usage.cell(0, UsageField::Mark), u"C");
}

// Ten offcuts each taking one piece: six lines show at once and the others scroll, so that the
// plan keeps its room below them.
TEST_F(RemnantWindows, ManyOffcutLinesScrollAndLeaveThePlanItsRoom)
{
    TextTable offcuts = makeStockList();
    for (int i = 0; i < 10; ++i) {
        std::vector<std::u16string> row(StockField::Count);
        row[StockField::ManagementNumber] = formatString(u"M%d", i + 1);
        row[StockField::OrderDate] = u"2021/1/5";
        row[StockField::Grade] = u"SS400";
        row[StockField::KindName] = u"等辺アングル";
        row[StockField::Size] = u"50 x 50 x 6";
        row[StockField::UnitMass] = u"4.43";
        row[StockField::Length] = u"1000.0";
        row[StockField::Remaining] = u"1000.0";
        row[StockField::Source] = u"0 1 1 7.850000 [等辺アングル] <50 x 50 x 6>";
        offcuts.appendRow(row);
    }
    ASSERT_TRUE(writeStockFile(stock, offcuts, makeUsageList()).saved);
    window->memberList().clear();
    window->memberModel().refresh();
    typeRow(QStringLiteral("A"), QStringLiteral("900"), QStringLiteral("10"));
    typeRow(QStringLiteral("B"), QStringLiteral("5000"), QStringLiteral("3"));
    chooseRemnants([](RemnantListWindow&) {});
    runView([&](ResultView& view) {
        auto* lines = control<QPlainTextEdit>(&view, kIdRemnantLines);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->toPlainText().count(u'\n'), 9) << "a whole line per offcut";
        EXPECT_TRUE(lines->toPlainText().endsWith(QStringLiteral("端材 M10 1.0m 残り長 1000  A 900.0  残り 96")));
        EXPECT_LE(lines->height(), 6 * 18 + 8);
        const QRect plan = view.canvas()->geometry();
        EXPECT_GE(plan.top(), lines->geometry().bottom());
        EXPECT_GE(plan.height(), 3 * 60) << "room for the three new bars";
    });
    EXPECT_TRUE(seam.messages.isEmpty()) << seam.messageTexts().join(u'|').toStdString();
}

TEST_F(RemnantWindows, OffcutsTakingEveryPieceLeaveNoNewBar)
{
    window->memberList().clear();
    window->memberModel().refresh();
    typeRow(QStringLiteral("A"), QStringLiteral("2000"), QStringLiteral("1"));
    chooseRemnants([](RemnantListWindow&) {});
    runView([&](ResultView& view) {
        EXPECT_EQ(remnantLines(view).toStdString(),
            "端材 L1 2.0m 残り長 2004  A 2000.0  残り 0");
    });
    EXPECT_TRUE(seam.messages.isEmpty()) << seam.messageTexts().join(u'|').toStdString();
}

} // namespace

} // namespace varnholt::testing
