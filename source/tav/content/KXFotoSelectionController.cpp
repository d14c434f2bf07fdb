/*
 * Links the photo browser with the rest of the program. Selections are read from the browser
 * widget at the moment a command runs and handed to the background, collage and filter code, while
 * folders, original photos and search results travel the other way to be shown there. The browser
 * is held by a guarded pointer, so the selection getters return empty results and the calls that
 * steer the browser skip it until setFotoExplorerWidget has supplied one. That call also starts
 * following the open product, whose changes refresh the usage marks.
 */
#include "KXFotoSelectionController.h"

#include "KXFilterController.h"

#include "KXApplicationController.h"
#include "KXBackgroundController.h"
#include "KXFotoAccess.h"
#include "KXFotoBuilder.h"
#include "KXFotoExplorerWidget.h"
#include "KXFotoSafeContainer.h"
#include "KXFotoSourceNodeSearch.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXRequestCommon.h"
#include "KXScene.h"

KXFotoSelectionController::KXFotoSelectionController(QObject* parent) : KXController(parent, "FotoSelectionController")
{
    connect(this, &KXFotoSelectionController::changeSearchResult, KXFotoBuilder::instance(),
            &KXFotoBuilder::changeSearchResult);
}

void KXFotoSelectionController::setFotoExplorerWidget(KXFotoExplorerWidget* explorer)
{
    myExplorer = explorer;
    if (!explorer)
        return;
    // The marks of used photos follow the product in the editor.
    connect(KXPhotoFunController::instance(), &KXPhotoFunController::modelChanged, this,
            &KXFotoSelectionController::watchProduct, Qt::UniqueConnection);
    // modelChanged reports only later switches, so the product that is already open is taken up
    // here. The unique connection above keeps repeated calls from running watchProduct several
    // times per switch.
    watchProduct(KXPhotoFunController::instance()->model());
}

void KXFotoSelectionController::watchProduct(KXModel* product)
{
    // The old product is released first; otherwise its changes would go on refreshing the marks,
    // and returning to it would connect it a second time. A product deleted meanwhile has already
    // cleared the guarded pointer and needs no disconnect.
    if (myWatchedProduct)
        disconnect(myWatchedProduct, &KXModel::modelChanged, myExplorer, nullptr);
    myWatchedProduct = product;
    if (!myExplorer)
        return;
    if (product)
        connect(product, &KXModel::modelChanged, myExplorer, &KXFotoExplorerWidget::updateUsageMarks);
    // Runs for a null product too, because no product signal would arrive to refresh the marks
    // after a close.
    myExplorer->updateUsageMarks();
}

void KXFotoSelectionController::selectNode(const KXFotoSourceNode& node)
{
    if (myExplorer)
        myExplorer->selectNode(node);
}

KXFotoList KXFotoSelectionController::selectedFotos() const
{
    return myExplorer ? myExplorer->selectedFotos() : KXFotoList();
}

KXFotoEditPool KXFotoSelectionController::createEditPool() const
{
    return myExplorer ? myExplorer->createEditPool() : KXFotoEditPool::createEmptyPool();
}

KXFoto KXFotoSelectionController::selectedFoto() const
{
    const KXFotoList selected = selectedFotos();
    return selected.isEmpty() ? KXFoto() : selected.first();
}

// The six background commands work alike: each takes the first selected photo at the time of the
// call. With nothing selected a default-built KXFoto is passed on, so an empty selection still
// reaches the background controller.
void KXFotoSelectionController::setBackgroundFotoCurrentLeft()
{
    KXPhotoFunController::instance()->backgroundController()->setBackgroundFotoCurrentLeftPage(selectedFoto());
}

void KXFotoSelectionController::setBackgroundFotoCurrentRight()
{
    KXPhotoFunController::instance()->backgroundController()->setBackgroundFotoCurrentRightPage(selectedFoto());
}

void KXFotoSelectionController::setBackgroundFotoCurrentDoublePage()
{
    KXPhotoFunController::instance()->backgroundController()->setBackgroundFotoCurrentPageBundle(selectedFoto());
}

void KXFotoSelectionController::setBackgroundFotoAllPageBundle()
{
    KXPhotoFunController::instance()->backgroundController()->setBackgroundFotoAllPageBundle(selectedFoto());
}

void KXFotoSelectionController::setBackgroundFotoAllLeftPages()
{
    KXPhotoFunController::instance()->backgroundController()->setBackgroundFotoAllLeftPages(selectedFoto());
}

void KXFotoSelectionController::setBackgroundFotoAllRightPages()
{
    KXPhotoFunController::instance()->backgroundController()->setBackgroundFotoAllRightPages(selectedFoto());
}

void KXFotoSelectionController::makeCollageLeftFromSelected()
{
    const QList<KXPage*> pages = KXPhotoFunController::instance()->visiblePages();
    if (!pages.isEmpty())
        KXPhotoFunController::instance()->makeCollage(selectedFotos(), pages.first(), false);
}

void KXFotoSelectionController::makeCollageRightFromSelected()
{
    // With two visible pages the left command takes the first and this one the last; with a single
    // visible page both mean the same page. No visible page means no collage.
    const QList<KXPage*> pages = KXPhotoFunController::instance()->visiblePages();
    if (!pages.isEmpty())
        KXPhotoFunController::instance()->makeCollage(selectedFotos(), pages.last(), false);
}

void KXFotoSelectionController::makeCollageBothFromSelected()
{
    const QList<KXPage*> pages = KXPhotoFunController::instance()->visiblePages();
    // Passes the same page as the left command; only the final true tells the two apart.
    if (!pages.isEmpty())
        KXPhotoFunController::instance()->makeCollage(selectedFotos(), pages.first(), true);
}

void KXFotoSelectionController::findSimilarFotos()
{
    KXFilterController::instance()->run(selectedFoto(), KXPhotoFunController::instance()->currentSafeContainer());
}

void KXFotoSelectionController::setSearchResults(const KXFotoList& theFotos)
{
    // The photos are stored in the builder before the search node is selected, so that they are in
    // place when the browser turns to that node. They are stored even when there is no browser.
    KXFotoBuilder::instance()->setSearchResult(theFotos);
    if (myExplorer)
        myExplorer->setAndSelectSearchNode(KXFotoSourceNodeSearch(QStringLiteral("findSimilar")));
}

void KXFotoSelectionController::findCurrentInBook()
{
    if (KXController* controller = KXApplicationController::instance()->currentController())
        controller->highlightFotoInView(selectedFoto());
}

void KXFotoSelectionController::updateSourceNode(const KXFotoList& fotos)
{
    updateSourceNode(fotos, KXPhotoFunController::instance()->currentSafeContainer());
}

void KXFotoSelectionController::updateSourceNode(const KXFotoList& fotos,
                                                 const KXFotoSafeContainer* projectSafeContainer)
{
    // The folder is looked up for the originals, so each photo is first traced back to its root.
    KXFotoList roots;
    for (const KXFoto& foto : fotos)
        roots << KXFotoAccess::source(foto, KXFotoRelationshipRoot);
    const KXFotoSourceNode node = KXFotoBuilder::instance()->sourceNodeOfFotoList(roots);
    if (!node.isValid())
        return;
    // The project's own copies are no folder of the user's.
    const QString folder = QDir(node.url().toLocalFile()).absolutePath();
    // Both sides go through absolutePath so that spelling does not matter: "/a/b/" and "/a/b"
    // compare equal. Without a container neither folder is compared, and whatever folder was found
    // gets selected.
    const bool own = projectSafeContainer && (folder == QDir(projectSafeContainer->temporaryDir()).absolutePath() ||
                                              folder == QDir(KXFotoSafeContainer::persistentDir()).absolutePath());
    if (!own)
        selectNode(node);
}

void KXFotoSelectionController::selectFoto(const KXFoto& foto)
{
    const KXFoto root = KXFotoAccess::source(foto, KXFotoRelationshipRoot);
    // The message does not end the call: the browser is still asked to make the root photo
    // current.
    if (!KXFotoAccess::fotoExists(root)) {
        KXRequestCommon::instance()->information(
            tr("Das Ursprungsfoto kann nicht gefunden werden."),
            tr("Das Ursprungsfoto kann nicht gefunden werden. Es befindet sich möglicherweise auf einem nicht mehr "
               "angeschlossenem Speichermedium, wurde gelöscht oder verschoben."),
            QString());
    }
    if (myExplorer)
        myExplorer->setCurrentFoto(root, KXFotoSourceNode());
}
