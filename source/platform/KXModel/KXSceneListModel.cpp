/*
 * Presents a product's scenes as rows with a name and a small drawn picture, and takes photos and
 * moved scenes dropped on them. Rows become scenes through row2sceneIndex and sceneAt, so the two
 * storyboard subclasses just remap rows and counts. Pictures are drawn on demand by thumbnail and
 * kept; those drawn before all their parts were ready are also noted in myIncomplete. When a cache
 * reports a finished photo, map or text, the matching incomplete scenes are forgotten and their
 * rows announced, so that the view asks for a new picture.
 */
#include "KXSceneListModel.h"

#include "KXAreaFotoAbstract.h"
#include "KXBookTemplateListModel.h"
#include "KXDesignStyleList.h"
#include "KXDeferredDrop.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXAreaText.h"
#include "KXSceneRenderer.h"
#include "KXTextLayoutCache.h"
#include "KXThumbnailCache.h"
#include "KXTrackLayerCache.h"
#include "KXTrackOutlineCache.h"
#include "KXUndoCommandMovePages.h"

#include <QIcon>
#include <QMimeData>

#include <utility>

#include <algorithm>

KXSceneListModel::KXSceneListModel(KXModel* model, QObject* parent) : QAbstractListModel(parent), myModel(model)
{
    if (model)
        connect(model, &KXModel::modelChanged, this, &KXSceneListModel::refreshThumbnails);
    // These caches are shared instances and not part of the product, so setModel, which
    // disconnects just the old model, leaves these connections in place.
    connect(KXThumbnailCache::instance(), &KXThumbnailCache::thumbnailReady, this,
            &KXSceneListModel::redrawIncompleteThumbnails);
    myArrivals.setSingleShot(true);
    myArrivals.setInterval(ARRIVALS_MS);
    connect(&myArrivals, &QTimer::timeout, this, &KXSceneListModel::redrawArrivedPhotos);
    connect(KXTrackOutlineCache::instance(), &KXTrackOutlineCache::outlineReady, this,
            &KXSceneListModel::redrawIncompleteMaps);
    connect(KXTrackLayerCache::instance(), &KXTrackLayerCache::layerReady, this,
            &KXSceneListModel::redrawIncompleteMaps);
    connect(KXTextLayoutCache::instance(), &KXTextLayoutCache::layoutReady, this,
            &KXSceneListModel::redrawIncompleteTexts);
}

void KXSceneListModel::setModel(KXModel* model)
{
    // The reset brackets the whole exchange: views ask for rows again only after the model, the
    // selected card and the caches agree.
    beginResetModel();
    if (myModel)
        disconnect(myModel, nullptr, this, nullptr);
    myModel = model;
    mySelectedCard = 0;
    if (model) {
        connect(model, &KXModel::modelAboutToBeReset, this, &KXSceneListModel::beginResetModel);
        connect(model, &KXModel::modelReset, this, &KXSceneListModel::endResetModel);
        connect(model, &KXModel::modelChanged, this, &KXSceneListModel::refreshThumbnails);
    }
    myThumbnails.clear();
    myIncomplete.clear();
    endResetModel();
}

int KXSceneListModel::sceneCount() const
{
    return myModel ? myModel->scenes().size() : 0;
}

int KXSceneListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : sceneCount();
}

QVariant KXSceneListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::DecorationRole))
        return QVariant();
    const int scene = row2sceneIndex(index.row());
    if (!myModel)
        return QVariant();
    if (role == Qt::DecorationRole)
        return QIcon(thumbnail(sceneAt(scene)));
    return sceneName(sceneAt(scene), scene);
}

// Pages numbered 0 are passed over and the others give a range: 4 and 5 become "Seiten 4–5", 0 and
// 1 become "Seite 1". Without any number, a product that has no cover falls back to the position,
// so index 2 is "Seite 3". The caller must have checked myModel.
QString KXSceneListModel::sceneName(const KXScene* scene, int sceneIndex) const
{
    // Named by the numbers of the pages it holds, as the page choices of
    // the dialogs count them; a double page of cover pages only is the cover.
    int first = 0;
    int last = 0;
    if (scene) {
        for (const KXPage* page : scene->pages()) {
            const int number = page->visiblePageNumber();
            if (number == 0)
                continue;
            first = first == 0 ? number : qMin(first, number);
            last = qMax(last, number);
        }
    }
    if (first == 0)
        return myModel->hasCover() ? tr("Einband") : tr("Seite %1").arg(sceneIndex + 1);
    return first == last ? tr("Seite %1").arg(first) : tr("Seiten %1–%2").arg(first).arg(last);
}

int KXSceneListModel::row2sceneIndex(int row) const
{
    return row;
}

KXScene* KXSceneListModel::sceneAt(int index) const
{
    // QList::value yields a null pointer for an index out of range, -1 included, so callers test
    // the scene rather than the index.
    return myModel ? myModel->scenes().value(index) : nullptr;
}

void KXSceneListModel::selectCard(int card)
{
    // With 26 scenes and 13 sub-pages there are 2 cards: card 5 is limited to 1, and a negative
    // card picks the last one, also 1. At least one card is assumed, so the selection cannot fall
    // below 0.
    const int cards = myModel ? std::max(1, sceneCount() / std::max(1, subPageCount())) : 1;
    mySelectedCard = card < 0 ? cards - 1 : std::min(card, cards - 1);
    beginResetModel();
    endResetModel();
}

int KXSceneListModel::subPageCount() const
{
    // Kept at 1 or more, as the card count and the super storyboard divide by it.
    return myModel && myModel->useTwoStoryBoards() ? std::max(1, myModel->subPagesPerCard()) : 1;
}

int KXSceneListModelStoryBoard::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return myModel && myModel->useTwoStoryBoards() ? subPageCount() : sceneCount();
}

int KXSceneListModelStoryBoard::row2sceneIndex(int row) const
{
    if (row < 0)
        return -1;
    // Skips the cards before the selected one: with 13 sub-pages, row 3 of card 2 (counted from 0)
    // is scene 2 * 13 + 3 = 29.
    return myModel && myModel->useTwoStoryBoards() ? mySelectedCard * subPageCount() + row : row;
}

int KXSceneListModelSuperStoryBoard::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !myModel)
        return 0;
    return myModel->useTwoStoryBoards() ? sceneCount() / subPageCount() : 0;
}

int KXSceneListModelSuperStoryBoard::row2sceneIndex(int row) const
{
    // A card is shown by its first sub-page: with 13 sub-pages, row 1 is scene 13.
    return row < 0 ? -1 : row * subPageCount();
}

QPixmap KXSceneListModel::thumbnail(KXScene* scene) const
{
    if (!scene)
        return QPixmap();
    auto cached = myThumbnails.constFind(scene);
    if (cached != myThumbnails.constEnd())
        return *cached;
    // The renderer reports here whether the picture is finished. An unfinished one is kept too, so
    // that repeated painting does not draw it again; myIncomplete remembers that it has to be
    // replaced.
    bool complete = true;
    const QPixmap pixmap = QPixmap::fromImage(
        KXSceneRenderer::renderIntoImage(scene, THUMBNAIL_SIZE, KXSceneRenderer::PhotosInBackgroundLater, &complete));
    myThumbnails.insert(scene, pixmap);
    if (complete)
        myIncomplete.remove(scene);
    else
        myIncomplete.insert(scene);
    return pixmap;
}

void KXSceneListModel::refreshThumbnails()
{
    // Any change may show on any double page (moved areas, new order).
    myThumbnails.clear();
    myIncomplete.clear();
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
}

void KXSceneListModel::redrawIncompleteThumbnails(const QString& path)
{
    // Photos arrive by the hundred on a big product, and each pass looks
    // at every area of the pages drawn incomplete: one pass for all that
    // arrived meanwhile.
    myArrivedPhotos.insert(path);
    // A running timer is not started again, so a steady stream of photos cannot put the redraw
    // off: it comes about 100 ms after the first one.
    if (!myArrivals.isActive())
        myArrivals.start();
}

void KXSceneListModel::redrawArrivedPhotos()
{
    // Takes the paths and empties the set in one step, so that photos arriving later are gathered
    // for the next pass.
    const QSet<QString> paths = std::exchange(myArrivedPhotos, {});
    // Collected first and redrawn afterwards, because redraw takes scenes out of myIncomplete,
    // which the loop is walking through.
    QSet<KXScene*> arrived;
    for (KXScene* scene : qAsConst(myIncomplete)) {
        for (const KXAreaAbstract* area : scene->areas()) {
            const auto* photo = qobject_cast<const KXAreaFotoAbstract*>(area);
            if (photo && paths.contains(photo->foto().path())) {
                arrived.insert(scene);
                break;
            }
        }
    }
    redraw(arrived);
}

void KXSceneListModel::redrawIncompleteMaps()
{
    // Which map became ready is not looked at: each incomplete scene with a map of these types is
    // drawn again, and thumbnail notes it as incomplete once more if something is still absent.
    QSet<KXScene*> arrived;
    for (KXScene* scene : qAsConst(myIncomplete)) {
        for (const KXAreaAbstract* area : scene->areas()) {
            if (area->isOfType(KXAreaTypeTileMap | KXAreaTypeLegacyMap | KXAreaTypeLegacyMapBackground))
                arrived.insert(scene);
        }
    }
    redraw(arrived);
}

void KXSceneListModel::redrawIncompleteTexts()
{
    QSet<KXScene*> arrived;
    for (KXScene* scene : qAsConst(myIncomplete)) {
        for (const KXAreaAbstract* area : scene->areas()) {
            if (qobject_cast<const KXAreaText*>(area))
                arrived.insert(scene);
        }
    }
    redraw(arrived);
}

void KXSceneListModel::redraw(const QSet<KXScene*>& arrived)
{
    if (arrived.isEmpty())
        return;
    // Drawn again when the view asks for them next; only their rows change,
    // as a view may lay out again every row that changed.
    for (KXScene* scene : qAsConst(arrived)) {
        // Forgotten before dataChanged goes out, as a view may ask for the picture at once and
        // would get the old one.
        myThumbnails.remove(scene);
        myIncomplete.remove(scene);
    }
    // Scenes without a row here, such as those of another card, are just forgotten and drawn when
    // they are shown next.
    for (int row = 0; row < rowCount(); ++row) {
        if (arrived.contains(sceneAt(row2sceneIndex(row))))
            emit dataChanged(index(row), index(row), {Qt::DecorationRole});
    }
}

Qt::ItemFlags KXSceneListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractListModel::flags(index);
    if (!index.isValid())
        return flags;
    flags |= Qt::ItemIsDropEnabled;
    if (isMovable(sceneAt(row2sceneIndex(index.row()))))
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList KXSceneListModel::mimeTypes() const
{
    return {KXFotoList::mimeType(), QStringLiteral("text/uri-list"), sceneMimeType(), KXDesignStyleList::mimeType(),
            QStringLiteral("text/tav.bookTemplatesDesignElementId")};
}

bool KXSceneListModel::carriesDesign(const QMimeData* data)
{
    return data && (KXDesignStyleList::containsStyle(data) || KXBookTemplateListModel::containsBookTemplate(data));
}

QString KXSceneListModel::sceneMimeType()
{
    return QStringLiteral("text/tav.storyboardDoublePageIndex");
}

bool KXSceneListModel::isMovable(const KXScene* scene)
{
    if (!scene || scene->pages().isEmpty())
        return false;
    for (const KXPage* page : scene->pages()) {
        // The second test turns down a page that has a type bit besides the normal ones; a single
        // such page keeps the whole scene in place.
        if (!page->isType(KXPage::NORMAL_PAGE_TYPES) || (page->pageType() & ~KXPage::NORMAL_PAGE_TYPES))
            return false;
    }
    return true;
}

QMimeData* KXSceneListModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty() || !myModel)
        return nullptr;
    KXScene* scene = sceneAt(row2sceneIndex(indexes.first().row()));
    if (!isMovable(scene))
        return nullptr;
    auto* data = new QMimeData();
    // The position in the whole product is written, not the row, so the number means the same
    // scene in a storyboard that counts its rows differently.
    data->setData(sceneMimeType(), QByteArray::number(myModel->sceneNumber(scene)));
    return data;
}

KXScene* KXSceneListModel::draggedScene(const QMimeData* data) const
{
    if (!data || !myModel || !data->hasFormat(sceneMimeType()))
        return nullptr;
    // Text that is not a number would read as 0, the first scene, so ok has to be checked.
    bool ok = false;
    const int index = data->data(sceneMimeType()).toInt(&ok);
    return ok ? myModel->sceneAt(index) : nullptr;
}

bool KXSceneListModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                       const QModelIndex& parent) const
{
    // Only onto a double page, not between two.
    if (!parent.isValid() || row >= 0)
        return false;
    // A dragged scene is decided here alone: dropping it on itself or on a scene that is not
    // movable is refused.
    if (data && data->hasFormat(sceneMimeType())) {
        KXScene* moved = draggedScene(data);
        KXScene* target = sceneAt(row2sceneIndex(parent.row()));
        return moved && moved != target && isMovable(target);
    }
    if (carriesDesign(data))
        return sceneAt(row2sceneIndex(parent.row())) != nullptr;
    return KXFotoList::containsFotos(data);
}

bool KXSceneListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                    const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    const int targetIndex = row2sceneIndex(parent.row());
    KXScene* target = sceneAt(targetIndex);
    if (KXScene* moved = draggedScene(data)) {
        // One undo step; the double pages in between close up.
        KXMacroListOfCommands move(myModel);
        move.add(new KXUndoCommandMovePages(moved, target));
        const bool done = move.execute();
        if (done)
            emit sceneMoved(moved);
        return done;
    }
    // Photos dragged from the explorer or a file manager carry absolute paths.
    const KXFotoList fotos(data, nullptr);
    // Design data is also let through by canDropMimeData, but KXSceneListView::dropEvent handles
    // it without calling this method.
    if (!target || fotos.isEmpty())
        return false;
    // Announced once the drop event returned (the program the photos came
    // from waits for it); the double page is looked up again then.
    KXDeferredDrop::post(this, [this, fotos, targetIndex] {
        if (KXScene* scene = sceneAt(targetIndex))
            emit droppingFotos(fotos, scene);
    });
    // True says that the photos were accepted, not that they are placed: if the index has no scene
    // by then, droppingFotos is not sent.
    return true;
}
