// "技術者免許証の画像ファイル": the register of the engineers' certificate pictures in the Sys
// folder. It copies a chosen picture in under "name(number).bmp", deletes a register entry, and
// after a change refills the engineer lists of No.11 and No.1.
#pragma once

#include "core/records/texttable.h"

#include <QDialog>
#include <QStringList>
#include <memory>

namespace varnholt {

class ReportPageHost;
class TextTableModel;

class EngineersWindow : public QDialog {
    Q_OBJECT
public:
    enum Id {
        Register = 3000,
        Group = 3001,
        PlaceLabel = 3002,
        NameLabel = 3003,
        NumberLabel = 3004,
        ChosenFile = 3005,
        Browse = 3006,
        Name = 3007,
        Number = 3008,
        Add = 3009,
        Remove = 3010,
        Ok = 3011,
    };

    EngineersWindow(QWidget* owner, ReportPageHost& host);
    ~EngineersWindow() override;

    /// The register list ("氏名", "認証番号", "更新日時").
    const TextTable& entries() const { return m_table; }
    /// Whether the register changed since the window opened.
    bool changed() const { return m_changed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void done(int result) override;

private:
    void onCommand(int id, int code);
    void fillRegister();
    void browse();
    void registerEngineer();
    void removeEngineer();
    void registerChanged();

    ReportPageHost& m_host;
    TextTable m_table { 3 };
    std::unique_ptr<TextTableModel> m_model;
    /// The register file of each row.
    QStringList m_files;
    bool m_changed = false;
    /// A file was chosen with "参照" (until then the field shows the instructions).
    bool m_sourceChosen = false;
};

} // namespace varnholt
