/*
 * Puts together the importer's window and the steps shown in it. createMainWindow() makes the
 * window, hands it to the controller and then adds the steps, each made by its own method. Every
 * step gets the controller and the window, and signals carry the folders and the import's progress
 * from the controller to the steps. The controller pointer is the only state; it is not owned here
 * and has to stay valid for as long as the window is used.
 */
#include "KXImporterFactory.h"

#include "KXFotoSourceNode.h"
#include "KXImporterController.h"
#include "KXImporterMainWindow.h"
#include "KXImporterScreenConfigureClusters.h"
#include "KXImporterScreenConfigureRating.h"
#include "KXImporterScreenFinish.h"
#include "KXImporterScreenSelectTarget.h"
#include "KXImporterSettings.h"

// The calls to newScreen() set the order of the steps: target, clusters, rating, finish. The
// window is not shown here, and the caller has to delete it.
KXImporterMainWindow* KXImporterFactory::createMainWindow() const
{
    auto* window = new KXImporterMainWindow(myController);
    myController->setWizard(window);
    window->newScreen(createScreenChooseTarget(window), true);
    window->newScreen(createScreenConfigureClusters(window), true);
    window->newScreen(createScreenConfigureRating(window), true);
    window->newScreen(createScreenFinish(window), true);
    return window;
}

KXImporterScreenAbstract* KXImporterFactory::createScreenChooseTarget(KXImporterMainWindow* window) const
{
    auto* screen = new KXImporterScreenSelectTarget(myController, window, KXWizardStatusWidget::ImporterSelectTarget);
    // With the screen as context object, Qt drops the connection when the screen is destroyed, so
    // the lambda cannot run with a dangling pointer.
    QObject::connect(myController, &KXImporterController::sourceDirectoryChanged, screen,
                     [screen](const QUrl& source) { screen->setFotoSourceNode(KXFotoSourceNode(QDir(source.toLocalFile()))); });
    QObject::connect(myController, &KXImporterController::targetDirectoryChanged, screen,
                     &KXImporterScreenSelectTarget::setTargetDirectory);
    QObject::connect(window, &KXImporterMainWindow::nextAlternativeClicked, screen,
                     &KXImporterScreenSelectTarget::onNextAlternativeClick);
    // The default from the settings fills the step first; a targetDirectoryChanged that arrives
    // later replaces it.
    screen->setTargetDirectory(KXImporterSettings::instance()->defaultSaveTargetDirWithAppBaseName());
    return screen;
}

KXImporterScreenAbstract* KXImporterFactory::createScreenConfigureClusters(KXImporterMainWindow* window) const
{
    auto* screen = new KXImporterScreenConfigureClusters(myController, window, KXWizardStatusWidget::ImporterClusters);
    QObject::connect(myController, &KXImporterController::importTaskProgress, screen,
                     &KXImporterScreenConfigureClusters::importTaskProgress);
    QObject::connect(myController, &KXImporterController::importTaskComplete, screen,
                     &KXImporterScreenConfigureClusters::importTaskComplete);
    myController->setScreenConfigureClusters(screen);
    return screen;
}

KXImporterScreenAbstract* KXImporterFactory::createScreenConfigureRating(KXImporterMainWindow* window) const
{
    auto* screen = new KXImporterScreenConfigureRating(myController, window, KXWizardStatusWidget::ImporterRating);
    myController->setScreenConfigureRating(screen);
    return screen;
}

KXImporterScreenAbstract* KXImporterFactory::createScreenFinish(KXImporterMainWindow* window) const
{
    return new KXImporterScreenFinish(myController, window, KXWizardStatusWidget::ImporterFinish);
}
