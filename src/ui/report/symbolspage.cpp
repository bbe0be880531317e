// The location-symbols page.
#include "ui/report/symbolspage.h"

#include "core/report/inspectionreport.h"
#include "core/report/locationsymbols.h"
#include "ui/report/reportpagehost.h"
#include "ui/report/symbolspainter.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/picturepanel.h"

#include <QComboBox>

namespace varnholt {

namespace {

using namespace ctl;

// Builds the location-symbols page from controls and picture panels and keeps its joint-type list,
// picture and document in step. A choice in the list goes through typeChosen, which stores it in
// the report, swaps the picture and tells the host. In the other direction pageActivated takes the
// stored type and sets the list and picture from it. Painting is handed to the shared painter,
// whose row positions also place the controls.
constexpr int kIdNumber = 3000;
// Symbol rows take three ids each from here, so row 0 has 3006 to 3008 and row 2 has 3012 to 3014.
// The fixed controls must stay below this value.
constexpr int kIdFirstRow = 3006;
constexpr int kMemberSymbolsPicture = 199;

QString qs(std::u16string_view text)
{
    return QString::fromStdU16String(std::u16string(text));
}

std::vector<ControlSpec> pageControls()
{
    std::vector<ControlSpec> rows {
        { 0, cls::Static, QStringLiteral("No.6"), Right | NoWrap, 440, 10, 80, 16, kIdNumber, 14 },
        { 0, cls::Static, QStringLiteral("検査箇所記号"), NoWrap, 100, 30, 140, 20, 3001, 11 },
        { 0, cls::ComboBox, QString(), DropDownList, 250, 28, 250, 300, LocationSymbolsPage::kIdTypeList, 9 },
        { 0, cls::Static, QStringLiteral("検査部位記号"), NoWrap, 200, 253, 160, 16, 3003, 9 },
        { 0, cls::Static, QStringLiteral("補助記号"), NoWrap, 200, 674, 160, 16, 3004, 9 },
        { 0, cls::Static,
            QStringLiteral("日本建築学会「鋼構造建築溶接部の超音波探傷検査基準・同解説」2008年"),
            Right | NoWrap, 70, 775, 430, 14, 3005, 7 },
    };
    int id = kIdFirstRow;
    for (int k = 0; k < kLocationSymbolRowCount; ++k) {
        const LocationSymbolRow& row = kLocationSymbolRows[k];
        // The painter uses the same function, which keeps these texts between the rules it draws.
        const int y = symbolRowTop(k);
        rows.push_back({ 0, cls::Static, qs(row.symbol), Centre | NoWrap, 58, y, 40, 13, id++, 12 });
        rows.push_back({ 0, cls::Static, qs(row.meaning), NoWrap, 106, y, 230, 13, id++, 12 });
        rows.push_back({ 0, cls::Static, qs(row.example), NoWrap, 346, y, 165, 13, id++, 12 });
    }
    return rows;
}

} // namespace

LocationSymbolsPage::LocationSymbolsPage(InspectionReport& report, ReportPageHost& host)
    : ReportPageWidget(report, host)
{
    const std::vector<ControlSpec> rows = pageControls();
    createControls(this, rows, 0);
    QStringList names;
    for (const SymbolTypeInfo& type : kSymbolTypes)
        names << qs(type.name);
    fillComboBox(this, kIdTypeList, names, 0);

    auto* compass = createPicturePanel(this, kCompassPicture, kFrameNone);
    compass->move(kCompassX, kCompassY);
    compass->show();
    // The joint-type panels lie on top of one another in one place, so no more than one may be
    // visible at a time.
    for (int i = 0; i < kSymbolTypeCount; ++i) {
        m_typePictures[i] = createPicturePanel(this, kSymbolTypes[i].picture, kFrameNone);
        m_typePictures[i]->move(kJointPictureX, kJointPictureY);
    }
    // A stored type outside the table falls back to entry 0, since the value is used as an index.
    showTypePicture(isSymbolType(report.symbolType) ? report.symbolType : 0);
    connect(controlEvents(this), &ControlEvents::command, this, [this](int id, int code, QWidget* control) {
        if (id == kIdTypeList && code == Notify::SelectionChanged)
            typeChosen(qobject_cast<QComboBox*>(control)->currentIndex());
    });
}

// A refused index leaves the picture as it is and sends no change notice.
void LocationSymbolsPage::typeChosen(int index)
{
    if (!applySymbolType(report(), index))
        return;
    showTypePicture(index);
    host().documentChanged();
}

// Shows the panel at the index and hides the others; an index that matches none hides them all,
// and shownTypePicture then gives nullptr.
void LocationSymbolsPage::showTypePicture(int index)
{
    for (int i = 0; i < kSymbolTypeCount; ++i)
        m_typePictures[i]->setVisible(i == index);
}

PicturePanel* LocationSymbolsPage::shownTypePicture() const
{
    for (PicturePanel* panel : m_typePictures) {
        // isHidden tells whether the panel itself was hidden. isVisible would also be false while
        // the whole page is off view.
        if (!panel->isHidden())
            return panel;
    }
    return nullptr;
}

void LocationSymbolsPage::pageActivated()
{
    // An invalid stored type is replaced by 0 in the document too, not just in the list. The host
    // is not notified from here.
    const int type = isSymbolType(report().symbolType) ? report().symbolType : 0;
    applySymbolType(report(), type);
    control<QComboBox>(this, kIdTypeList)->setCurrentIndex(type);
    showTypePicture(type);
}

// Opens the reference picture for the top-level window that holds this page; the report is not
// touched.
void LocationSymbolsPage::pageAction()
{
    PictureWindowParameters parameters;
    parameters.bitmapId = kMemberSymbolsPicture;
    parameters.flags = kFrameEtched;
    parameters.placement = 16;
    parameters.margin = 10;
    parameters.title
        = QStringLiteral("部材記号   日本建築学会「鋼構造建築溶接部の超音波探傷検査基準・同解説」2008年");
    openPictureWindow(window(), parameters);
}

void LocationSymbolsPage::paintPage(PageCanvas& canvas)
{
    paintLocationSymbolsPage(report(), canvas);
}

} // namespace varnholt
