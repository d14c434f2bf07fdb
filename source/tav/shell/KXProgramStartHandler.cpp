#include "KXProgramStartHandler.h"

#include "KXApplication.h"
#include "KXApplicationController.h"
#include "KXAutoBookController.h"
#include "KXAutoBookProposalConfig.h"
#include "KXContentControllerRegistry.h"
#include "KXCrashRecoveryController.h"
#include "KXDirectoryConfig.h"
#include "KXEditorDockBuilder.h"
#include "KXEditorLauncher.h"
#include "KXFotoSelectionController.h"
#include "KXGUISettings.h"
#include "KXGeneralSettings.h"
#include "KXKeyAccount.h"
#include "KXKeyAccountShop.h"
#include "KXMainWindowHandle.h"
#include "KXOrderSaver.h"
#include "KXPhotoFunController.h"
#include "KXPrestartMode.h"
#include "KXRequestCommon.h"
#include "KXProgramUpdateJobScheduler.h"
#include "KXSplashScreenController.h"
#include "KXStartScreenConfig.h"
#include "KXWelcomeWizardController.h"
#include "KXWindowOnScreen.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>
#include <QtConcurrent>

void KXProgramStartHandler::addStartupFiles(const QStringList& arguments)
{
    static const QStringList projectSuffixes = {QStringLiteral("vbk"), QStringLiteral("pbf"), QStringLiteral("vbc"),
                                                QStringLiteral("vbg")};
    myStartupArguments << arguments;
    for (const QString& argument : arguments) {
        if (argument.isEmpty())
            continue;
        const QUrl url(argument, QUrl::TolerantMode);
        if (url.scheme().startsWith(QLatin1String("tav-"))) {
            KXApplicationController::instance()->handleExternalApplicationRequest(url);
            continue;
        }
        const QFileInfo file(argument);
        const QString suffix = file.suffix().toLower();
        if (file.isFile() && file.exists() && projectSuffixes.contains(suffix)) {
            myProjectToLoad = file.absoluteFilePath();
        } else if (file.isDir() && file.exists()) {
            if (suffix == QLatin1String("xvbk"))
                myProjectToLoad = QDir(file.absoluteFilePath()).filePath(QStringLiteral("data.vbk"));
            else
                myDirectoryToOpen = file.absoluteFilePath();
        }
    }
}

void KXProgramStartHandler::setBookProposalSourcePaths(const QStringList& paths)
{
    myBookProposalSourcePaths = paths;
    myProposalRequested = true;
}

void KXProgramStartHandler::scheduleProgramStart()
{
    myStartTimer.setSingleShot(true);
    connect(&myStartTimer, &QTimer::timeout, this, &KXProgramStartHandler::onTimeout, Qt::UniqueConnection);
    // The first poll comes on the first turn of the event loop, not one poll
    // interval on: the pre-start phase mostly allows the window at once, and
    // waiting first would hold every start half a second (startup_bench's
    // later starts). Only a held pre-start phase is asked again, every poll
    // interval.
    myStartTimer.start(0);
}

void KXProgramStartHandler::onTimeout()
{
    // The start actions run once, however often this is reached.
    if (myStarted)
        return;
    if (!KXPrestartMode::instance()->shouldShowEditorWindow()) {
        myStartTimer.start(POLL_INTERVAL_MS);
        return;
    }
    myStarted = true;
    myStartTimer.stop();
    KXOrderSaver::instance()->restoreRecentOrder();
    KXCrashRecoveryController::instance()->checkForRecoverableFiles();
    QWidget* mainWindow = KXMainWindowHandle::mainWindow();
    if (mainWindow && !mainWindow->isVisible())
        KXGUISettings::instance()->restoreWindowGeometry(mainWindow);
    else if (mainWindow)
        // A restored project showed the window already, at its first size:
        // it too comes whole inside the screen.
        KXWindowOnScreen::keepInside(mainWindow);
    // The window is up: the splash goes without waiting for it.
    KXSplashScreenController::instance()->finish(mainWindow);
    loadPictureFormatsAside();
    warnIfDataFolderNotWritable();
    applyKeyAccountShop();
    // A key account fetched by the update check holds from now on.
    connect(KXProgramUpdateJobScheduler::instance(), &KXProgramUpdateJobScheduler::updateCheckFinished, this,
            [this](bool fetched) {
                if (!fetched)
                    return;
                KXKeyAccount::instance()->reload();
                applyKeyAccountShop();
            });
    run();
    if (KXStartScreenConfig::instance()->type() != KXStartScreenEasy)
        KXProgramUpdateJobScheduler::instance()->scheduleStartupUpdateJob();
    if (auto* application = qobject_cast<KXApplication*>(QCoreApplication::instance()))
        application->executeDeepLink();
}

void KXProgramStartHandler::loadPictureFormatsAside()
{
    // The first look at the clipboard or a photo folder asks for every
    // picture format Qt has, which loads all its picture plugins: on the
    // GUI thread that held the first opening of a project a tenth of a
    // second.
    QtConcurrent::run([] { QImageReader::supportedImageFormats(); });
}

void KXProgramStartHandler::applyKeyAccountShop() const
{
    KXKeyAccountShop::apply(KXKeyAccount::instance()->shop());
}

void KXProgramStartHandler::warnIfDataFolderNotWritable() const
{
    // Autosave, crash recovery and the recent list fail silently without
    // their folder: say so once per start.
    QString reason;
    const QString folder = KXDirectoryConfig::unwritableFolder(&reason);
    if (folder.isEmpty())
        return;
    qWarning().noquote() << "data folder not writable:" << folder << reason;
    KXRequestCommon::instance()->warnDataFolderNotWritable(folder);
}

void KXProgramStartHandler::run()
{
    KXWelcomeWizardController::instance()->showWelcomeWizard();
    openSelectedProject();
    openSelectedDir();
    if (myProposalRequested)
        createBookProposal();
}

bool KXProgramStartHandler::openSelectedProject()
{
    if (myProjectToLoad.isEmpty())
        return false;
    KXSplashScreenController::instance()->hide();
    KXApplicationController::instance()->loadProjectFromFile(QFileInfo(myProjectToLoad), KXModelLoadNormal);
    KXGeneralSettings::instance()->setSuppressLoadWarnings(false);
    return true;
}

bool KXProgramStartHandler::openSelectedDir()
{
    if (myDirectoryToOpen.isEmpty())
        return false;
    // The folder is shown in the left dock.
    KXEditorDockBuilder::instance()->ensureBuilt();
    KXContentControllerRegistry::fotoSelectionController()->selectNode(KXFotoSourceNode(QDir(myDirectoryToOpen)));
    return true;
}

void KXProgramStartHandler::createBookProposalOf(const KXFotoList& photos) const
{
    KXAutoBookProposalConfig config;
    config.setPhotoSourcePaths(myBookProposalSourcePaths);
    config.setCheckedPhotos(photos);
    buildProposal(config);
}

void KXProgramStartHandler::createBookProposal() const
{
    KXAutoBookProposalConfig config;
    config.setPhotoSourcePaths(myBookProposalSourcePaths);
    buildProposal(config);
}

void KXProgramStartHandler::buildProposal(const KXAutoBookProposalConfig& config) const
{
    KXEditorStartParameter parameter;
    parameter.setSelectedArticle(config.article());
    parameter.setUseAssistant(true);
    KXEditorLauncher::instance()->enterEditorMode(parameter);
    KXPhotoFunController::instance()->autoBookController()->createProposal(config);
}
