// The report document's creation, reset and modified-flag rules.
#include "core/report/inspectionreport.h"

#include "core/report/symboltypes.h"

namespace varnholt {

// Keeps the values that depend on each other in step. The joint type's name and picture are set
// along with its index by applySymbolType, which the constructor and the reset both call with
// index 0. The three note functions change the modified flag and the two menu states together, and
// closeNeedsQuestion reads the flag alone.
InspectionReport::InspectionReport()
{
    applySymbolType(*this, 0);
}

bool applySymbolType(InspectionReport& report, int index)
{
    // Tested before the first write, so a refused index leaves index, name and picture still
    // matching each other.
    if (!isSymbolType(index))
        return false;
    report.symbolType = index;
    report.symbolTypeName.set(kSymbolTypes[index].name);
    report.symbolTypePicture = kSymbolTypes[index].picture;
    return true;
}

void resetReportContent(InspectionReport& report)
{
    report.cover = CoverData {};
    report.specificationPage = SpecificationData {};
    report.keyPlan = KeyPlan {};
    applySymbolType(report, 0);
    report.results = ResultsData {};
    report.certificates = EngineerCertificates {};
}

void noteDocumentChanged(InspectionReport& report)
{
    report.modified = 1;
    report.saveCommands = { true, true };
}

void noteReportOpened(InspectionReport& report)
{
    report.modified = 0;
    report.saveCommands = { false, true };
}

void noteReportSaved(InspectionReport& report)
{
    report.modified = 0;
    report.saveCommands = { false, false };
}

bool closeNeedsQuestion(const InspectionReport& report)
{
    return report.modified == 1;
}

ReportMessage closeQuestion()
{
    return { u"変更を保存しますか。", u"Warning", ReportIcon::Question, ReportButtons::YesNoCancel };
}

} // namespace varnholt
