// Report files on disk.
#include "core/report/reportio.h"

#include "core/records/atomicfile.h"
#include "core/records/filereading.h"
#include "core/report/reportfile.h"
#include "core/report/reportpaths.h"
#include "core/text/textops.h"

#include <sstream>
#include <system_error>

namespace varnholt {

namespace {

bool fileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

ReportMessage missingPictureMessage(std::u16string_view path)
{
    return { formatString(u"キープランで貼り付けした画像ファイルが見当たりません。\r\n%s", path), u"Error",
        ReportIcon::Warning, ReportButtons::Ok };
}

OpenReportResult openReport(const std::filesystem::path& path, InspectionReport& report)
{
    OpenReportResult result;
    FileReadResult file = readOutsideFile(path);
    if (!file) {
        result.reason = file.reason;
        return result;
    }
    const std::string& bytes = *file.bytes;
    result.opened = true;

    // Start from a new report, so that nothing of the report held before survives in fields the
    // file does not carry (grid cells, pictures).
    resetReportContent(report);
    clearResults(report.results);
    readReport(std::string_view(bytes), report);
    report.currentPage = PageCover;

    KeyPlan& plan = report.keyPlan;
    for (int slot = 0; slot < KeyPlan::kMaxPictures && !plan.picturePaths[slot].empty();) {
        const std::u16string picture = plan.picturePaths[slot].str();
        if (fileExists(pathFromText(picture))) {
            ++slot;
            continue;
        }
        result.messages.push_back(missingPictureMessage(picture));
        removeKeyPlanPicture(plan, slot); // the next picture moves into this slot
    }

    noteReportOpened(report);
    return result;
}

std::string reportFileBytes(const InspectionReport& report)
{
    std::ostringstream out;
    writeReport(out, report);
    return std::move(out).str();
}

bool saveReport(const std::filesystem::path& path, InspectionReport& report, std::string* reason)
{
    SaveResult saved { false, "no file name" };
    if (!path.empty()) {
        // Streamed into the save, so a report of many pages is not held twice in memory.
        AtomicSave save(path);
        if (!save.failed()) {
            AtomicSaveBuffer buffer(save);
            std::ostream out(&buffer);
            writeReport(out, report);
            out.flush();
        }
        saved = save.commit();
    }
    if (!saved) {
        if (reason)
            *reason = saved.reason;
        return false;
    }
    noteReportSaved(report);
    return true;
}

bool saveNeedsFileDialog(const std::filesystem::path& shownPath)
{
    return shownPath.empty() || !fileExists(shownPath);
}

} // namespace varnholt
