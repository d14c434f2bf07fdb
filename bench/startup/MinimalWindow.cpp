// The floor of the start-up benchmark: the least a Qt program does to put
// one window on the screen.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Fotoprodukte gestalten"));
    window.resize(640, 480);
    window.show();
    return application.exec();
}
