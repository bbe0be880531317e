// The manual editor's display settings "表示設定": how to operate the view, and the guide lines at
// stock lengths (ticked standard lengths, or a free list of metres remembered for the program's run).
#pragma once

#include <QDialog>
#include <string>

namespace varnholt {

struct AllocationJob;

class DisplaySettingsWindow : public QDialog {
    Q_OBJECT
public:
    DisplaySettingsWindow(AllocationJob& job, QWidget* editor);
    ~DisplaySettingsWindow() override;

    /// "OK": the guide lengths from the ticked boxes or the free text; the window stays open.
    void apply();

    /// The free guide text kept for the whole run of the program.
    static std::u16string& rememberedFreeText();

signals:
    void guidesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void enableFreeSetting(bool free);

    AllocationJob& m_job;
};

} // namespace varnholt
