// The bar window "変更パラメータ" of the manual editor: adds a bar of a chosen length, deletes an
// empty bar or changes a bar's length. Modeless; one at a time.
#pragma once

#include <QDialog>

namespace varnholt {

struct AllocationJob;

class BarWindow : public QDialog {
    Q_OBJECT
public:
    BarWindow(AllocationJob& job, QWidget* editor);
    ~BarWindow() override;

    /// "1本追加": a new empty bar of the length in box 3001.
    void addBar();
    /// "削除": removes the selected bar when it holds no piece.
    void deleteBar();
    /// "サイズ変更": the selected bar takes the length in box 3007 when its pieces still fit.
    void resizeBar();
    /// Selects entry `index` (bar number index + 1) of the bar list.
    void selectBar(int index);
    /// Lists the bars again ("%d 本目" for 1 up to the newest).
    void rebuildBarList();

signals:
    void planChanged();
    /// The window closes.
    void childDone();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// The metres in combo box `id` times 1000, or 0 when the text is empty, refused ("長さ　!!" for
    /// no number, 0 or less, or beyond any stock length) or a length of 100 m or more is not confirmed.
    double lengthIn(int id);

    AllocationJob& m_job;
};

} // namespace varnholt
