// The inspection report document: one per report window, holding the data of every page, and the
// rules of its modified flag and of the Save and Save as commands.
#pragma once

#include "core/common/heapbalance.h"
#include "core/report/coverdata.h"
#include "core/report/engineercertificates.h"
#include "core/report/fixedtext.h"
#include "core/report/keyplan.h"
#include "core/report/reportmessage.h"
#include "core/report/reportpage.h"
#include "core/report/results/resultsdata.h"
#include "core/report/specificationdata.h"

#include <cstdint>

namespace varnholt {

/// Availability of the Save (113) and Save as (124) menu commands.
struct SaveCommandState {
    bool save = false;
    bool saveAs = false;

    friend bool operator==(const SaveCommandState&, const SaveCommandState&) = default;
};

struct InspectionReport : HeapCounted<InspectionReport> {
    /// Index of the visible page, a ReportPage.
    std::int32_t currentPage = PageCover;
    /// 1 after any change since the last open or save, else 0.
    std::int32_t modified = 0;
    SaveCommandState saveCommands;

    CoverData cover;
    SpecificationData specificationPage;
    KeyPlan keyPlan;
    /// Page No.6: name and picture of the chosen joint type, derived from symbolType.
    FixedText<16> symbolTypeName;
    std::int32_t symbolTypePicture = 0;
    /// Page No.6: index of the chosen joint type; the only No.6 value stored in the file.
    std::int32_t symbolType = 0;
    /// Pages No.7 to No.9 (and the state of No.10).
    ResultsData results;
    /// Page No.10: 1 when weld lengths are shown as absolute values ("絶対値"), 0 for "百分率".
    std::int32_t weldLengthAbsolute = 0;
    EngineerCertificates certificates;
    /// 1 while the page painters draw on paper, 0 on screen.
    std::int32_t printing = 0;

    /// A new report: empty pages, the key plan's defaults, one empty No.8 page, the first joint type.
    InspectionReport();
};

/// Sets symbolType and the name and picture derived from it; an index that names no joint type
/// changes nothing and gives false.
bool applySymbolType(InspectionReport& report, int index);

/// Empties every page's data back to that of a new report (the window state — current page,
/// weld-length mode, printing — stays). Used before a file is opened.
void resetReportContent(InspectionReport& report);

/// A page changed the document: modified becomes 1, Save and Save as become available.
void noteDocumentChanged(InspectionReport& report);
/// A file was opened: modified 0, Save unavailable, Save as available.
void noteReportOpened(InspectionReport& report);
/// The report was saved: modified 0, Save and Save as unavailable.
void noteReportSaved(InspectionReport& report);

/// Closing the window must ask "変更を保存しますか。" (Yes, No, Cancel) exactly when this is true.
bool closeNeedsQuestion(const InspectionReport& report);
/// The question asked before closing a modified report.
ReportMessage closeQuestion();

} // namespace varnholt
