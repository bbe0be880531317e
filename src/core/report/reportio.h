// Opening and saving report files (.ut) as whole files: every save goes to a temporary file that
// replaces the old one, so a failed save never destroys the previous report.
#pragma once

#include "core/report/inspectionreport.h"
#include "core/report/reportmessage.h"

#include <filesystem>
#include <string>
#include <vector>

namespace varnholt {

struct OpenReportResult {
    /// False when the file could not be read; the document is then unchanged.
    bool opened = false;
    /// Why it could not be read ("not a regular file", ...), when it could not.
    std::string reason;
    /// One "キープランで貼り付けした画像ファイルが見当たりません。" message per missing key-plan picture, in
    /// order.
    std::vector<ReportMessage> messages;
};

/// Opens a report file into the document: the document is emptied to a new report's state, the
/// file's pairs are applied, the cover becomes the current page, missing key-plan pictures are
/// dropped (the later pictures move up) and reported, and the modified flag is cleared.
OpenReportResult openReport(const std::filesystem::path& path, InspectionReport& report);

/// The bytes of the report file.
std::string reportFileBytes(const InspectionReport& report);

/// Saves the document to `path` through the save routine. On success the modified flag is cleared
/// and Save and Save as become unavailable; on failure nothing changes, the result is false and
/// `reason` (when given) says why.
bool saveReport(const std::filesystem::path& path, InspectionReport& report, std::string* reason = nullptr);

/// Save (113) writes straight to the shown path when a file exists there; otherwise it asks for a
/// file name first. True when the dialog is needed.
bool saveNeedsFileDialog(const std::filesystem::path& shownPath);

/// The text shown for a key-plan picture that no longer exists.
ReportMessage missingPictureMessage(std::u16string_view path);

} // namespace varnholt
