// The photo importer's program: the application object, then the
// importer's whole run.
#include "KXApplication.h"
#include "KXCommandLineParserImporter.h"
#include "KXFileDialogFitting.h"
#include "KXImporterInitializer.h"
#include "KXInitializer.h"
#include "KXWebEngineSandbox.h"

#include <QApplication>
#include <QThreadPool>

int main(int argc, char** argv)
{
    // --help needs no display: answered before the application object.
    const QStringList arguments = KXCommandLineParserAbstract::argumentsOf(argc, argv);
    if (KXCommandLineParserAbstract::asksForHelp(arguments)) {
        KXCommandLineParserImporter parser(arguments);
        KXInitializer::instance()->addCommandLineOptionHandlers(&parser);
        return parser.printHelpWhenAsked(arguments) ? 0 : 1;
    }
    // The help pages are web pages, which run as root only without the
    // engine's sandbox.
    KXWebEngineSandbox::switchOffForRoot();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kopilo"));
    // Qt's own texts (the folder dialog, standard buttons) in German too.
    KXApplication::installGermanQtTranslations();
    KXFileDialogFitting::install();
    int exitCode = 0;
    {
        KXImporterInitializer initializer;
        exitCode = initializer.run();
    }
    QThreadPool::globalInstance()->waitForDone();
    return exitCode;
}
