// The main window "Tamsel　Varnholt Ver1.0": the menu of the four tools, the backdrop picture that
// changes after each tool (218 → 219 → 220 → 218), the about box, and the farewell splash on close.
// It holds no document: each tool runs modally while the main window waits minimised.
#pragma once

#include <QMainWindow>
#include <functional>

namespace varnholt {

class PicturePanel;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    /// Runs the tool of a menu command and returns when its window has closed.
    using ToolRunner = std::function<void(int command, QWidget* owner)>;

    /// Shows the welcome splash, then builds the window (not yet shown).
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    /// Replaces the tool windows (tests); the default is runToolWindow.
    void setToolRunner(ToolRunner runner) { m_runToolWindow = std::move(runner); }

    /// Runs a menu command: 104 about box, 105 exit, 106/119/159/181 the tools.
    void runCommand(int command);

    /// The backdrop shows the next picture (after 220 comes 218 again).
    void nextBackdrop();
    int backdropId() const { return m_backdropId; }
    PicturePanel* backdrop() const { return m_backdrop; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenu();
    void runTool(int command);

    PicturePanel* m_backdrop = nullptr;
    int m_backdropId = 218;
    bool m_farewellShown = false;
    bool m_toolRunning = false;
    ToolRunner m_runToolWindow;
};

} // namespace varnholt
