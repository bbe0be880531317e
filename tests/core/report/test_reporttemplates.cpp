// Page templates: what a template leaves out, saving, listing, recalling and deleting them, and
// the names that may become file names.
#include "core/records/textrecord.h"
#include "core/report/reportfile.h"
#include "core/report/reportpaths.h"
#include "core/report/reporttemplates.h"
#include "core/text/utf.h"
#include "reporttestdata.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace varnholt;
using namespace varnholt::testing;
namespace fs = std::filesystem;

namespace {

// Checks page templates from the typed name to the file and back into a report. A name goes
// through planTemplateSave or templatePath to become a path, a save function writes one page's
// section without the fields that belong to a single project, and recallTemplate merges that file
// into a report that may already hold data. The fixture gives each test its own Sys folder, so
// listing and deleting see only what the test put there. The name tests at the end run without the
// fixture and write no files.
class Templates : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sys lies one level below the test's own folder, so removing the parent clears everything
        // the test made, while paths such as m_sys / "missing" stay inside it.
        m_sys = fs::temp_directory_path()
            / (std::string("varnholt-templates-")
                + ::testing::UnitTest::GetInstance()->current_test_info()->name())
            / "Sys";
        fs::remove_all(m_sys.parent_path());
        fs::create_directories(m_sys);
    }
    void TearDown() override { fs::remove_all(m_sys.parent_path()); }

    std::string readFile(const fs::path& path) const
    {
        // Binary mode matters because records hold length words and two-byte text, in which a byte
        // may look like a line end.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path m_sys;
};

} // namespace

TEST_F(Templates, SpecificationTemplateLeavesOutWhatChangesFromReportToReport)
{
    InspectionReport source;
    fillReport(source);
    // A copy taken before saving, because saving must blank fields only in what it writes and not
    // in the report the user is working on.
    const SpecificationData original = source.specificationPage;
    // The typed extension is removed to get the name and added again for the path, so the file
    // does not end in .Tem1.Tem1. Planning writes nothing; it only reports whether a file of that
    // name is already there.
    const TemplateSavePlan plan = planTemplateSave(m_sys, u"標準仕様.Tem1", TemplateKind::SpecificationPage);
    ASSERT_EQ(plan.check.status, TemplateNameCheck::Accepted);
    EXPECT_EQ(plan.check.name, u"標準仕様");
    EXPECT_FALSE(plan.replacesFile);
    ASSERT_TRUE(saveSpecificationTemplate(plan.path, source.specificationPage));
    EXPECT_EQ(source.specificationPage, original);
    EXPECT_EQ(plan.path, m_sys / pathFromText(u"標準仕様.Tem1"));

    // The file holds exactly the No.1 section with the left-out fields empty.
    const auto pairs = splitPairs(readFile(plan.path));
    // Pair order within the section: head texts at 0 to 2, remarks at 3, fields from 4 on, and the
    // four dates at 38 to 41. So fields[2] is pair 6 and must be empty, while its neighbour
    // fields[3] at pair 7 must be kept.
    ASSERT_EQ(pairs.size(), 53u);
    EXPECT_EQ(pairsOfPage(pairs, 1).size(), 53u);
    EXPECT_EQ(pairs[0].value, u"");
    EXPECT_EQ(pairs[1].value, u"");
    EXPECT_EQ(pairs[2].value, original.headTexts[2].str());
    EXPECT_EQ(pairs[3].value, original.remarks.str());
    EXPECT_EQ(pairs[4 + 2].value, u"");
    EXPECT_EQ(pairs[4 + 3].value, original.fields[3].str());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pairs[38 + i].value, u"0 0 0");

    // Recalling into a report that has its own project keeps what the template leaves out and
    // takes every other field from the template.
    InspectionReport target;
    // The target mixes both kinds of field. The first two head texts, fields[2] and the dates are
    // left out of the template and must survive; headTexts[2] and fields[5] are in it and must be
    // overwritten.
    target.specificationPage.headTexts[0].set(u"別の工事");
    target.specificationPage.headTexts[1].set(u"別の施工者");
    target.specificationPage.headTexts[2].set(u"消える規準");
    target.specificationPage.fields[2].set(u"25mm");
    target.specificationPage.fields[5].set(u"上書きされる");
    target.specificationPage.dates[1] = { 6, 3, 1 };
    target.specificationPage.dates[3] = { 5, 12, 24 };
    target.cover.projectName.set(u"表紙はそのまま");
    const SpecificationData typed = target.specificationPage;
    ASSERT_TRUE(recallTemplate(plan.path, TemplateKind::SpecificationPage, target));
    // The expected page starts as the template's source and takes back only the left-out parts
    // from what was typed. Dates are taken as a whole, so the two the test did not set must stay
    // unset as well.
    SpecificationData expected = original;
    expected.headTexts[0] = typed.headTexts[0];
    expected.headTexts[1] = typed.headTexts[1];
    expected.fields[2] = typed.fields[2];
    expected.dates = typed.dates;
    EXPECT_EQ(target.specificationPage, expected);
    // These checks use literal values, so they hold even if the way the expected page is put
    // together were changed by mistake.
    EXPECT_EQ(target.specificationPage.headTexts[0].view(), u"別の工事");
    EXPECT_EQ(target.specificationPage.headTexts[2], original.headTexts[2]);
    EXPECT_EQ(target.specificationPage.dates[1], (ReiwaDate { 6, 3, 1 }));
    EXPECT_EQ(target.specificationPage.numbers, original.numbers);
    EXPECT_EQ(target.cover.projectName.view(), u"表紙はそのまま");
    // A recall counts as an edit: the report is marked as changed and both save flags become true.
    EXPECT_EQ(target.modified, 1);
    EXPECT_EQ(target.saveCommands, (SaveCommandState { true, true }));

    // Recalled into a new report, the left-out fields stay empty.
    InspectionReport fresh;
    ASSERT_TRUE(recallTemplate(plan.path, TemplateKind::SpecificationPage, fresh));
    // The page in a new report equals what specificationTemplateContent returns, which ties that
    // function to what is really written to the file.
    EXPECT_EQ(fresh.specificationPage, specificationTemplateContent(original));
}

TEST_F(Templates, CoverTemplateLeavesOutProjectAndDate)
{
    InspectionReport source;
    fillReport(source);
    // The kind decides the extension: .Tem0 for the cover and .Tem1 for the specification page.
    const fs::path path = templatePath(m_sys, u"会社", TemplateKind::Cover);
    EXPECT_EQ(path.filename(), pathFromText(u"会社.Tem0"));
    ASSERT_TRUE(saveCoverTemplate(path, source.cover));
    EXPECT_FALSE(source.cover.projectName.empty());

    const auto pairs = splitPairs(readFile(path));
    // The eight pairs are the project name, the date as one pair of three numbers, and the six
    // company lines at 2 to 7. That is why pair 7 is companyLines[5].
    ASSERT_EQ(pairs.size(), 8u);
    EXPECT_EQ(pairs[0].header, u"Page 0 0 0");
    EXPECT_EQ(pairs[0].value, u"");
    EXPECT_EQ(pairs[1].value, u"0 0 0");
    EXPECT_EQ(pairs[7].value, source.cover.companyLines[5].str());

    InspectionReport target;
    // Project name and date are what the template leaves out, so these must survive the recall,
    // while the company line below must be replaced.
    target.cover.projectName.set(u"工事");
    target.cover.reiwaYear = 7;
    target.cover.month = 4;
    target.cover.day = 1;
    target.cover.companyLines[2].set(u"置き換わる");
    ASSERT_TRUE(recallTemplate(path, TemplateKind::Cover, target));
    CoverData expected = source.cover;
    expected.projectName.set(u"工事");
    expected.reiwaYear = 7;
    expected.month = 4;
    expected.day = 1;
    EXPECT_EQ(target.cover, expected);
}

TEST_F(Templates, RecallTakesOnlyTheTemplatesOwnPage)
{
    // A foreign file with more than one section: only the cover's pairs are taken.
    const fs::path path = m_sys / "mixed.Tem0";
    // Three pairs, for pages 0, 5 and 8. Header 'Page 0 2 0' fills companyLines[0]; the other two
    // must leave the key plan at its defaults and the results at a single page. The temporary
    // stream closes at the end of the statement, before the recall reads the file.
    std::ofstream(path, std::ios::binary)
        << encodeTextRecord(u"Page 0 2 0") << encodeTextRecord(u"会社名") << encodeTextRecord(u"Page 5 20 0")
        << encodeTextRecord(u"1 3 3 10 10 0 0 0 0 0") << encodeTextRecord(u"Page 8 0 0")
        << encodeTextRecord(u"50");
    InspectionReport target;
    ASSERT_TRUE(recallTemplate(path, TemplateKind::Cover, target));
    EXPECT_EQ(target.cover.companyLines[0].view(), u"会社名");
    EXPECT_EQ(target.keyPlan, KeyPlan {});
    EXPECT_EQ(target.results.resultsPages.size(), 1u);
}

TEST_F(Templates, UnreadableTemplateChangesNothing)
{
    InspectionReport target;
    target.cover.projectName.set(u"残る");
    // Neither a path without a file nor a folder can be read as a template. Both must fail before
    // the target is touched, so the typed name remains and the report is not marked as changed.
    EXPECT_FALSE(recallTemplate(m_sys / "none.Tem0", TemplateKind::Cover, target));
    EXPECT_FALSE(recallTemplate(m_sys, TemplateKind::Cover, target));
    EXPECT_EQ(target.cover.projectName.view(), u"残る");
    EXPECT_EQ(target.modified, 0);
}

TEST_F(Templates, ListingShowsOnlyThePagesTemplates)
{
    const CoverData cover;
    const SpecificationData specificationPage;
    // Saved in the order b, a, and expected back as a, b, so the order comes from the listing and
    // not from when the files were made.
    ASSERT_TRUE(saveCoverTemplate(templatePath(m_sys, u"b社", TemplateKind::Cover), cover));
    ASSERT_TRUE(saveCoverTemplate(templatePath(m_sys, u"a社", TemplateKind::Cover), cover));
    ASSERT_TRUE(saveSpecificationTemplate(
        templatePath(m_sys, u"仕様", TemplateKind::SpecificationPage), specificationPage));
    // Three entries that must not be listed: a file with another extension, a file with the
    // extension but no name before it, and a folder whose name looks like a template.
    std::ofstream(m_sys / "other.bmp") << "BM";
    std::ofstream(m_sys / ".Tem0") << "";
    fs::create_directory(m_sys / "folder.Tem0");

    const auto covers = listTemplates(m_sys, TemplateKind::Cover);
    ASSERT_EQ(covers.size(), 2u);
    EXPECT_EQ(covers[0].name, u"a社");
    EXPECT_EQ(covers[1].name, u"b社");
    // The files were written a moment ago, so the listing must show today's date. It is worked out
    // in local time, as the listing does.
    const std::time_t now = std::time(nullptr);
    std::tm local {};
#ifdef _WIN32
    // Windows takes the result first and the time second; the POSIX function takes them the other
    // way round.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // The formatted date is ten characters, such as 2000/01/31, plus the terminator, so 16 bytes
    // leave room.
    char today[16];
    std::strftime(today, sizeof today, "%Y/%m/%d", &local);
    EXPECT_EQ(covers[0].date, fromUtf8(today));

    const auto specs = listTemplates(m_sys, TemplateKind::SpecificationPage);
    ASSERT_EQ(specs.size(), 1u);
    EXPECT_EQ(specs[0].name, u"仕様");

    // A folder that does not exist gives an empty list and no exception.
    EXPECT_TRUE(listTemplates(m_sys / "missing", TemplateKind::Cover).empty());
}

TEST_F(Templates, SavingReplacesOnlyAfterAskingAndDeletes)
{
    const fs::path path = templatePath(m_sys, u"std", TemplateKind::SpecificationPage);
    SpecificationData specificationPage;
    specificationPage.fields[0].set(u"全線");
    ASSERT_TRUE(saveSpecificationTemplate(path, specificationPage));
    // The plan only reports that a file would be replaced. Asking is left to the caller, as the
    // save function overwrites without a question.
    const TemplateSavePlan again = planTemplateSave(m_sys, u"std", TemplateKind::SpecificationPage);
    EXPECT_TRUE(again.replacesFile);
    // The same name for the cover leads to std.Tem0, so templates of different pages do not
    // replace each other.
    EXPECT_FALSE(planTemplateSave(m_sys, u"std", TemplateKind::Cover).replacesFile);
    EXPECT_EQ(overwriteTemplateQuestion().text, u"上書き保存します。よろしいですか。");
    EXPECT_EQ(overwriteTemplateQuestion().caption, u"Warning");
    EXPECT_EQ(overwriteTemplateQuestion().buttons, ReportButtons::OkCancel);

    specificationPage.fields[0].set(u"抜き取り");
    ASSERT_TRUE(saveSpecificationTemplate(path, specificationPage));
    InspectionReport target;
    ASSERT_TRUE(recallTemplate(path, TemplateKind::SpecificationPage, target));
    // The recalled text is the second one, which shows that the new content replaced the old and
    // that the file stayed readable.
    EXPECT_EQ(target.specificationPage.fields[0].view(), u"抜き取り");

    EXPECT_EQ(deleteTemplateQuestion().text, u"ファイルを削除します。よろしいですか。");
    EXPECT_TRUE(deleteTemplate(path));
    EXPECT_FALSE(fs::exists(path));
    // The result tells whether a file was really removed, so deleting the same path again gives
    // false.
    EXPECT_FALSE(deleteTemplate(path));

    // Without the Sys folder a save fails quietly.
    EXPECT_FALSE(saveCoverTemplate(templatePath(m_sys / "missing", u"x", TemplateKind::Cover), CoverData {}));
}

TEST(TemplateNames, NamesThatCannotBecomeFileNamesAreRefused)
{
    // One typed name with the expected status and name. The name is filled only when the status is
    // Accepted, and is empty for both Empty and Refused.
    struct Case {
        std::u16string typed;
        TemplateNameCheck::Status status;
        std::u16string name;
    };
    // Only the last extension is dropped, whatever it is: 'a.b.c' becomes 'a.b'. What remains is
    // then judged, so '.Tem0' counts as Empty, and 'trailing .Tem0' is refused because 'trailing '
    // ends in a space. A full-width space inside a name is accepted. Separators, '..', a colon,
    // wildcards, quotes and control characters such as a tab are refused, as a name must stay a
    // single file name within the Sys folder on Windows too.
    const Case cases[] = {
        { u"会社A", TemplateNameCheck::Accepted, u"会社A" },
        { u"会社A.Tem1", TemplateNameCheck::Accepted, u"会社A" },
        { u"a.b.c", TemplateNameCheck::Accepted, u"a.b" },
        { u"全角　空白", TemplateNameCheck::Accepted, u"全角　空白" },
        { u"", TemplateNameCheck::Empty, u"" },
        { u".Tem0", TemplateNameCheck::Empty, u"" },
        { u"../../etc/passwd", TemplateNameCheck::Refused, u"" },
        { u"..\\..\\Windows\\x", TemplateNameCheck::Refused, u"" },
        { u"sub/name", TemplateNameCheck::Refused, u"" },
        { u"sub\\name", TemplateNameCheck::Refused, u"" },
        { u"a..b", TemplateNameCheck::Refused, u"" },
        { u"..", TemplateNameCheck::Refused, u"" },
        { u"C:name", TemplateNameCheck::Refused, u"" },
        { u"a*b", TemplateNameCheck::Refused, u"" },
        { u"a?b", TemplateNameCheck::Refused, u"" },
        { u"a\"b", TemplateNameCheck::Refused, u"" },
        { u"a<b", TemplateNameCheck::Refused, u"" },
        { u"a>b", TemplateNameCheck::Refused, u"" },
        { u"a|b", TemplateNameCheck::Refused, u"" },
        { u"a\tb", TemplateNameCheck::Refused, u"" },
        { u"trailing .Tem0", TemplateNameCheck::Refused, u"" },
    };
    for (const Case& c : cases) {
        // Each unit is cut down to one char, so the label reads correctly only for ASCII names. It
        // appears only in failure output.
        SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
        const TemplateNameCheck check = checkTemplateName(c.typed);
        EXPECT_EQ(check.status, c.status);
        EXPECT_EQ(check.name, c.name);
        // The refusal message is looked at only for this status; Empty carries no expectation
        // about it here.
        if (c.status == TemplateNameCheck::Refused) {
            EXPECT_EQ(check.refusal.caption, u"ERROR");
            EXPECT_TRUE(check.refusal.text.starts_with(u"テンプレート名"));
        }
    }

    // Over-long names are cut to 255 units before the check.
    const TemplateNameCheck longName = checkTemplateName(std::u16string(300, u'名'));
    EXPECT_EQ(longName.status, TemplateNameCheck::Accepted);
    EXPECT_EQ(longName.name.size(), 255u);

    // The refusals of a save plan carry no path.
    const TemplateSavePlan plan = planTemplateSave("/tmp", u"../x", TemplateKind::Cover);
    EXPECT_EQ(plan.check.status, TemplateNameCheck::Refused);
    EXPECT_TRUE(plan.path.empty());
}

TEST(TemplateNames, WindowTitleAndNamesFromChosenFiles)
{
    EXPECT_EQ(templateWindowTitle(PageCover), u"表紙テンプレート");
    EXPECT_EQ(templateWindowTitle(PageSpecification), u"仕様テンプレート");
    EXPECT_EQ(templateKindForPage(PageCover), TemplateKind::Cover);
    EXPECT_EQ(templateKindForPage(PageSpecification), TemplateKind::SpecificationPage);
    // Only the last extension goes, so the dot in '標準.v2' stays part of the name; a file name
    // without an extension is returned whole.
    EXPECT_EQ(templateNameFromFile(pathFromText(u"/opt/Sys/標準.v2.Tem1")), u"標準.v2");
    EXPECT_EQ(templateNameFromFile("noext"), u"noext");
    EXPECT_EQ(sharedChangeWarning().text,
        u"ここから先の修正はこのアプリケーションを使う全員に影響します。\r\n\r\n進む。\tOK\r\n戻る。\tキャン"
        u"セル");
    EXPECT_EQ(sharedChangeWarning().icon, ReportIcon::Warning);
}
