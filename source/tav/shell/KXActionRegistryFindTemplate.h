#pragma once

#include "KXAreaAbstractList.h"
#include "KXFindTemplateSpecification.h"
#include "KXSingleton.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class KXPage;
class KXScene;
class QAction;
class QSignalMapper;
class QTimer;

// The find-template actions: one action per content kind and page position
// for the whole process, shared by the details dock's tool bar and the
// canvas menu. Their visibility and enabled state follow the double page
// the editor shows; triggering one shows that template in the left dock.
class KXActionRegistryFindTemplate : public QObject, public KXSingleton<KXActionRegistryFindTemplate>
{
    Q_OBJECT
    friend class KXSingleton<KXActionRegistryFindTemplate>;

public:
    // The page positions of one content kind, in the order they are listed.
    static QList<int> pageAlignments() { return {16, 1, 8, 32, 2}; }

    QList<QAction*> actions(const QList<KXJigType>& jigTypes);
    QAction* action(const KXFindTemplateSpecification& wanted);
    KXScene* observedScene() const { return myScene; }
    bool availabilityCheckPending() const;

public slots:
    void checkActionAvailability();
    void checkActionAvailabilitySoon();
    void selectTemplate(QObject* sendingAction);
    void observeScene(KXScene* theScene);
    void checkChangedPageContent(KXPage* thePage, KXAreaAbstractList theAreas);

private:
    KXActionRegistryFindTemplate();
    void setupInstance() override;
    void connectPages(KXScene* scene, bool doConnect);

    QTimer* myTimer;
    QHash<QAction*, KXFindTemplateSpecification> myActions;
    QSignalMapper* myMapper;
    QPointer<KXScene> myScene;
};
