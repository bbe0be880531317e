// Varnholt: start-up of the toolbox.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Varnholt"));
    window.show();
    return app.exec();
}
