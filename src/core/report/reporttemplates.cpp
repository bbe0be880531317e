// Page templates of the cover and of page No.1.
#include "core/report/reporttemplates.h"

#include "core/records/atomicfile.h"
#include "core/report/pagefields.h"
#include "core/report/reportfile.h"
#include "core/report/reportpaths.h"
#include "core/report/utpairs.h"
#include "core/text/textops.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>
#include <system_error>

namespace varnholt {

namespace {

// Stores the reusable entries of the cover or page No.1 as small pair files and merges them back
// into an open report. A typed name is checked and cut first, then joined with the folder and the
// extension of its kind, and that path goes to the save. The written section is that of a full
// report, made from a copy with the report-specific fields emptied. Recalling parses into a fresh
// block, puts those same fields back from the open report and only then replaces the page, so the
// emptied and the restored fields must stay in step.
std::u16string localDate(const std::filesystem::file_time_type& time)
{
    // File times count from the file clock's own epoch, so they are moved to system time before
    // becoming a calendar date.
    const auto system = std::chrono::file_clock::to_sys(time);
    // The file clock may tick more finely than the system clock, and to_time_t accepts only the
    // latter's duration, hence the cast.
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
    std::tm local {};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0, so 124, 0, 5 prints as 2024/01/05.
    return formatString(u"%04d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Only the last dot counts: "a.b.c" becomes "a.b", ".Tem0" becomes empty, and a name without a dot
// stays whole.
std::u16string cutAtLastDot(std::u16string name)
{
    const std::size_t dot = name.rfind(u'.');
    if (dot != std::u16string::npos)
        name.resize(dot);
    return name;
}

} // namespace

std::u16string_view templateExtension(TemplateKind kind)
{
    return kind == TemplateKind::Cover ? u".Tem0" : u".Tem1";
}

TemplateKind templateKindForPage(int currentPage)
{
    return currentPage == PageCover ? TemplateKind::Cover : TemplateKind::SpecificationPage;
}

std::u16string templateWindowTitle(int currentPage)
{
    return formatString(u"%sテンプレート", currentPage == PageCover ? u"表紙" : u"仕様");
}

CoverData coverTemplateContent(const CoverData& cover)
{
    // Clearing happens on a copy, so saving a template leaves the open report's own fields alone.
    // A field added here must also be restored in recallTemplate, or recalling would blank it.
    CoverData copy = cover;
    copy.projectName.clear();
    copy.reiwaYear = 0;
    copy.month = 0;
    copy.day = 0;
    return copy;
}

SpecificationData specificationTemplateContent(const SpecificationData& specificationPage)
{
    SpecificationData copy = specificationPage;
    copy.headTexts[SpecProject].clear();
    copy.headTexts[SpecContractor].clear();
    copy.fields[kSpecPlateThicknessField].clear();
    // Value-initialising the member clears all the dates at once.
    copy.dates = {};
    return copy;
}

void writeCoverTemplate(std::ostream& out, const CoverData& cover)
{
    writeCoverSection(out, coverTemplateContent(cover));
}

void writeSpecificationTemplate(std::ostream& out, const SpecificationData& specificationPage)
{
    writeSpecificationSection(out, specificationTemplateContent(specificationPage));
}

TemplateNameCheck checkTemplateName(std::u16string_view typed)
{
    constexpr std::u16string_view subject = u"テンプレート名";
    TemplateNameCheck check;
    // The length limit is applied before the checks, so they judge the text that will really be
    // used.
    const std::u16string raw = fitToCapacity(typed, kFieldCapacity);
    if (raw.empty())
        return check;
    // Folders and ".." are refused before the extension is cut, whatever follows them.
    if (raw.find_first_of(u"/\\") != std::u16string::npos || raw.find(u"..") != std::u16string::npos) {
        check.status = TemplateNameCheck::Refused;
        // Dereferencing without a test relies on fileNameRefusal refusing every text that holds a
        // separator or "..", the two cases that lead here.
        check.refusal = *fileNameRefusal(raw, subject);
        return check;
    }
    const std::u16string name = cutAtLastDot(raw);
    // A name that is nothing but an extension, such as ".Tem0", is treated like no input and keeps
    // the status Empty.
    if (name.empty())
        return check;
    // The cut can expose a new ending, so the shortened name is checked again: "a .b" becomes "a
    // ", with a trailing blank.
    if (auto refused = fileNameRefusal(name, subject)) {
        check.status = TemplateNameCheck::Refused;
        check.refusal = *refused;
        return check;
    }
    check.status = TemplateNameCheck::Accepted;
    check.name = name;
    return check;
}

std::filesystem::path templatePath(
    const std::filesystem::path& sysFolder, std::u16string_view name, TemplateKind kind)
{
    // The extension is appended instead of replacing one, because an accepted name may still hold
    // a dot: "a.b" becomes "a.b.Tem0".
    std::u16string fileName(name);
    fileName += templateExtension(kind);
    return sysFolder / pathFromText(fileName);
}

TemplateSavePlan planTemplateSave(
    const std::filesystem::path& sysFolder, std::u16string_view typed, TemplateKind kind)
{
    TemplateSavePlan plan;
    plan.check = checkTemplateName(typed);
    if (plan.check.status != TemplateNameCheck::Accepted)
        return plan;
    plan.path = templatePath(sysFolder, plan.check.name, kind);
    std::error_code error;
    // The error-code overload does not throw and yields false when the state cannot be determined,
    // so no replacement is announced then.
    plan.replacesFile = std::filesystem::exists(plan.path, error);
    return plan;
}

namespace {

bool saveTemplateBytes(const std::filesystem::path& path, const std::string& bytes, std::string* reason)
{
    // The reason is written only on failure; after a success the caller's string keeps what it
    // held.
    const SaveResult saved = saveFileReporting(path, bytes);
    if (!saved && reason)
        *reason = saved.reason;
    return saved.saved;
}

} // namespace

bool saveCoverTemplate(const std::filesystem::path& path, const CoverData& cover, std::string* reason)
{
    std::ostringstream out;
    writeCoverTemplate(out, cover);
    return saveTemplateBytes(path, out.str(), reason);
}

bool saveSpecificationTemplate(
    const std::filesystem::path& path, const SpecificationData& specificationPage, std::string* reason)
{
    std::ostringstream out;
    writeSpecificationTemplate(out, specificationPage);
    return saveTemplateBytes(path, out.str(), reason);
}

std::vector<TemplateEntry> listTemplates(const std::filesystem::path& sysFolder, TemplateKind kind)
{
    std::vector<TemplateEntry> entries;
    std::error_code error;
    // With an error code a missing or unreadable folder does not throw, and the list is simply
    // empty.
    std::filesystem::directory_iterator it(sysFolder, error);
    if (error)
        return entries;
    const std::u16string_view extension = templateExtension(kind);
    // Advancing also reports through the error code; if it fails midway, the entries found so far
    // are still returned.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            break;
        std::error_code statusError;
        if (!it->is_regular_file(statusError))
            continue;
        const std::u16string fileName = textFromPath(it->path().filename());
        // The size test drops a file named only ".Tem0", which would give an empty name. The
        // comparison is case-sensitive, so "x.tem0" is not listed.
        if (fileName.size() <= extension.size() || !fileName.ends_with(extension))
            continue;
        std::error_code timeError;
        const auto time = it->last_write_time(timeError);
        // A template whose time cannot be read stays in the list with an empty date.
        entries.push_back({ fileName.substr(0, fileName.size() - extension.size()),
            timeError ? std::u16string() : localDate(time) });
    }
    // Directory order is unspecified, so the list is sorted, by UTF-16 code units and not by
    // language rules.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

bool recallTemplate(const std::filesystem::path& path, TemplateKind kind, InspectionReport& report)
{
    auto bytes = readRegularFile(path);
    if (!bytes)
        return false;
    // The reader gets a view, so `bytes` has to outlive the loops below.
    UtPairReader reader { std::string_view(*bytes) };
    UtPair pair;
    // The template holds the fields that change from report to report empty: the open page keeps
    // its own, every other field comes from the template.
    if (kind == TemplateKind::Cover) {
        // Starting from a default block instead of the open page keeps old entries from showing
        // through where the template has no pair.
        CoverData recalled;
        while (reader.next(pair)) {
            if (pair.page == PageCover)
                applyCoverPair(recalled, pair);
        }
        // Restoring after the loop makes the open report win even when the file does carry a
        // project name or date.
        recalled.projectName = report.cover.projectName;
        recalled.reiwaYear = report.cover.reiwaYear;
        recalled.month = report.cover.month;
        recalled.day = report.cover.day;
        report.cover = recalled;
    } else {
        SpecificationData recalled;
        while (reader.next(pair)) {
            if (pair.page == PageSpecification)
                applySpecificationPair(recalled, pair);
        }
        // A reference suffices because the open page is overwritten only after its kept fields
        // have been copied out.
        const SpecificationData& open = report.specificationPage;
        recalled.headTexts[SpecProject] = open.headTexts[SpecProject];
        recalled.headTexts[SpecContractor] = open.headTexts[SpecContractor];
        recalled.fields[kSpecPlateThicknessField] = open.fields[kSpecPlateThicknessField];
        recalled.dates = open.dates;
        report.specificationPage = recalled;
    }
    noteDocumentChanged(report);
    return true;
}

bool deleteTemplate(const std::filesystem::path& path)
{
    std::error_code error;
    // remove also returns false without an error when nothing was there, so deleting a missing
    // file counts as not deleted.
    return std::filesystem::remove(path, error) && !error;
}

std::u16string templateNameFromFile(const std::filesystem::path& file)
{
    // The same cut as for typed names, so "a.b.Tem0" gives "a.b", the name listTemplates shows.
    return cutAtLastDot(textFromPath(file.filename()));
}

ReportMessage overwriteTemplateQuestion()
{
    return { u"上書き保存します。よろしいですか。", u"Warning", ReportIcon::Question,
        ReportButtons::OkCancel };
}

ReportMessage deleteTemplateQuestion()
{
    return { u"ファイルを削除します。よろしいですか。", u"Warning", ReportIcon::Question,
        ReportButtons::OkCancel };
}

ReportMessage sharedChangeWarning()
{
    return { u"ここから先の修正はこのアプリケーションを使う全員に影響します。\r\n\r\n進む。\tOK\r\n戻る。\tキ"
             u"ャンセル",
        u"Warning", ReportIcon::Warning, ReportButtons::OkCancel };
}

} // namespace varnholt
