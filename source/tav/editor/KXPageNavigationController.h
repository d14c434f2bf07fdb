/*
 * Holds the editor's position as selection rows, so a view that shares one of the selection models
 * and a caller of the goto slots move the same thing. Two further pieces of state go with it: the
 * model, watched through a QPointer, and a stored index that carries the position across a model
 * reset. Listeners learn of a move through currentSceneChanged, followed by the page type of the
 * new double page.
 */
#pragma once

#include "KXAreaAbstractList.h"
#include "KXFoto.h"
#include "KXSceneListModel.h"

#include <QModelIndex>
#include <QObject>
#include <QPointer>

class KXModel;
class KXScene;

// Which double page of the product the editor shows, and moving between
// them. It owns the data of the normal storyboard (one entry per double
// page, or per sub-page of the selected card) and of the super storyboard
// (one entry per card); the current double page is the current row of the
// normal storyboard's selection.
class KXPageNavigationController : public QObject
{
    Q_OBJECT

public:
    explicit KXPageNavigationController(KXModel* model, QObject* parent = nullptr);

    int currentIndex() const;
    KXScene* findScene(int index) const;
    KXScene* currentScene() const { return findScene(currentIndex()); }
    int indexOfLastScene() const;
    int masterStoryboardSelectedIndex() const;
    KXSceneListModel* normalStoryboardModel() const { return myNormal.model; }
    KXSceneListModel* superStoryboardModel() const { return mySuper.model; }
    QItemSelectionModel* normalItemSelectionModel() const { return myNormal.selectionModel; }
    QItemSelectionModel* superItemSelectionModel() const { return mySuper.selectionModel; }
    // The returned copy points to the same list model and selection model, which stay owned by the
    // controller.
    KXStoryBoardData permanentStoryBoardData() const { return myNormal; }
    KXStoryBoardData superStoryBoardData() const { return mySuper; }
    KXModel* model() const { return myModel; }
    bool useTwoStoryBoards() const;
    bool weAreNotInTheFirstScene() const;
    bool weAreNotInTheLastScene() const;
    static int getSpecialCoverPageType(int pageType);
    void gotoEditorStartScene();
    void selectCard(int card);
    int storedSceneIndex() const { return myStoredIndex; }

public slots:
    virtual void highlightFotoInView(const KXFoto& foto);
    virtual void currentPageNumberChanged(const QModelIndex& current, const QModelIndex& previous);
    virtual void changeCurrentScene(const QModelIndex& current, const QModelIndex& previous);
    void emitLayoutAndBackgroundPageTypeChanged();
    void setPageCount(int targetNumber, bool silent);
    void setModel(KXModel* theModel);
    // Takes a row of the normal storyboard, so with two storyboards it stays on the selected card;
    // gotoScene(int) counts over the whole product.
    void gotoSceneAtIndex(int theIndex);
    void gotoScene(int sceneNumber);
    void gotoScene(KXScene* scene);
    void gotoScene(KXScene* scene, bool force);
    void gotoNextScene();
    void gotoPreviousScene();
    void gotoFirstScene();
    void gotoLastScene();
    void currentCardChanged(const QModelIndex& current, const QModelIndex& previous);
    // Saving and restoring belong on either side of a model reset; a setCurrentSceneIndex between
    // them changes where the restore goes.
    void saveCurrentSceneIndex();
    void restoreCurrentSceneIndex();
    void setCurrentSceneIndex(KXScene* theScene);

signals:
    void currentSceneChanged(KXScene* myCurrentScene);
    void layoutAndBackgroundPageTypeChanged(int theType);
    void selectAreas(const KXAreaAbstractList& theAreas);
    void indexChanged();
    void droppingFotos(const KXFotoList& theFotos, KXScene* theTarget);

private:
    void gotoTwoStoryBoardIndex(int normalRow, int superRow);
    void logSceneChange() const;
    int currentRow() const;

    // Becomes null by itself when the model is destroyed, so it has to be checked before use.
    QPointer<KXModel> myModel;
    KXStoryBoardData myNormal;
    KXStoryBoardData mySuper;
    // Written by each jump as well as by a save or a moved double page, so the latest of them
    // counts.
    int myStoredIndex = 0;
};
