// Page No.6, the location symbols: the joint-type list, the compass legend, one picture panel per
// joint type (only the chosen one shown), the symbol table and its rules, and the member-symbol
// reference picture behind "参考　部材記号...".
#pragma once

#include "core/report/symboltypes.h"
#include "ui/report/reportpagewidget.h"

#include <array>

namespace varnholt {

class PicturePanel;

class LocationSymbolsPage : public ReportPageWidget {
    Q_OBJECT
public:
    static constexpr int kIdTypeList = 3002;

    LocationSymbolsPage(InspectionReport& report, ReportPageHost& host);

    /// Chooses the entry of the stored joint type and shows its picture.
    void pageActivated() override;
    /// "参考　部材記号...": the member-symbol picture beside the report window.
    void pageAction() override;

    /// The joint-type picture shown (its panel), or nullptr.
    PicturePanel* shownTypePicture() const;

protected:
    void paintPage(PageCanvas& canvas) override;

private:
    void typeChosen(int index);
    void showTypePicture(int index);

    std::array<PicturePanel*, kSymbolTypeCount> m_typePictures {};
};

} // namespace varnholt
