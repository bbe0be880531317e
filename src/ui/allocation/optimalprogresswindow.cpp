// The progress window of the optimal searches.
#include "ui/allocation/optimalprogresswindow.h"

#include "core/text/textops.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace varnholt {

// Builds a modal dialog with one line for the candidate being solved, one for the best steel so
// far and a cancel button that emits cancelRequested. showProgress rewrites both lines, and
// closing the window goes through the same button, whose enabled state records that cancelling was
// already asked. Nothing here hides the dialog, so its owner has to take it down.
OptimalProgressWindow::OptimalProgressWindow(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("最適化"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("鋼材最少の割り付けを探しています。"), this));
    m_candidate = new QLabel(this);
    m_best = new QLabel(this);
    m_cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    layout->addWidget(m_candidate);
    layout->addWidget(m_best);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    setMinimumWidth(360);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // Disabled before the signal goes out, so a second click or close cannot ask again.
        m_cancel->setEnabled(false);
        m_cancel->setText(QStringLiteral("キャンセル中..."));
        emit cancelRequested();
    });
}

void OptimalProgressWindow::showProgress(double length, double bestSteel)
{
    // A length of 12000 gives "計算中 : 12000mm"; 0 stands for the mix.
    m_candidate->setText(length > 0 ? QString::fromStdU16String(formatString(u"計算中 : %.0lfmm", length))
                                    : QStringLiteral("計算中 : 混在"));
    m_best->setText(
        QString::fromStdU16String(formatString(u"これまでの最良 : 鋼材総合計 %.0lfmm", bestSteel)));
}

QString OptimalProgressWindow::candidateText() const
{
    return m_candidate->text();
}

QString OptimalProgressWindow::bestText() const
{
    return m_best->text();
}

// The window's close button cancels as キャンセル does; the window goes when the run has ended.
void OptimalProgressWindow::reject()
{
    // QDialog::reject is not called, so Escape leaves the dialog up too.
    if (m_cancel->isEnabled())
        m_cancel->click();
}

} // namespace varnholt
