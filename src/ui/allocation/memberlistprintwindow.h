// The member-list printout window "部材リスト": heading texts, the steel name and path of the current
// list, and further .len files to print on the same paper.
#pragma once

#include <QDialog>
#include <QStringList>

namespace varnholt {

class AllocationSetupWindow;

class MemberListPrintWindow : public QDialog {
    Q_OBJECT
public:
    explicit MemberListPrintWindow(AllocationSetupWindow& owner);
    ~MemberListPrintWindow() override;

    /// "同じペーパーに印刷するファイルがある場合": adds a further list (refused while the member list
    /// holds unsaved changes).
    void addFurtherList();
    /// "OK": prints the current list and the further ones, then reloads the current file.
    void print();

    int furtherListCount() const { return static_cast<int>(m_paths.size()) - 1; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Loads list k into the set-up window's member list; false when its file cannot be read.
    bool loadList(int k);

    AllocationSetupWindow& m_owner;
    QStringList m_paths; ///< list 0 is the current file
    int m_lastLoaded = 0;
};

} // namespace varnholt
