// What a report page may ask of the window that holds it: the report window, or a test host
// (testing/testpagehost.h). Pages reach their neighbours and the window's shared controls only
// through this interface.
#pragma once

#include "core/report/reportpage.h"

#include <QString>

class QComboBox;

namespace varnholt {

class ReportPageWidget;

class ReportPageHost {
public:
    virtual ~ReportPageHost() = default;

    /// The page changed the document: the window marks it modified and enables Save and Save as.
    virtual void documentChanged() = 0;
    /// Shows `text` in the sub-page indicator below the tabs (control 3016, pages No.7 to No.10).
    virtual void setSubPageText(const QString& text) = 0;
    /// Draws the user's attention to the window (a refused drop, an empty list, ...).
    virtual void flashWindow() = 0;
    /// The window's engineer list (control 3020, shown with page No.11); never null.
    virtual QComboBox* engineerList() = 0;
    /// The page widget of `page`; null only while the window is still creating its pages.
    virtual ReportPageWidget* page(ReportPage page) = 0;
    /// The program's "Sys" folder (engineer certificates, templates, ...).
    virtual QString sysFolder() const = 0;
};

} // namespace varnholt
