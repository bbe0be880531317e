// Varnholt: the toolbox for steel-fabrication shops.
#include "ui/shell/startup.h"

#include <QApplication>

// QApplication must exist before widgets do; name and version are set before the toolbox can ask.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnholt"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    return varnholt::runToolbox(app);
}
