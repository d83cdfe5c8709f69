// The start-up benchmark's reference: a bare Qt Widgets window of the
// launcher's size, built with the same Qt.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(553, 526);
    window.show();
    return app.exec();
}
