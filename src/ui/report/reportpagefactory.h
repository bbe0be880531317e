// Where the report window creates its twelve page widgets.
#pragma once

#include "core/report/reportpage.h"

namespace varnholt {

struct InspectionReport;
class ReportPageHost;
class ReportPageWidget;

/// A new page widget for `page` (without parent; the window places it). Pages that have no window
/// of their own yet are plain white base pages.
ReportPageWidget* createReportPage(ReportPage page, InspectionReport& report, ReportPageHost& host);

} // namespace varnholt
