// A window that drags files, as a file manager does, for driving tav on a
// virtual X server: pressing the mouse in it starts a drag of the files
// given on the command line (as "text/uri-list"). The target reads the
// files' names from this program after the drop, so it stays a while.
//   drag-source <file>...
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace {
class DragSource : public QLabel
{
public:
    explicit DragSource(const QStringList& files) : myFiles(files)
    {
        setWindowTitle(QStringLiteral("drag-source"));
        setText(QStringLiteral("%1 Fotos").arg(files.size()));
        setAlignment(Qt::AlignCenter);
        resize(200, 120);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* mime = new QMimeData();
        QList<QUrl> urls;
        for (const QString& file : myFiles)
            urls << QUrl::fromLocalFile(file);
        mime->setUrls(urls);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        qInfo("drop %s", action == Qt::CopyAction ? "accepted" : "refused");
        QTimer::singleShot(30000, qApp, &QApplication::quit);
    }

private:
    QStringList myFiles;
};
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    DragSource source(application.arguments().mid(1));
    source.move(0, 0);
    source.show();
    return application.exec();
}
