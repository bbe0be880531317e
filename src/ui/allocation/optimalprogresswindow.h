// The window shown while the optimal searches run longer than a moment: the candidate being
// solved, the least steel found so far and キャンセル.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace varnholt {

class OptimalProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit OptimalProgressWindow(QWidget* parent);

    /// The candidate of `length` mm being solved (0 for the mix) and the best steel so far.
    void showProgress(double length, double bestSteel);
    QString candidateText() const;
    QString bestText() const;
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    void cancelRequested();

protected:
    void reject() override;

private:
    QLabel* m_candidate = nullptr;
    QLabel* m_best = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace varnholt
