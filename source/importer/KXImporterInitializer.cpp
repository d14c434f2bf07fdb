/*
 * Takes the importer from its command line to its exit code. run() sets up the shared services,
 * reads the options, starts the log, forces the skin, builds the window and then blocks in the
 * event loop. Afterwards it takes things down in a fixed order: window, controller, thumbnail
 * readers, shared services. The controller is created in startMainWindow() and owned by this
 * class.
 */
#include "KXImporterInitializer.h"

#include "KXThumbnailCache.h"

#include "KXActionFactoryImporter.h"
#include "KXActionRegistry.h"
#include "KXCSSSkinManager.h"
#include "KXCommandLineParserImporter.h"
#include "KXGUISettings.h"
#include "KXGeneralSettings.h"
#include "KXHelpSystem.h"
#include "KXImporterController.h"
#include "KXImporterFactory.h"
#include "KXImporterMainWindow.h"
#include "KXInitializer.h"
#include "KXLogMessageHandler.h"
#include "KXMainWindowHandle.h"

#include <QApplication>
#include <QDebug>

namespace {
const int INITIALIZER_OPTION = 3;
const int SKIN_GROUP = 1;
const int SKIN = 5;
const int INVISIBLE_ACTIONS_GROUP = 46;
}

// Has something to delete only if startMainWindow() was called without run() getting to its end;
// run() deletes the controller itself and resets the pointer.
KXImporterInitializer::~KXImporterInitializer()
{
    delete myController;
}

int KXImporterInitializer::run()
{
    KXCommandLineParserImporter parser(myArguments);
    KXInitializer::instance()->setup(KXInitializerOption(INITIALIZER_OPTION));
    // The handlers have to be on the parser before processArguments() goes through the options.
    KXInitializer::instance()->addCommandLineOptionHandlers(&parser);
    parser.processArguments();
    // The importer always logs in detail, whatever the settings say.
    KXGeneralSettings::instance()->setVerbose(true);
    // Has to follow setVerbose(), because initializeLog() reads the flag back from the settings.
    initializeLog();
    KXCSSSkinManager::instance()->forceSkin(SKIN_GROUP, SKIN);

    QWidget* window = startMainWindow(parser);
    window->setProperty(KXHelpSystem::helpSystemTopicPropertyName(), QStringLiteral("assistant_vistrola"));
    KXGUISettings::instance()->restoreWindowGeometry(window);
    const int exitCode = QApplication::exec();
    KXGUISettings::instance()->saveWindowGeometry(window);

    // The window goes first, as it holds a plain pointer to the controller.
    delete window;
    delete myController;
    myController = nullptr;
    // Thumbnail readers still running would outlive the application.
    if (KXThumbnailCache::exists())
        KXThumbnailCache::instance()->stopReading();
    KXInitializer::instance()->teardown();
    return exitCode;
}

void KXImporterInitializer::initializeLog()
{
    const KXGeneralSettings* general = KXGeneralSettings::instance();
    KXLogMessageHandler::instance()->setVerbose(general->verbose(), general->logFile());
    qWarning() << "START KOPILO";
}

QWidget* KXImporterInitializer::startMainWindow(KXCommandLineParserImporter& parser)
{
    myController = new KXImporterController();
    KXImporterMainWindow* window = KXImporterFactory(myController).createMainWindow();
    KXActionRegistry::instance()->addActionFactory(new KXActionFactoryImporter());
    KXActionRegistry::instance()->createInvisibleActions(INVISIBLE_ACTIONS_GROUP, window);
    // After the window: the controller announces the folders to the first
    // step, which the factory has connected by now.
    myController->evaluateCommandLine(parser);
    KXMainWindowHandle::init(window);
    return window;
}
