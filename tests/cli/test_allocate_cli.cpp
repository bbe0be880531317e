// End-to-end tests of "varnholt-cli allocate": the real binary on member-list fixtures, its text
// and JSON output, refusals and exit codes.
#include "clirunner.h"
#include "core/allocation/planner.h"
#include "core/allocation/runcheck.h"
#include "core/text/utf.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;

using varnholt::testing::CliRun;

// The path comes back unquoted; callers put the single quotes around it.
std::string data(const std::string& name)
{
    return std::string(VARNHOLT_TEST_DATA_DIR) + "/allocation/" + name;
}

/// Runs "varnholt-cli allocate" with the arguments (already shell-quoted).
CliRun allocate(const std::string& arguments)
{
    return varnholt::testing::runCli("allocate " + arguments);
}

// A small JSON reader, enough to take the command's output apart.
struct Json;
using JsonObject = std::map<std::string, Json>;
using JsonArray = std::vector<Json>;
// One JSON value; a default-made one is null. Arrays and objects sit behind shared pointers, so
// copies of a value share their children. Asking for the wrong kind, a missing key or an index
// past the end throws, which fails the test instead of reading nonsense.
struct Json {
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<JsonArray>,
        std::shared_ptr<JsonObject>>
        value;
    const Json& operator[](const std::string& key) const
    {
        return std::get<std::shared_ptr<JsonObject>>(value)->at(key);
    }
    const Json& operator[](std::size_t index) const
    {
        return std::get<std::shared_ptr<JsonArray>>(value)->at(index);
    }
    std::size_t size() const { return std::get<std::shared_ptr<JsonArray>>(value)->size(); }
    double number() const { return std::get<double>(value); }
    bool flag() const { return std::get<bool>(value); }
    const std::string& text() const { return std::get<std::string>(value); }
};

// A recursive reader with one position, m_at, moving through the text. Each step leaves it just
// behind what it consumed. The text is held by reference and must outlive the reader; the values
// it returns own their strings.
class JsonReader {
public:
    explicit JsonReader(const std::string& text)
        : m_text(text)
    {
    }
    Json read()
    {
        skip();
        Json json;
        // at() throws at the end of the text, so output that is cut short fails the test here.
        const char c = m_text.at(m_at);
        if (c == '{') {
            auto object = std::make_shared<JsonObject>();
            ++m_at;
            // The comma operator skips white space before each look for the closing brace, so an
            // empty object ends at once.
            while (skip(), m_text.at(m_at) != '}') {
                std::string key = readString();
                skip();
                expect(':');
                (*object)[key] = read();
                skip();
                // Commas are stepped over where present: the reader takes output apart but does
                // not check its syntax.
                if (m_text.at(m_at) == ',')
                    ++m_at;
            }
            ++m_at;
            json.value = object;
        } else if (c == '[') {
            auto array = std::make_shared<JsonArray>();
            ++m_at;
            while (skip(), m_text.at(m_at) != ']') {
                array->push_back(read());
                skip();
                if (m_text.at(m_at) == ',')
                    ++m_at;
            }
            ++m_at;
            json.value = array;
        } else if (c == '"') {
            json.value = readString();
        } else if (m_text.compare(m_at, 4, "true") == 0) {
            m_at += 4;
            json.value = true;
        } else if (m_text.compare(m_at, 5, "false") == 0) {
            m_at += 5;
            json.value = false;
        } else if (m_text.compare(m_at, 4, "null") == 0) {
            // The value is already null by default, so just the position moves.
            m_at += 4;
        } else {
            char* end = nullptr;
            // strtod gives the double nearest to the decimal text, which lets the tests compare
            // numbers exactly. `end` tells how far the number reached.
            json.value = std::strtod(m_text.c_str() + m_at, &end);
            m_at = static_cast<std::size_t>(end - m_text.c_str());
        }
        return json;
    }

private:
    void skip()
    {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }
    // The ASSERT macros need a function returning void, hence this helper. A mismatch marks the
    // test as failed but leaves just this function; read() carries on.
    void expect(char c)
    {
        ASSERT_EQ(m_text.at(m_at), c);
        ++m_at;
    }
    std::string readString()
    {
        std::string out;
        // Steps over the opening quote without looking at it; callers are expected to stand on
        // one.
        ++m_at;
        while (m_text.at(m_at) != '"') {
            if (m_text[m_at] == '\\') {
                ++m_at;
                const char e = m_text.at(m_at);
                // Besides the three control characters, an escaped character stands for itself,
                // which covers the quote and the backslash.
                out.push_back(e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e);
            } else {
                out.push_back(m_text[m_at]);
            }
            ++m_at;
        }
        ++m_at;
        return out;
    }
    const std::string& m_text;
    std::size_t m_at = 0;
};

// Passing a temporary is fine: it lives until the whole expression is done, and by then the
// reading has finished.
Json parseJson(const std::string& text)
{
    return JsonReader(text).read();
}

// Each 2000 mm piece takes 2002 mm of the bar, so three need 6006 mm and do not fit into 6000. One
// bar keeps 6000 - 2002 = 3998, the other 6000 - 4004 = 1996. The loss of 6000 is the steel,
// 12000, less the bare piece lengths, 3 x 2000.
TEST(AllocateCli, PlainOutputListsCandidatesThenTheBarsByNumber)
{
    const CliRun run = allocate("'" + data("three-thirds.csv") + "' --stock 6");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
        "6000mm の場合   2本使用    鋼材総合計 12000mm   ロスの合計 6000mm\n"
        "  1 本目 6.0m  A(2) 2000.0  残り 3998\n"
        "  2 本目 6.0m  A(1) 2000.0  A(3) 2000.0  残り 1996\n");
}

// The pieces add up to 3 x 2000 + 2 x 5900 = 17800 mm. Three 8 m bars and four 6 m bars both come
// to 24000 mm, so both lose 6200, and the hint line is expected with this tie.
TEST(AllocateCli, MemberListFileGivesItsCandidatesAndTheHint)
{
    const CliRun run = allocate("'" + data("h-beams.len") + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
        "8000mm の場合   3本使用    鋼材総合計 24000mm   ロスの合計 6200mm\n"
        "6000mm の場合   4本使用    鋼材総合計 24000mm   ロスの合計 6200mm\n"
        "選択できます。\n"
        "  1 本目 8.0m  B2(3) 2000.0  B2(4) 2000.0  B2(5) 2000.0  残り 1994\n"
        "  2 本目 8.0m  A1(2) 5900.0  残り 2098\n"
        "  3 本目 8.0m  A1(1) 5900.0  残り 2098\n");

    // Asks for the second candidate: the selection moves to 1 while the proposal stays 0.
    // Candidates count from 0.
    const Json json = parseJson(allocate("'" + data("h-beams.len") + "' --json --candidate 1").out);
    EXPECT_EQ(json["proposed"].number(), 0);
    EXPECT_EQ(json["selected"].number(), 1);
    EXPECT_TRUE(json["hint"].flag());
    EXPECT_EQ(json["barCount"].number(), 4);
    EXPECT_EQ(json["steelTotal"].number(), 24000);
    EXPECT_EQ(json["pieceTotal"].number(), 17800);
    EXPECT_EQ(json["loss"].number(), 6200);
    ASSERT_EQ(json["candidates"].size(), 2u);
    EXPECT_EQ(json["candidates"][1]["length"].number(), 6000);
    EXPECT_TRUE(json["candidates"][1]["usable"].flag());
    EXPECT_EQ(json["candidates"][1]["line"].text(),
        "6000mm の場合   4本使用    鋼材総合計 24000mm   ロスの合計 6200mm");
    const Json& bars = json["bars"];
    // Stops the test on a wrong size, before the lines below index into the array.
    ASSERT_EQ(bars.size(), 4u);
    // Bars are numbered from 1, so index 1 holds bar 2. Its two pieces use 2 x 2002 = 4004 and
    // leave 1996. A piece's position within its bar counts from 0.
    EXPECT_EQ(bars[1]["number"].number(), 2);
    EXPECT_EQ(bars[1]["used"].number(), 4004);
    EXPECT_EQ(bars[1]["room"].number(), 1996);
    ASSERT_EQ(bars[1]["pieces"].size(), 2u);
    EXPECT_EQ(bars[1]["pieces"][1]["mark"].text(), "B2");
    EXPECT_EQ(bars[1]["pieces"][1]["sequence"].number(), 5);
    EXPECT_EQ(bars[1]["pieces"][1]["position"].number(), 1);
    EXPECT_EQ(bars[3]["pieces"][0]["length"].number(), 5900);
}

TEST(AllocateCli, StockOptionReplacesTheFileCandidates)
{
    // Stock sizes are given in metres: 12 becomes a candidate of 12000 mm. The 17800 mm of pieces
    // need two such bars.
    const Json json = parseJson(allocate("'" + data("h-beams.len") + "' --json --stock 12").out);
    ASSERT_EQ(json["candidates"].size(), 1u);
    EXPECT_EQ(json["candidates"][0]["length"].number(), 12000);
    EXPECT_EQ(json["proposed"].number(), -1) << "a single candidate keeps its evaluated plan";
    EXPECT_EQ(json["selected"].number(), 0);
    EXPECT_FALSE(json["hint"].flag());
    EXPECT_EQ(json["barCount"].number(), 2);

    // Without --stock the candidates come from the file. Two bars of 9 m and three of 6 m both
    // make 18000 mm.
    const Json free = parseJson(allocate("'" + data("free-setting.len") + "' --json").out);
    ASSERT_EQ(free["candidates"].size(), 4u);
    EXPECT_EQ(free["candidates"][1]["length"].number(), 9000);
    EXPECT_EQ(free["proposed"].number(), 1) << "9 m and 6 m both need 18000 mm; the longer stays";
}

// The head trim costs 50 + 5 = 55 mm per bar and each piece 5 mm more than its length. The 5990 mm
// piece thus needs 55 + 5995 = 6050 mm: too much for a 6 m bar, but not for a 7 m one.
TEST(AllocateCli, TrimsMakeShortCandidatesUnusable)
{
    const CliRun run
        = allocate("'" + data("trimmed.tsv") + "' --stock 6,7 --kerf 5 --head 50 --json --candidate 1");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = parseJson(run.out);
    // Candidates are listed longest first, so index 1 is the 6 m bar although 6 was typed before
    // 7.
    EXPECT_FALSE(json["candidates"][1]["usable"].flag());
    EXPECT_EQ(json["candidates"][1]["line"].text(), "6000mm より長い部材があります。");
    // Naming an unusable candidate is no refusal: the run still exits with 0, falls back to
    // candidate 0 and says so on standard error.
    EXPECT_EQ(json["selected"].number(), 0) << "an unusable candidate is not planned";
    EXPECT_NE(run.err.find("candidate 1 cannot be chosen"), std::string::npos);
    EXPECT_EQ(json["bars"][1]["used"].number(), 55 + 5990 + 5) << "head trim with its kerf first";
    EXPECT_EQ(json["bars"][0]["used"].number(), 55 + 3005 + 3005);
}

// Plans the same input twice, through the command and by calling the core directly, and compares
// the numbers without tolerance. Values such as 0.1 and 0.3 have no exact binary form, so output
// printed with too few digits would show up as a difference.
TEST(AllocateCli, NumbersReadBackAsTheSameDoubles)
{
    const fs::path file
        = fs::temp_directory_path() / ("varnholt-allocate-" + std::to_string(::getpid()) + ".csv");
    std::ofstream(file) << "A,1234.56789,7\nB,333.3,11\n\"C\"\"\\\",0.1,3\n";
    const CliRun run = allocate("'" + file.string() + "' --stock 3.3,2.1 --kerf 0.3 --json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = parseJson(run.out);

    using namespace varnholt;
    AllocationJob job;
    // The same rows as in the file, still as text, because validateRun receives them unparsed.
    std::vector<MemberRow> rows
        = { { u"A", u"1234.56789", u"7" }, { u"B", u"333.3", u"11" }, { u"C\"\\", u"0.1", u"3" } };
    StockChoice choice;
    choice.selectKind(kFreeSettingKind);
    choice.freeText = u"3.3,2.1";
    // Same kerf as on the command line, with both trims at zero. The callback returns true to
    // whatever it is asked, so no question stops the run.
    ASSERT_TRUE(validateRun(job, rows, u"0.3", u"0.0", u"0.0", choice, [](auto&) { return true; }).go);
    // The order is fixed: the candidates are evaluated on the expanded pieces, and a candidate can
    // be selected once evaluation has proposed one.
    expandPieces(job, rows);
    CandidateEvaluation evaluation = evaluateCandidates(job);
    selectCandidate(job, evaluation.proposed);

    EXPECT_EQ(json["pieceTotal"].number(), pieceTotal(job));
    ASSERT_EQ(json["bars"].size(), static_cast<std::size_t>(job.barCount));
    for (std::size_t i = 0; i < json["bars"].size(); ++i) {
        // findBar takes the bar number, which starts at 1, while the JSON array starts at 0.
        const StockBar* bar = findBar(job, static_cast<std::int64_t>(i) + 1);
        EXPECT_EQ(json["bars"][i]["used"].number(), bar->used);
        EXPECT_EQ(json["bars"][i]["room"].number(), bar->room());
        EXPECT_EQ(json["bars"][i]["length"].number(), bar->length);
        const auto slots = piecesByBar(job);
        // Each slot is an index into job.pieces, so this also checks that the pieces lie on the
        // same bar in the same order.
        for (std::size_t j = 0; j < slots[i].size(); ++j)
            EXPECT_EQ(json["bars"][i]["pieces"][j]["mark"].text(), toUtf8(job.pieces[slots[i][j]].mark));
    }
    fs::remove(file);
}

// Input that is understood but cannot be planned exits with 2. The complete error text is
// compared, so an extra line fails too, and standard output must stay empty.
TEST(AllocateCli, RefusalsGoToStandardErrorWithExitCode2)
{
    struct Case {
        std::string arguments;
        std::string err;
    };
    // Sizes are metres separated by commas: "6,100" means 6 m and 100 m, not 6100, and it is the
    // 100 that draws the warning. A warning refuses the run just as an error does. Fifteen sizes
    // exceed the limit of 14, and the run then also reports that no stock size is set.
    const Case cases[] = {
        { "'" + data("three-thirds.csv") + "'", "ERROR: 定尺サイズを設定してください。\n" },
        { "'" + data("bad-length.csv") + "' --stock 6", "ERROR: 2 行目の長さが数値ではありません。\n" },
        { "'" + data("three-thirds.csv") + "' --stock 6 --kerf -1",
            "ERROR: 切り代、切捨てには 0 以上の数値を入力してください。\n" },
        { "'" + data("three-thirds.csv") + "' --stock 6 --tail ' '",
            "ERROR: 切り代、切捨てを入力してください。\n" },
        { "'" + data("three-thirds.csv") + "' --stock 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15",
            "ERROR: 最大 14 です。\nERROR: 定尺サイズを設定してください。\n" },
        { "'" + data("trimmed.tsv") + "' --stock 6 --kerf 5 --head 50",
            "ERROR: 定尺サイズ 6.0m より長い部材があります。\n" },
        // Limits of the input: nothing wraps, nothing is planned from a length that cannot be.
        { "'" + data("members-only.len") + "' --stock ''", "ERROR: 定尺サイズ　!!\n" },
        { "'" + data("three-thirds.csv") + "' --stock abc", "ERROR: 定尺サイズ　!!\n" },
        { "'" + data("three-thirds.csv") + "' --stock 1e400", "ERROR: 定尺サイズ　!!\n" },
        { "'" + data("three-thirds.csv") + "' --stock 6000", "WARNING: そんな長い物運べるの ？\n" },
        { "'" + data("three-thirds.csv") + "' --stock 6,100", "WARNING: そんな長い物運べるの ？\n" },
        { "'" + data("huge-quantity.csv") + "' --stock 6", "ERROR: 1 行目の数量が数値ではありません。\n" },
        { "'" + data("too-many.csv") + "' --stock 6", "ERROR: 部材の数が多すぎます。（最大 1000000 本）\n" },
        { "'" + data("zero-length.csv") + "' --stock 6", "ERROR: 2 行目の長さが数値ではありません。\n" },
    };
    for (const Case& c : cases) {
        // The arguments are attached to each check because they alone tell which case of the loop
        // failed.
        const CliRun run = allocate(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

// The accepted side of the length limit: 99.9 passes without a warning, while the refusals above
// include 100.
TEST(AllocateCli, StockJustBelowOneHundredMetresIsPlanned)
{
    const CliRun run = allocate("'" + data("three-thirds.csv") + "' --stock 99.9");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

// Exit code 1 covers a file that cannot be read and a command line that cannot be understood,
// which lets a script tell them from the refused data that gives 2.
TEST(AllocateCli, UnreadableFileAndBadArgumentsExitWith1)
{
    EXPECT_EQ(allocate("'" + data("no-such-file.csv") + "' --stock 6").exitCode, 1);
    // A directory exists but is no readable member list, so it must fail like a missing file.
    EXPECT_EQ(allocate("'" + std::string(VARNHOLT_TEST_DATA_DIR) + "' --stock 6").exitCode, 1);
    // The next four calls are an option without its value, an unknown option, a candidate that is
    // no number, and no file at all.
    EXPECT_EQ(allocate("'" + data("three-thirds.csv") + "' --kerf").exitCode, 1);
    EXPECT_EQ(allocate("'" + data("three-thirds.csv") + "' --bogus").exitCode, 1);
    EXPECT_EQ(allocate("'" + data("three-thirds.csv") + "' --candidate x").exitCode, 1);
    EXPECT_EQ(allocate("").exitCode, 1);
    const CliRun help = allocate("--help");
    EXPECT_EQ(help.exitCode, 0);
    // rfind from position 0 can match just at the start, so 0 means that the help begins with this
    // text; whatever follows is left open.
    EXPECT_EQ(help.out.rfind("usage: varnholt-cli allocate FILE", 0), 0u);
}

} // namespace
