// The photo importer's program: the application object, then the
// importer's whole run.
#include "KXApplication.h"
#include "KXImporterInitializer.h"

#include <QApplication>
#include <QThreadPool>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kopilo"));
    // Qt's own texts (the folder dialog, standard buttons) in German too.
    KXApplication::installGermanQtTranslations();
    int exitCode = 0;
    {
        KXImporterInitializer initializer;
        exitCode = initializer.run();
    }
    QThreadPool::globalInstance()->waitForDone();
    return exitCode;
}
