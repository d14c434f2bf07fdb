#pragma once

#include "KXConfiguredTemplate.h"
#include "KXFoto.h"
#include "KXPageList.h"
#include "KXProgramModeID.h"
#include "KXTemplateContext.h"

#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QQueue>
#include <QSet>

class KXAreaAbstractList;
class KXLayoutDistributor;
class KXMacroListOfCommands;
class KXModel;
class KXPage;
class KXScene;

// Automatic layout: while it is on, a page gets a fitting layout after
// photos were dropped on it or areas were deleted from it. Each page keeps
// a queue of candidate layouts, best first; firing again on an unchanged
// page applies the next one, so repeated firing cycles through them. When
// none fits, the page's photos may go into a collage.
class KXAutoLayoutController : public QObject
{
    Q_OBJECT

public:
    explicit KXAutoLayoutController(QObject* parent = nullptr);
    ~KXAutoLayoutController() override;
    bool isActive() const { return myActive; }
    // Switches without touching the editor setting (tests, the start).
    void setActive(bool active) { myActive = active; }
    bool canWorkOnModel(const KXModel* model) const;
    bool canWorkOnThisPage(const KXPage* page) const;
    // Lays out a set of pages into one new macro list, executed; the
    // caller owns it. Null when off or for no page.
    KXMacroListOfCommands* fireAutoLayoutIfNecessary(const QSet<KXPage*>& pages);
    bool canAutoLayout() const;
    // The page's candidates not yet applied, best first (for the tests and
    // the action states); empty when the page has none.
    QList<KXConfiguredTemplate> queuedTemplates(KXPage* page) const;

public slots:
    void activateAutoLayout(bool on);
    bool canWorkOnThisScene(const KXScene* scene) const;
    // Lays out one page. The text is not used. With a macro list the
    // changes join it; without, each is its own undo step. The force flag
    // allows a collage when no layout fits.
    void fire(KXPage* pageInfo, const QString& text, KXMacroListOfCommands* macroListOfCommands,
              bool theForceCollageFlag);
    // Lays out the pages holding photo areas, each in its own undo step.
    void fire(const KXPageList& thePages);
    // The automatic-layout action: the selected areas' pages, or the
    // visible ones, and then their photo areas are selected.
    void triggerAutoLayout();
    void clearQueue();
    void clearLayoutManagers();
    void refreshLayoutManager(KXProgramModeID newMode);
    void clearLayoutsQueueForOthePageTooIfAny(KXPage* thePage);
    KXLayoutDistributor* layoutManager(KXPage* page);

signals:
    // A page got a new layout or a collage.
    void layoutFired(KXPage* thePage);

private:
    QQueue<KXConfiguredTemplate>* queue(KXPage* page);
    bool situationChanged(KXPage* page);
    void fillQueue(KXPage* page);
    void updateTemplate(KXPage* page, KXMacroListOfCommands* macro);
    void createCollage(KXPage* page, KXMacroListOfCommands* macro);
    void handleNoPossibleLayouts(KXPage* page, const QString& text, KXMacroListOfCommands* macro);
    KXFotoList fotosOnPage(KXPage* page) const;
    KXFotoList fotosWithFotoOrMaskFrameOnPage(KXPage* page) const;
    int countUsedAreasOnPage(KXPage* page, int areaType) const;
    KXPageList autoLayoutPages() const;
    KXAreaAbstractList areasToBeSelected(const KXPageList& pages) const;

    // Off until the editor switches it on: a drop only fills the user's frames.
    bool myActive = false;
    QMap<KXPage*, QQueue<KXConfiguredTemplate>*> myQueues;
    QMap<KXTemplateContext, KXLayoutDistributor*> myLayoutManagers;
    QList<QMetaObject::Connection> myEditorConnections;
};
