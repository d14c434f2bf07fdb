/*
 * Hands out shared actions that show a template of one content kind and page position, and keeps
 * their state in step with the shown scene. An action is created on first request, and the mapper
 * brings its click to selectTemplate. Scene changes and changed template areas arm one timer,
 * whose end runs checkActionAvailability over all actions created so far.
 */
#include "KXActionRegistryFindTemplate.h"

#include "KXAreaType.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXTemplateController.h"

#include <QAction>
#include <QSignalMapper>
#include <QTimer>

namespace {
const int AVAILABILITY_DELAY_MS = 200;
// Content changes of this kind can change which template a page shows.
const int TEMPLATE_AREA_TYPE = KXAreaTypeSVG;
}

KXActionRegistryFindTemplate::KXActionRegistryFindTemplate() : myTimer(new QTimer(this)), myMapper(new QSignalMapper(this))
{
    setObjectName(QStringLiteral("KXActionRegistryFindTemplate"));
    myTimer->setSingleShot(true);
    connect(myMapper, &QSignalMapper::mappedObject, this, &KXActionRegistryFindTemplate::selectTemplate);
    connect(myTimer, &QTimer::timeout, this, &KXActionRegistryFindTemplate::checkActionAvailability);
}

void KXActionRegistryFindTemplate::setupInstance()
{
    // The editor controller is built first when it does not exist yet.
    connect(KXPhotoFunController::instance()->pageNavigationController(), &KXPageNavigationController::currentSceneChanged,
            this, &KXActionRegistryFindTemplate::observeScene);
}

// Gives at most five actions per content kind, one for each page position, grouped by kind;
// combinations that make no sense are left out.
QList<QAction*> KXActionRegistryFindTemplate::actions(const QList<KXJigType>& jigTypes)
{
    QList<QAction*> result;
    for (KXJigType jigType : jigTypes) {
        for (int alignment : pageAlignments()) {
            const KXFindTemplateSpecification wanted(jigType, alignment);
            if (wanted.makesSense())
                result << action(wanted);
        }
    }
    return result;
}

QAction* KXActionRegistryFindTemplate::action(const KXFindTemplateSpecification& wanted)
{
    // Searched by value, so equal requests get the same action and its state is kept in one place.
    for (auto it = myActions.cbegin(); it != myActions.cend(); ++it) {
        if (it.value() == wanted)
            return it.key();
    }
    QAction* created = wanted.createAction();
    created->setParent(this);
    // Mapped to itself: the mapper then passes the triggered action to selectTemplate, which uses
    // it as the key into myActions.
    myMapper->setMapping(created, created);
    connect(created, &QAction::triggered, myMapper, qOverload<>(&QSignalMapper::map));
    myActions.insert(created, wanted);
    return created;
}

bool KXActionRegistryFindTemplate::availabilityCheckPending() const
{
    return myTimer->isActive();
}

void KXActionRegistryFindTemplate::checkActionAvailability()
{
    // myScene is a QPointer, so a deleted scene is passed on as null. A new action keeps the state
    // it was created with until this runs.
    for (auto it = myActions.cbegin(); it != myActions.cend(); ++it) {
        it.key()->setVisible(it.value().actionShouldBeVisible(myScene));
        it.key()->setEnabled(it.value().actionShouldBeEnabled(myScene));
    }
}

void KXActionRegistryFindTemplate::checkActionAvailabilitySoon()
{
    // Starting again restarts a running timer: changes at 0 and 150 ms give one check at 350 ms.
    myTimer->start(AVAILABILITY_DELAY_MS);
}

void KXActionRegistryFindTemplate::selectTemplate(QObject* sendingAction)
{
    const KXFindTemplateSpecification wanted =
        myActions.value(qobject_cast<QAction*>(sendingAction), KXFindTemplateSpecification(0, 0));
    if (KXTemplateController* templates = KXPhotoFunController::instance()->templateController())
        templates->showTemplate(wanted.isFirstPage(), wanted.templateLayerType());
}

void KXActionRegistryFindTemplate::observeScene(KXScene* theScene)
{
    // The old pages are disconnected while myScene still points to their scene. Observing the same
    // scene again therefore does not double its connections.
    connectPages(myScene, false);
    myScene = theScene;
    connectPages(myScene, true);
    checkActionAvailabilitySoon();
}

void KXActionRegistryFindTemplate::connectPages(KXScene* scene, bool doConnect)
{
    if (!scene)
        return;
    for (KXPage* page : scene->pages()) {
        if (doConnect)
            connect(page, &KXPage::areasContentsChanged, this, &KXActionRegistryFindTemplate::checkChangedPageContent);
        else
            disconnect(page, &KXPage::areasContentsChanged, this, &KXActionRegistryFindTemplate::checkChangedPageContent);
    }
}

void KXActionRegistryFindTemplate::checkChangedPageContent(KXPage* thePage, KXAreaAbstractList theAreas)
{
    if (myScene && myScene->pages().contains(thePage) && theAreas.containsAreaOfType(TEMPLATE_AREA_TYPE))
        checkActionAvailabilitySoon();
}
