// Page templates: the entries of the cover or of page No.1 stored under a name in the Sys folder
// (".Tem0" for the cover, ".Tem1" for No.1) and taken over by a report in one step.
#pragma once

#include "core/report/inspectionreport.h"
#include "core/report/reportmessage.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

enum class TemplateKind { Cover = 0, SpecificationPage = 1 };

/// ".Tem0" or ".Tem1".
std::u16string_view templateExtension(TemplateKind kind);
/// The template kind of the page on view: the cover for page 0, No.1 otherwise.
TemplateKind templateKindForPage(int currentPage);
/// The template window's title: "表紙テンプレート" or "仕様テンプレート".
std::u16string templateWindowTitle(int currentPage);

/// The cover as a template stores it: project name and date left out.
CoverData coverTemplateContent(const CoverData& cover);
/// Page No.1 as a template stores it: project, contractor, plate thickness and the four dates left
/// out.
SpecificationData specificationTemplateContent(const SpecificationData& specificationPage);

/// The template file's content: the section of its page, with the left-out fields empty.
void writeCoverTemplate(std::ostream& out, const CoverData& cover);
void writeSpecificationTemplate(std::ostream& out, const SpecificationData& specificationPage);

/// Outcome of checking the typed template name.
struct TemplateNameCheck {
    enum Status {
        Empty, ///< nothing typed: the save stops without a message
        Refused, ///< the name cannot become a file name: show `refusal`
        Accepted, ///< `name` is the file name without extension
    };
    Status status = Empty;
    std::u16string name;
    ReportMessage refusal;
};

/// Takes the typed name (at most 255 units), cuts it at its last "." and checks that it can become
/// a file name in the Sys folder: no path separator, no "..", no character that file names do not
/// allow, and no trailing dot or blank.
TemplateNameCheck checkTemplateName(std::u16string_view typed);

/// The file of template `name` in `sysFolder`.
std::filesystem::path templatePath(
    const std::filesystem::path& sysFolder, std::u16string_view name, TemplateKind kind);

/// Where a template save would write, and whether it would replace a file.
struct TemplateSavePlan {
    TemplateNameCheck check;
    std::filesystem::path path; ///< set when the name is accepted
    bool replacesFile = false; ///< then ask overwriteTemplateQuestion() first
};
TemplateSavePlan planTemplateSave(
    const std::filesystem::path& sysFolder, std::u16string_view typed, TemplateKind kind);

/// Saves the template of the given block to `path` (replacing a file there); false when the file
/// cannot be written (for instance when the Sys folder is missing), with the reason in `reason`
/// when given. The block itself is unchanged.
bool saveCoverTemplate(
    const std::filesystem::path& path, const CoverData& cover, std::string* reason = nullptr);
bool saveSpecificationTemplate(const std::filesystem::path& path, const SpecificationData& specificationPage,
    std::string* reason = nullptr);

/// One template of the recall list: the file name without extension and its last-write date
/// "%04d/%02d/%02d" in local time.
struct TemplateEntry {
    std::u16string name;
    std::u16string date;

    friend bool operator==(const TemplateEntry&, const TemplateEntry&) = default;
};

/// The templates of one kind in `sysFolder`, by name; empty when the folder does not exist.
std::vector<TemplateEntry> listTemplates(const std::filesystem::path& sysFolder, TemplateKind kind);

/// Recalls a template into the document: every field of the page's block comes from the template's
/// pairs of that page (pairs of other pages are ignored; fields it lacks are empty), except the
/// fields a template leaves out (cover: project name and date; No.1: project, contractor, plate
/// thickness and the four dates), which keep the document's values. The document counts as changed.
/// False, with the document unchanged, when the file cannot be read.
bool recallTemplate(const std::filesystem::path& path, TemplateKind kind, InspectionReport& report);

/// Deletes a template file; false when it could not be deleted.
bool deleteTemplate(const std::filesystem::path& path);

/// The template name taken from a chosen file: the file name without its folder, cut at its last ".".
std::u16string templateNameFromFile(const std::filesystem::path& file);

/// "上書き保存します。よろしいですか。" before a template is replaced.
ReportMessage overwriteTemplateQuestion();
/// "ファイルを削除します。よろしいですか。" before a template is deleted.
ReportMessage deleteTemplateQuestion();
/// The warning shown before any change that affects every user of the program.
ReportMessage sharedChangeWarning();

} // namespace varnholt
