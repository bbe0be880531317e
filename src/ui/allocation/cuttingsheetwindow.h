// The cutting-instruction window "切断指示書": a white sheet on which the user checks the heading
// texts (project, steel name, material) before the cutting instructions of the current plan print.
#pragma once

#include "core/allocation/printout/planbars.h"

#include <QDialog>
#include <vector>

namespace varnholt {

struct AllocationJob;

class CuttingSheetWindow : public QDialog {
    Q_OBJECT
public:
    CuttingSheetWindow(AllocationJob& job, QWidget* owner);
    ~CuttingSheetWindow() override;

    /// The remnants cut from the inventory, printed before the bars of new stock.
    void setRemnants(std::vector<PlanBar> remnants) { m_remnants = std::move(remnants); }

    /// "OK": takes the heading texts into the job and prints; the window then closes with 1.
    void print();

    /// The 54 material names offered by the material box, in their listed order.
    static QStringList materials();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AllocationJob& m_job;
    std::vector<PlanBar> m_remnants;
};

} // namespace varnholt
