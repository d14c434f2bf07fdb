// The floor of the start-up benchmark: the least a Qt program does to put
// one window on the screen. With TAV_START_PAINTED_FILE set, it writes the
// time of its first paint there, as tav does for its start page.
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QSaveFile>
#include <QTimer>

namespace {
class Window : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (myPainted)
            return;
        myPainted = true;
        QTimer::singleShot(0, [] {
            const QString path = qEnvironmentVariable("TAV_START_PAINTED_FILE");
            QSaveFile file(path);
            if (path.isEmpty() || !file.open(QIODevice::WriteOnly))
                return;
            file.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
            file.commit();
        });
    }

private:
    bool myPainted = false;
};
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Window window(QStringLiteral("Fotoprodukte gestalten"));
    window.resize(640, 480);
    window.show();
    return application.exec();
}
