// "テンプレート..." of the cover and No.1 opens the template window of the page.
#include "ui/report/reportpagetemplates.h"

#include "ui/report/reportpagewidget.h"
#include "ui/report/templatewindow.h"

namespace varnholt {

void openPageTemplates(ReportPageWidget& page, ReportPage kind)
{
    runTemplateWindow(page.window(), page.report(), page.host(), kind);
    // A recalled template replaced the page's data: the fields show it at once.
    page.pageActivated();
}

} // namespace varnholt
