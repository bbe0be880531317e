// Until the template window is built, "テンプレート..." tells the user so.
#include "ui/report/reportpagetemplates.h"

#include "ui/report/reportpagewidget.h"
#include "ui/toolkit/seams.h"

namespace varnholt {

void openPageTemplates(ReportPageWidget& page, ReportPage)
{
    ask(&page, QStringLiteral("テンプレートはこの版ではまだ使えません。"), QStringLiteral("Warning"),
        MessageIcon::Information, MessageButtons::Ok);
}

} // namespace varnholt
