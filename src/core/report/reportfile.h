// The report file (.ut): the sections of the cover, No.1, No.5, No.6 and No.11, the writer of the
// whole report in its fixed section order and the reader that applies a file's pairs.
#pragma once

#include "core/report/inspectionreport.h"
#include "core/report/utpairs.h"

#include <iosfwd>
#include <string_view>

namespace varnholt {

/// Section 0: the cover.
void writeCoverSection(std::ostream& out, const CoverData& cover);
/// Section 1: page No.1.
void writeSpecificationSection(std::ostream& out, const SpecificationData& specificationPage);
/// Section 5: the key plan. The 400 grid cells only when a count is set, the pictures only when
/// the first path is set.
void writeKeyPlanSection(std::ostream& out, const KeyPlan& plan);
/// Section 6: the joint type of page No.6.
void writeSymbolTypeSection(std::ostream& out, int symbolType);
/// Section 11: the engineers' certificates.
void writeEngineersSection(std::ostream& out, const EngineerCertificates& certificates);

/// Writes the eight sections in their order: cover, No.1, No.5, No.6, No.7, No.8, No.9, No.11.
void writeReport(std::ostream& out, const InspectionReport& report);

/// Applies one pair of page 0, 1, 5, 6 or 11 to its block. A kind or index the section does not
/// know, or a value that does not parse, leaves the document as it was; returns whether the pair
/// changed a field.
bool applyCoverPair(CoverData& cover, const UtPair& pair);
bool applySpecificationPair(SpecificationData& specificationPage, const UtPair& pair);
bool applyKeyPlanPair(KeyPlan& plan, const UtPair& pair);
bool applyEngineersPair(EngineerCertificates& certificates, const UtPair& pair);

/// Applies one pair to the document, dispatching on its page: 0, 1, 5, 6, 11 to their blocks,
/// 7, 8, 9 to the result pages; every other page is skipped.
void applyReportPair(InspectionReport& report, const UtPair& pair);

/// Applies the pairs of a file to the document until reading ends (end of the data, a pair cut
/// short, a page -1; see UtPairReader). The caller empties the result lists first (clearResults);
/// the result pages are finished after the last pair.
void readReport(std::istream& in, InspectionReport& report);
/// readReport over the bytes of a whole file.
void readReport(std::string_view bytes, InspectionReport& report);

} // namespace varnholt
