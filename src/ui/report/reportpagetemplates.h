// "テンプレート..." of the cover and No.1: the template window of the page, opened from the page's
// pageAction.
#pragma once

#include "core/report/reportpage.h"

namespace varnholt {

class ReportPageWidget;

/// Opens the template window for `kind` (PageCover or PageSpecification) over the page's document;
/// the page is refreshed when a template was applied.
void openPageTemplates(ReportPageWidget& page, ReportPage kind);

} // namespace varnholt
