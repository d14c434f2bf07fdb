/*
 * Builds the start page in the variant the configuration names and ties it into the program.
 * createMode gets a factory from createFactory, takes widget and controller from it, and registers
 * both with the start page's program mode. In between, connectController links the controller's
 * requests to the objects that carry them out, and feeds reload and product signals back to it.
 * connectRecentProjects, its last step, keeps the page's project list in step with the recent
 * files manager.
 */
#include "KXStartPageFactory.h"

#include "KXApplicationController.h"
#include "KXCopsUrlRegistry.h"
#include "KXEditorLauncher.h"
#include "KXFirstPaintReport.h"
#include "KXFontTester.h"
#include "KXHelpSystem.h"
#include "KXKeyAccountUpdateController.h"
#include "KXOnlineHelpController.h"
#include "KXPlatformIndependent.h"
#include "KXPreferencesControllerTAV.h"
#include "KXPriceListDialogController.h"
#include "KXProductCheckerRegistry.h"
#include "KXProgramMode.h"
#include "KXRecentFilesManager.h"
#include "KXStartScreenConfig.h"
#include "KXStartScreenEasyFactory.h"
#include "KXStartScreenHtmlController.h"
#include "KXStartScreenHtmlFactory.h"

#include <QStackedWidget>
#include <memory>

KXStartPageFactory::KXStartPageFactory() : KXModeFactory(nullptr) {}

// Returns a new object that the caller owns, or nullptr for a kind without a start page.
// createMode takes it into a unique_ptr, so widget and controller must be able to outlive their
// factory.
KXStartScreenFactory* KXStartPageFactory::createFactory() const
{
    switch (KXStartScreenConfig::instance()->type()) {
    case KXStartScreenEasy:
        return new KXStartScreenEasyFactory();
    case KXStartScreenHtml:
        return new KXStartScreenHtmlFactory();
    default:
        return nullptr;
    }
}

void KXStartPageFactory::createMode()
{
    std::unique_ptr<KXStartScreenFactory> factory(createFactory());
    // Without a factory nothing is built: the start page mode then gets neither widget nor
    // controller.
    if (!factory)
        return;
    QWidget* widget = factory->createStartScreenWidget(mainEditorStack());
    KXFirstPaintReport::watch(widget);
    KXStartScreenControllerAbstract* controller = factory->startScreenController();
    KXFontTester::instance()->setInternalUseOnlyFonts(controller->internalUseOnlyFonts());
    connectController(controller);
    KXApplicationController::instance()->addCentralWidget(widget);
    KXProgramMode* mode = programMode(KXProgramModeStartPage);
    mode->setCentralWidget(widget);
    mode->setController(controller);
}

// Meant to be called once per controller: most connections here are plain ones, so a second call
// would make a single request run its slot twice.
void KXStartPageFactory::connectController(KXStartScreenControllerAbstract* controller)
{
    KXApplicationController* application = KXApplicationController::instance();
    QObject::connect(controller, &KXStartScreenControllerAbstract::pleaseRaiseStartScreen, application,
                     &KXApplicationController::raiseHomePage);
    // loadProjectFromFile is overloaded, so QOverload names the version for a list of paths; the
    // recent projects use the one taking a QFileInfo.
    QObject::connect(controller, &KXStartScreenControllerAbstract::pleaseLoadProjectFile, application,
                     QOverload<const QStringList&>::of(&KXApplicationController::loadProjectFromFile));
    QObject::connect(controller, &KXStartScreenControllerAbstract::pleaseGotoFotoMode, application,
                     &KXApplicationController::gotoFotoMode);
    QObject::connect(controller, &KXStartScreenControllerAbstract::pleaseGotoEditorMode, KXEditorLauncher::instance(),
                     QOverload<const KXEditorStartParameter&>::of(&KXEditorLauncher::enterEditorMode));
    QObject::connect(controller, &KXStartScreenControllerAbstract::pleaseShowHelp, KXHelpSystem::instance(),
                     &KXHelpSystem::showHelp);
    QObject::connect(controller, &KXStartScreenControllerAbstract::pleaseOpenPriceList,
                     KXPriceListDialogController::instance(), &KXPriceListDialogController::showPriceList);
    QObject::connect(controller, &KXStartScreenControllerAbstract::pleaseOpenPreferences,
                     KXPreferencesControllerTAV::instance(), &KXPreferencesControllerTAV::exec);
    // UniqueConnection refuses a second identical connection, which Qt can check for member
    // functions but not for lambdas.
    QObject::connect(controller, &KXStartScreenControllerAbstract::pleaseOpenExternalUrl,
                     KXOnlineHelpController::instance(), &KXOnlineHelpController::showExternalUrl,
                     Qt::UniqueConnection);
    // A lambda converts the QUrl to the string the slot takes; the platform object as context ends
    // the connection when it is destroyed.
    QObject::connect(controller, &KXStartScreenControllerAbstract::pleaseOpenExternalUrlInSystemBrowser,
                     KXPlatformIndependent::instance(),
                     [](const QUrl& url) { KXPlatformIndependent::instance()->openUrlInSystemBrowser(url.toString()); });
    // Runs the other way: the application asks the page to show itself with a product.
    QObject::connect(application, &KXApplicationController::showStartScreenWithProduct, controller,
                     &KXStartScreenControllerAbstract::showStartScreenWithProduct);
    QObject::connect(controller, &KXStartScreenControllerAbstract::pleaseOpenVideoHelpBrowser,
                     KXOnlineHelpController::instance(), &KXOnlineHelpController::showVideoHelp);
    QObject::connect(KXKeyAccountUpdateController::instance(), &KXKeyAccountUpdateController::reloadStartScreen,
                     controller, &KXStartScreenControllerAbstract::refreshWidget);
    QObject::connect(KXCopsUrlRegistry::instance(), &KXCopsUrlRegistry::sitemapReloaded, controller,
                     &KXStartScreenControllerAbstract::refreshWidget);
    connectRecentProjects(controller);
}

void KXStartPageFactory::connectRecentProjects(KXStartScreenControllerAbstract* controller)
{
    KXRecentFilesManager* recent = KXRecentFilesManager::instance();
    // Captures both pointers by value because the lambda outlives this call as a slot. The
    // controller is its context object, so it is not called once the controller is gone.
    const auto offer = [controller, recent] {
        QList<KXStartScreenRecentProject> projects;
        for (const QString& path : recent->shownRecentFiles())
            projects << KXStartScreenRecentProject{path, recent->createVisibleName(path)};
        controller->setRecentProjects(projects);
    };
    // Wired once however often the page is wired: a choice opens one project.
    QObject::disconnect(recent, &KXRecentFilesManager::recentFilesChanged, controller, nullptr);
    // The null receiver drops whatever is connected to this signal, not just the lambda below,
    // which could not be named here. Other receivers must therefore connect after this call.
    QObject::disconnect(controller, &KXStartScreenControllerAbstract::pleaseOpenRecentProject, nullptr, nullptr);
    QObject::connect(recent, &KXRecentFilesManager::recentFilesChanged, controller, offer);
    // The signal reports later changes only, so the present list is handed over once directly.
    offer();
    // The application controller is looked up when a project is chosen: it
    // may be replaced while the page lives.
    QObject::connect(controller, &KXStartScreenControllerAbstract::pleaseOpenRecentProject, controller,
                     [](const QString& path) { KXApplicationController::instance()->loadProjectFromFile(QFileInfo(path)); });
}

// Applies to the HTML kind alone; with another kind the registry is left as it is.
void KXStartPageFactory::registerProductChecker()
{
    if (KXStartScreenConfig::instance()->type() == KXStartScreenHtml)
        KXProductCheckerRegistry::instance()->registerChecker(KXStartScreenHtmlController::instance());
}
