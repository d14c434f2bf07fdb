/*
 * Brings up the windowed program, runs it and takes it down. programModeDependentInit() does the
 * general setup, applies the start-up rules, loads the templates and deals with what earlier
 * crashes left behind. runApplication() then prepares the run, enters the event loop, and saves
 * and cleans up after it. The two share myStartSettings, the batch opened in the first and
 * released at the end of prepareRun(), so the order of these calls decides which settings it
 * gathers.
 */
#include "KXProgramInitializerInteractiveApplication.h"

#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"
#include "KXBackgroundJobManager.h"
#include "KXBasisSettings.h"
#include "KXBugFixSettings.h"
#include "KXCrashDetector.h"
#include "KXDlpArticleVariantRegistry.h"
#include "KXFileHandler.h"
#include "KXFotoSettings.h"
#include "KXFotoSourceNodeRegistry.h"
#include "KXGeneralSettings.h"
#include "KXInitializer.h"
#include "KXLogger.h"
#include "KXMainWindow.h"
#include "KXOnlineHelpConfig.h"
#include "KXOnlineHelpConfigRetrieverTAV.h"
#include "KXPDFPrinter.h"
#include "KXPlatformIndependent.h"
#include "KXProgramStartHandler.h"
#include "KXRequestCommon.h"
#include "KXRoot.h"
#include "KXSettingsBatch.h"
#include "KXSplashScreenController.h"
#include "KXStartPageFactory.h"
#include "KXSystemSettings.h"
#include "KXTemplateRegistryWatcher.h"
#include "KXThematicCategoryTranslationRegistry.h"
#include "KXVersionConfig.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>

const QList<int>& KXProgramInitializerInteractiveApplication::startupRules()
{
    static const QList<int> rules = {8010, 8612, 12131, 23374, 33307, 37319, 39548};
    return rules;
}

// Both are defaulted here and not in the header: destroying the unique_ptr needs the complete
// KXSettingsBatch, which the header only forward-declares.
KXProgramInitializerInteractiveApplication::KXProgramInitializerInteractiveApplication() = default;
KXProgramInitializerInteractiveApplication::~KXProgramInitializerInteractiveApplication() = default;

void KXProgramInitializerInteractiveApplication::programModeDependentInit()
{
    // A first start sets its defaults entry by entry: one write of the
    // settings file for all of them, before the event loop starts.
    myStartSettings = std::make_unique<KXSettingsBatch>();
    qDebug("Creating Splash Screen...");
    KXSplashScreenController::instance()->init();
    qDebug("Created.");

    KXInitializer::instance()->setup(KXInitializerOption(31));

    initActionRegistry();
    initPDFPrinter();
    applyConfigStartupRules();

    qDebug("Init Phase MT start...");
    multiThreaddedInit();
    qDebug("Init Phase MT initialized.");

    recordCrashFiles();
    removeSuperfluousSafeRegions();
    KXRequestCommon::instance()->warningNoQTPatches();
}

void KXProgramInitializerInteractiveApplication::initActionRegistry()
{
    KXActionRegistry::instance()->addActionFactory(new KXActionFactoryTAV());
    qDebug("Action Registry initialized.");
}

void KXProgramInitializerInteractiveApplication::initPDFPrinter()
{
    KXPDFPrinter::initSoftwareID(KXVersionConfig::creatorVersion());
}

void KXProgramInitializerInteractiveApplication::applyConfigStartupRules()
{
    KXBugFixSettings* bugFix = KXBugFixSettings::instance();
    // The rules run in list order, 8010 first and 39548 last, and before the two version-dependent
    // updates, so those work on settings the rules have already changed.
    for (int rule : startupRules())
        bugFix->applyStartupRule(rule);
    bugFix->updateSomeSettingsIfThisIsANewerVersion();
    bugFix->updateSomeSettingsIfThisIsANewerVersionForThisKeyAccount();
    qDebug("Config Startup Rule applied.");
}

// The steps are called one after the other, and the splash message is set before each, so it names
// the step in progress.
void KXProgramInitializerInteractiveApplication::multiThreaddedInit()
{
    KXSplashScreenController* splash = KXSplashScreenController::instance();
    splash->setSplashMessage(QCoreApplication::translate("KXProgramInitializerInteractiveApplication",
                                                         "Vorlagen initialisieren"));
    KXTemplateRegistryWatcher::instance()->initTemplateRegistry();
    splash->setSplashMessage(QCoreApplication::translate("KXProgramInitializerInteractiveApplication",
                                                         "Übersetzungen initialisieren"));
    KXThematicCategoryTranslationRegistry::instance();
}

void KXProgramInitializerInteractiveApplication::recordCrashFiles()
{
    KXCrashDetector* detector = KXCrashDetector::instance();
    // The list is a local value, so marking entries as reported inside the loop does not disturb
    // the iteration.
    const QList<KXCrashDetectorEntry> crashes = detector->unreportedCrashes();
    for (const KXCrashDetectorEntry& crash : crashes) {
        const QString line = QStringLiteral("CRASH: pid=%1, datetime=%2")
                                 .arg(crash.processId())
                                 .arg(crash.crashTime().toString(Qt::TextDate));
        KXLogger::instance()->legacyLog(line);
        qWarning().noquote() << line;
        // Marked only after both outputs are written; a start that breaks off earlier leaves the
        // crash unreported for the next one.
        detector->markAsReported(crash.processId());
    }
    qDebug("Crash Files recorded.");
}

void KXProgramInitializerInteractiveApplication::removeSuperfluousSafeRegions()
{
    const QFileInfoList folders =
        KXCrashDetector::instance()->findDeletableDirectories(KXBasisSettings::instance()->temporaryDirectory());
    for (const QFileInfo& folder : folders) {
        const QString path = folder.absoluteFilePath();
        qWarning().noquote() << "deletable directory found=" + path;
        // The test looks at the whole absolute path and minds upper and lower case:
        // /tmp/SafeRegion7 is removed, while /tmp/other is only named in the warning output.
        if (path.contains(QStringLiteral("SafeRegion")))
            KXFileHandler::recursiveRemove(path, false);
    }
    qDebug("Superfluous Safe Regions removed.");
}

int KXProgramInitializerInteractiveApplication::runApplication(const QStringList& startupFiles)
{
    prepareRun(startupFiles);
    const int result = QApplication::exec();

    // Reached once the event loop has ended. The log entry, the usage count and the photo settings
    // have to come before cleanup(), which closes the log and tears down the setup; the loop's
    // result is kept for the exit code.
    KXLogger::instance()->legacyLog(QStringLiteral("QUIT"));
    KXGeneralSettings::instance()->incrementShutdownCounterAndRecordUsage();
    KXFotoSettings::instance()->saveSettings();
    cleanup();
    return result;
}

void KXProgramInitializerInteractiveApplication::prepareRun(const QStringList& startupFiles)
{
    KXGeneralSettings::instance()->incrementStartUpCounter();
    // Paired with end() in cleanup(). A run that dies in between never gets to end().
    KXCrashDetector::instance()->start();

    KXSplashScreenController::instance()->setSplashMessage(
        QCoreApplication::translate("KXProgramInitializerInteractiveApplication", "Starten der Applikation"));

    KXOnlineHelpConfig::instance()->setRetriever(new KXOnlineHelpConfigRetrieverTAV(nullptr));

    KXStartPageFactory startPageFactory;
    startPageFactory.registerProductChecker();

    KXRoot::instance()->createEverything();
    // A tav- address among the files is passed to the application controller at once, so this
    // follows createEverything(). Project and folder paths are only noted by the start handler and
    // opened later.
    loadStartupFiles(startupFiles);
    KXDlpArticleVariantRegistry::instance();
    // The splash is not ended here but by the start handler once it has
    // shown the main window: the window is not shown yet at this point (it
    // comes on the first turn of the event loop, or later while a pre-start
    // holds it back), and ended now the splash would leave nothing on the
    // screen meanwhile, while the cart and crash recovery may still ask.

    QObject::connect(KXPlatformIndependent::instance(), &KXPlatformIndependent::linkCouldNotBeOpened,
                     KXRequestCommon::instance(), &KXRequestCommon::showPleaseOpenURLManually);

    // This only arms a timer with no delay; the start actions themselves run from the event loop.
    KXProgramStartHandler::instance()->scheduleProgramStart();
    // Released before exec(), so settings changed by the start actions are no longer gathered in
    // this batch.
    myStartSettings.reset();
}

void KXProgramInitializerInteractiveApplication::loadStartupFiles(const QStringList& startupFiles)
{
    QStringList files = startupFiles;
    // Removes each exact match of the switch, so "/c1r8", "a.vbk" becomes "a.vbk" alone. The work
    // is done on a copy because the caller's list is const.
    files.removeAll(QStringLiteral("/c1r8"));
    KXProgramStartHandler::instance()->addStartupFiles(files);
}

// Takes things down in a fixed order: the main window first, then the photo sources and background
// jobs, then the log, and last the teardown that answers KXInitializer's setup(). The exists()
// tests skip the main window and the system settings if there are none to delete.
void KXProgramInitializerInteractiveApplication::cleanup()
{
    if (KXMainWindow::exists())
        KXMainWindow::deleteInstance();
    KXFotoSourceNodeRegistry::deleteInstance();
    KXBackgroundJobManager::deleteInstance();
    KXLogger::instance()->closeFile();
    KXCrashDetector::instance()->end();
    if (KXSystemSettings::exists())
        KXSystemSettings::deleteInstance();
    KXInitializer::instance()->teardown();
}
