// The about box "バージョン情報 Varnholt": version, the maker's contact lines and a button that
// opens the maker's web site. The contact lines and the address are build settings
// (VARNHOLT_CONTACT_LINE1..3 and VARNHOLT_WEB_ADDRESS in src/ui/shell/CMakeLists.txt).
#pragma once

#include <QDialog>

namespace varnholt {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    enum Id {
        VersionId = 3000,
        AskId = 3001,
        ContactId = 3002,
        DevelopmentId = 3003,
        WebSiteId = 1000,
        OkId = 1
    };

    explicit AboutBox(QWidget* owner);
    ~AboutBox() override;

    /// The maker's web address and contact lines as built.
    static QString webAddress();
    static QString contactLines();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace varnholt
