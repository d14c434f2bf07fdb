/*
 * Moves the editor between double pages by setting the current row of two item selections, one for
 * the double pages or sub-pages and one for the cards. Jumps end in gotoSceneAtIndex, which clamps
 * the target; the selection's currentChanged signal then passes through currentPageNumberChanged
 * to changeCurrentScene, which announces the new double page. With two storyboards the card has to
 * be chosen before the row, as the row counts within the selected card. Across a model reset the
 * position survives as a stored index that is turned back into a jump.
 */
#include "KXPageNavigationController.h"

#include "KXInfoWindowVideoDialogController.h"
#include "KXLogger.h"
#include "KXMacroChangePageCountPreservingStyle.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXProjectRegistry.h"
#include "KXScene.h"

#include <algorithm>

KXPageNavigationController::KXPageNavigationController(KXModel* model, QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("pageNavigationController"));
    myNormal.model = new KXSceneListModelStoryBoard(model, this);
    myNormal.selectionModel = new QItemSelectionModel(myNormal.model, this);
    mySuper.model = new KXSceneListModelSuperStoryBoard(model, this);
    mySuper.selectionModel = new QItemSelectionModel(mySuper.model, this);
    setModel(model);
    connect(myNormal.selectionModel, &QItemSelectionModel::currentChanged, this,
            &KXPageNavigationController::currentPageNumberChanged);
    connect(mySuper.selectionModel, &QItemSelectionModel::currentChanged, this,
            &KXPageNavigationController::currentCardChanged);
    connect(myNormal.model, &KXSceneListModel::droppingFotos, this, &KXPageNavigationController::droppingFotos);
    connect(mySuper.model, &KXSceneListModel::droppingFotos, this, &KXPageNavigationController::droppingFotos);
    // A double page dragged to another place stays the one shown.
    connect(myNormal.model, &KXSceneListModel::sceneMoved, this,
            [this](KXScene* scene) { gotoScene(scene); });
}

int KXPageNavigationController::currentRow() const
{
    return myNormal.selectionModel->currentIndex().row();
}

int KXPageNavigationController::currentIndex() const
{
    const int index = myNormal.model->row2sceneIndex(currentRow());
    // A row without a double page (-1) counts as the first one, so currentScene() then asks for
    // index 0.
    return index == -1 ? 0 : index;
}

KXScene* KXPageNavigationController::findScene(int index) const
{
    return myNormal.model ? myNormal.model->sceneAt(index) : nullptr;
}

int KXPageNavigationController::indexOfLastScene() const
{
    return myNormal.model ? myNormal.model->sceneCount() - 1 : 0;
}

int KXPageNavigationController::masterStoryboardSelectedIndex() const
{
    return myNormal.model ? myNormal.model->selectedCardIndex() : 0;
}

bool KXPageNavigationController::useTwoStoryBoards() const
{
    return myModel && myModel->useTwoStoryBoards();
}

bool KXPageNavigationController::weAreNotInTheFirstScene() const
{
    if (currentRow() > 0)
        return true;
    return useTwoStoryBoards() && masterStoryboardSelectedIndex() > 0;
}

// With 3 cards of 4 sub-pages the answer is false at row 3 of card 2; row 3 of card 1 still has a
// card after it.
bool KXPageNavigationController::weAreNotInTheLastScene() const
{
    if (useTwoStoryBoards()) {
        if (currentRow() < myNormal.model->subPageCount() - 1)
            return true;
        return mySuper.model->selectedCardIndex() < mySuper.model->rowCount() - 1;
    }
    return currentRow() < indexOfLastScene();
}

// Passes the listed types through and turns the rest into 8, so 64 stays 64 and 16 becomes 8.
int KXPageNavigationController::getSpecialCoverPageType(int pageType)
{
    switch (pageType) {
    case 10: case 12: case 32: case 64: case 128: case 256: case 512: case 0x40000: case 0x80000:
        return pageType;
    default:
        return 8;
    }
}

void KXPageNavigationController::gotoSceneAtIndex(int theIndex)
{
    if (!myNormal.model)
        return;
    // With 12 double pages 20 becomes 11 and -5 becomes 0. The lower bound is applied last, so an
    // empty list (last index -1) still gives 0, and the validity check below then stops the jump.
    const int index = std::max(0, std::min(theIndex, indexOfLastScene()));
    myStoredIndex = index;
    const QModelIndex modelIndex = myNormal.model->index(index, 0);
    // Setting the row that is already current emits no currentChanged, so the announcement is made
    // directly here. The empty previous index gets past the equality check in changeCurrentScene.
    if (modelIndex == myNormal.selectionModel->currentIndex())
        changeCurrentScene(modelIndex, QModelIndex());
    if (modelIndex.isValid())
        myNormal.selectionModel->setCurrentIndex(modelIndex, QItemSelectionModel::ClearAndSelect);
}

void KXPageNavigationController::gotoTwoStoryBoardIndex(int normalRow, int superRow)
{
    selectCard(superRow);
    gotoSceneAtIndex(normalRow);
}

void KXPageNavigationController::gotoScene(int sceneNumber)
{
    if (useTwoStoryBoards()) {
        // At least 1, because the next line divides by it. With 4 sub-pages per card, double page
        // 6 is row 2 of card 1, both counted from 0.
        const int perCard = std::max(1, myModel->subPagesPerCard());
        gotoTwoStoryBoardIndex(sceneNumber % perCard, sceneNumber / perCard);
        return;
    }
    gotoSceneAtIndex(sceneNumber);
}

void KXPageNavigationController::gotoScene(KXScene* scene)
{
    if (!myModel)
        return;
    gotoScene(myModel->sceneNumber(scene));
    logSceneChange();
}

void KXPageNavigationController::gotoScene(KXScene* scene, bool force)
{
    if (scene != currentScene() || force)
        gotoScene(scene);
}

void KXPageNavigationController::logSceneChange() const
{
    KXLogger::instance()->legacyLog(
        QStringLiteral("PIC: TO:%1 OF:%2").arg(currentIndex() + 1).arg(indexOfLastScene() + 1));
}

void KXPageNavigationController::currentPageNumberChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (!current.isValid())
        return;
    KXInfoWindowVideoDialogController::instance()->checkOnPageChange(previous.row(), current.row());
    // The row is current already, so this stores the index and cannot start a loop: the selection
    // stays silent when it is given its current row.
    gotoSceneAtIndex(current.row());
    changeCurrentScene(current, previous);
}

void KXPageNavigationController::changeCurrentScene(const QModelIndex& current, const QModelIndex& previous)
{
    if (!current.isValid() || current == previous)
        return;
    if (KXScene* scene = currentScene()) {
        emit currentSceneChanged(scene);
        emitLayoutAndBackgroundPageTypeChanged();
    }
}

void KXPageNavigationController::emitLayoutAndBackgroundPageTypeChanged()
{
    KXScene* scene = currentScene();
    if (!scene)
        return;
    int type = 8;
    if (KXPage* left = scene->leftPage())
        type = getSpecialCoverPageType(left->pageType());
    // The right page decides only when the left one is missing or gives 8 or 128. Left 8 with
    // right 64 gives 64, left 128 with right 16 gives 8, and left 32 stays 32 whatever is on the
    // right.
    if ((type == 128 || type == 8) && scene->rightPage())
        type = getSpecialCoverPageType(scene->rightPage()->pageType());
    emit layoutAndBackgroundPageTypeChanged(type);
}

void KXPageNavigationController::currentCardChanged(const QModelIndex& current, const QModelIndex&)
{
    myNormal.model->selectCard(current.row());
    gotoSceneAtIndex(myModel ? myModel->editorStartSceneIndex() : 0);
}

void KXPageNavigationController::selectCard(int card)
{
    myNormal.model->selectCard(card);
    mySuper.model->selectCard(card);
    // Read back from the normal model instead of using card, since gotoLastScene passes -1, which
    // is no row.
    const QModelIndex index = mySuper.model->index(masterStoryboardSelectedIndex(), 0);
    // Without the blocker the new row would run currentCardChanged, which jumps to the start index
    // before the caller can pick its own sub-page.
    QSignalBlocker blocker(mySuper.selectionModel);
    mySuper.selectionModel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void KXPageNavigationController::gotoFirstScene()
{
    if (!weAreNotInTheFirstScene())
        return;
    if (useTwoStoryBoards())
        selectCard(0);
    gotoSceneAtIndex(0);
}

void KXPageNavigationController::gotoLastScene()
{
    if (!weAreNotInTheLastScene())
        return;
    if (!useTwoStoryBoards()) {
        gotoSceneAtIndex(indexOfLastScene());
        return;
    }
    selectCard(-1);
    gotoSceneAtIndex(mySuper.model->subPageCount() - 1);
}

void KXPageNavigationController::gotoNextScene()
{
    // Moving on from the last double page wraps round to the first, and gotoPreviousScene does the
    // reverse.
    if (!weAreNotInTheLastScene()) {
        gotoFirstScene();
        return;
    }
    const int row = currentRow();
    if (useTwoStoryBoards() && row == myNormal.model->subPageCount() - 1) {
        selectCard(masterStoryboardSelectedIndex() + 1);
        gotoSceneAtIndex(0);
        return;
    }
    gotoSceneAtIndex(row + 1);
}

void KXPageNavigationController::gotoPreviousScene()
{
    if (!weAreNotInTheFirstScene()) {
        gotoLastScene();
        return;
    }
    const int row = currentRow();
    if (useTwoStoryBoards() && row == 0 && myNormal.model->hasSubPages()) {
        // The card changes first, so that the row is then set within the previous card: from row 0
        // of card 2 to row 3 of 4 on card 1.
        selectCard(masterStoryboardSelectedIndex() - 1);
        gotoSceneAtIndex(myNormal.model->subPageCount() - 1);
        return;
    }
    gotoSceneAtIndex(row - 1);
}

void KXPageNavigationController::setPageCount(int targetNumber, bool silent)
{
    // Read before the page count changes and the list models are set again. If fewer double pages
    // remain, gotoSceneAtIndex clamps it: row 11 with 8 left becomes row 7.
    const int row = currentRow();
    KXMacroChangePageCountPreservingStyle macro(myModel, targetNumber, silent);
    if (myModel && macro.execute()) {
        myNormal.model->setModel(myModel);
        mySuper.model->setModel(myModel);
        gotoSceneAtIndex(row);
    }
}

void KXPageNavigationController::highlightFotoInView(const KXFoto& foto)
{
    if (!myModel)
        return;
    const QList<KXScene*> scenes = myModel->scenes();
    const int start = scenes.indexOf(currentScene());
    if (start < 0)
        return;
    // Starts after the current double page and wraps round, leaving the current one out: from
    // index 7 of 10 the order is 8, 9, 0 and on to 6. Repeated calls thus step through the double
    // pages that use the foto.
    for (int step = 1; step < scenes.size(); ++step) {
        KXScene* scene = scenes.at((start + step) % scenes.size());
        const KXAreaAbstractList areas = scene->areas().filter(foto) + scene->qrCodeAreas(foto);
        if (!areas.isEmpty()) {
            gotoScene(scene);
            emit selectAreas(areas);
            emit indexChanged();
            return;
        }
    }
}

void KXPageNavigationController::gotoEditorStartScene()
{
    const int stored = myModel ? KXProjectRegistry::instance()->lastKnownPageIndexWorkedOn(myModel->projectId()) : 0;
    // A stored 0 is treated like no stored page, so the product's own start double page is shown
    // then.
    if (stored >= 1) {
        gotoSceneAtIndex(stored);
        return;
    }
    gotoScene(myModel ? myModel->editorStartScene() : nullptr);
}

void KXPageNavigationController::saveCurrentSceneIndex()
{
    myStoredIndex = currentIndex();
}

void KXPageNavigationController::setCurrentSceneIndex(KXScene* theScene)
{
    if (theScene && myModel)
        myStoredIndex = myModel->sceneNumber(theScene);
}

void KXPageNavigationController::restoreCurrentSceneIndex()
{
    gotoScene(myStoredIndex);
}

void KXPageNavigationController::setModel(KXModel* theModel)
{
    if (theModel != myModel) {
        if (myModel)
            disconnect(myModel, nullptr, this, nullptr);
        myModel = theModel;
        myNormal.model->setModel(theModel);
        mySuper.model->setModel(theModel);
        if (theModel) {
            // The three slots act in turn: the index is saved before a reset, a double page moved
            // in between replaces it with its own number, and the end of the reset jumps to
            // whichever was stored last.
            connect(theModel, &KXModel::modelAboutToBeReset, this, &KXPageNavigationController::saveCurrentSceneIndex);
            connect(theModel, &KXModel::sceneMoved, this, &KXPageNavigationController::setCurrentSceneIndex);
            connect(theModel, &KXModel::modelReset, this, &KXPageNavigationController::restoreCurrentSceneIndex);
        }
    }
    // Also runs for an unchanged model, so setting the same one again returns to the first double
    // page.
    gotoSceneAtIndex(0);
}
