#pragma once

#include <QList>
#include <QObject>

class KXAutoBookController;
class KXMacro;
class KXModel;
class KXPage;
class KXPageNavigationController;
class KXRequestEditor;
class KXScene;

// The editor's page operations on the edited product: page chunks, single
// pages, copies of a double page (or of a card with all its sides), empty
// double pages moved forward, a double page cleared and moved to the end.
// Every change is one undo step. It keeps no state and asks the editor
// each time.
class KXPageController : public QObject
{
    Q_OBJECT

public:
    explicit KXPageController(QObject* parent = nullptr);

    // Why more pages are needed.
    enum PageAdditionReason { Duplication = 0, SinglePage = 1 };

    bool canDuplicateScene() const;
    void duplicateCurrentSceneToSelectedScenes(const QList<KXScene*>& scenes);
    // Adds the copy of the source double page onto the target to the open macro.
    void copyScene(KXMacro* macro, KXScene* source, KXScene* target);
    // Sides of one card of a card product; -1 for other products.
    int subPageCount() const;

public slots:
    void moveEmptyDoublePagesToFront();
    void clearDoublePageAndMoveToEnd();
    void deleteSinglePage(KXPage* pageToDelete);
    void deleteSinglePageLeft();
    void deleteSinglePageRight();
    void addSinglePage(KXPage* theStartPage);
    void addSinglePageLeft();
    void addSinglePageRight();
    // One page chunk more (fewer) at the end; while the book assistant runs
    // the count goes to it instead.
    void appendPageChunk();
    void removeLastPageChunk();
    void duplicateScene();
    void duplicateSceneToAllEmptyScenes();
    void duplicateSceneToAllRearScenes();
    void duplicateSceneToAllFrontScenes();
    void duplicateSceneToSpecificScenes();

signals:
    void pageChunkAppended();

private:
    KXModel* model() const;
    KXScene* currentScene() const;
    KXPageNavigationController* pageNavigationController() const;
    KXAutoBookController* autoBookController() const;
    KXRequestEditor* requester() const;

    bool isPhotoBook() const;
    int pageCount() const;
    bool addPagesIfTheUserWantIt(PageAdditionReason reason);
    KXScene* findDuplicationTargetScene(KXScene* scene);
    KXScene* groupStart(KXScene* scene) const;
    void copySceneGroup(KXMacro* macro, KXScene* source, KXScene* target);
    void clearSceneAndMoveToEnd(KXScene* scene);
    void relocateContentOfLastPage();
};
