// What is dropped on the page canvas: photos (on a photo area, a map or a
// free place of a page), masks, cliparts, layouts, styles and book
// templates, each handed to the product as what it is.
#include "KXGraphicsPagesView.h"

#include "KXAreaFotoAbstract.h"
#include "KXAreaMaskable.h"
#include "KXBookTemplateListModel.h"
#include "KXDecorationClipart.h"
#include "KXDecorationRegistry.h"
#include "KXDeferredDrop.h"
#include "KXDesignStyleList.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXTemplateListMimeData.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {
// Photos dropped on a map make a menu ask what to do with them.
const int MAP_AREAS = KXAreaTypeLegacyMap | KXAreaTypeLegacyMapBackground | KXAreaTypeTileMap;

KXFotoList localFotos(const QList<QUrl>& urls)
{
    KXFotoList fotos;
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            fotos << KXFoto(url.toLocalFile());
    }
    return fotos;
}

// Photo files of a file manager, or the program's own photo list (the
// photo browser's drag).
bool carriesFotos(const QMimeData* data)
{
    return data && (data->hasFormat(KXFotoList::mimeType()) || !localFotos(data->urls()).isEmpty());
}
}

bool KXGraphicsPagesView::dropFotos(const QList<QUrl>& urls, const QPointF& scenePoint, bool fromOutside)
{
    return dropFotos(localFotos(urls), scenePoint, fromOutside);
}

bool KXGraphicsPagesView::dropFotos(const KXFotoList& fotos, const QPointF& scenePoint, bool fromOutside)
{
    if (!takesFotosAt(fotos, scenePoint))
        return false;
    QPointF point;
    KXPage* page = pageAt(scenePoint, &point);
    KXAreaAbstract* area = areaAt(scenePoint, KXAreaTypePhoto | MAP_AREAS);
    KXModel* product = page ? page->model() : area ? area->model() : nullptr;
    if (!product)
        return false;
    // The product asks the editor to handle what was dropped on it.
    if (area && area->isOfType(MAP_AREAS)) {
        emit product->menuForDragDropEventRequestet(area, fotos, KXPhotoFunPosition(page, point), QCursor::pos(),
                                                    fromOutside);
        return true;
    }
    if (auto* photoArea = qobject_cast<KXAreaFotoAbstract*>(area)) {
        emit product->pleaseHandleFotoListDropEventOnArea(photoArea, fotos);
        return true;
    }
    emit product->pleaseHandleFotoListDropEventOnPage(KXPhotoFunPosition(page, point), fotos);
    return true;
}

void KXGraphicsPagesView::dropOnPage(KXModel* product, const QMimeData* mimeData, const KXPhotoFunPosition& position,
                                     bool fromOutside)
{
    // Layouts and a single clipart the product names as such; a clipart
    // with an anchor point may go onto a map, several are laid in a row,
    // and the rest (styles, book templates, masks) the editor reads itself.
    const bool fotos = fromOutside && KXFotoList::containsFotos(mimeData);
    if (!fotos && KXTemplateListMimeData::containsTemplates(mimeData)) {
        emit product->pleaseHandleTemplateListDropEventOnPage(position, KXTemplateListMimeData::templatesIn(mimeData));
        return;
    }
    KXDecorationRegistry* decorations = KXDecorationRegistry::instance();
    const bool decorationsOnly = !fotos && !KXDesignStyleList::containsStyle(mimeData)
                                 && !KXBookTemplateListModel::containsBookTemplate(mimeData)
                                 && !decorations->findMask(mimeData);
    const QList<KXDecorationClipart*> cliparts =
        decorationsOnly ? decorations->findCliparts(mimeData) : QList<KXDecorationClipart*>();
    if (cliparts.size() == 1 && cliparts.first() && !cliparts.first()->hasAnchorPoint()) {
        emit product->pleaseHandleClipartDropEventOnPage(position, cliparts.first(), KXSpotColor::readFrom(mimeData));
        return;
    }
    emit product->pleaseDropMimeData(mimeData, position, fromOutside);
}

bool KXGraphicsPagesView::takesDrop(const QMimeData* mimeData) const
{
    if (!mimeData)
        return false;
    for (const QString& format : myDropFormats) {
        if (mimeData->hasFormat(format))
            return true;
    }
    return false;
}

void KXGraphicsPagesView::dragEnterEvent(QDragEnterEvent* event)
{
    if (carriesFotos(event->mimeData()) || takesDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        QGraphicsView::dragEnterEvent(event);
}

void KXGraphicsPagesView::dragMoveEvent(QDragMoveEvent* event)
{
    if (carriesFotos(event->mimeData()) || takesDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        QGraphicsView::dragMoveEvent(event);
}

void KXGraphicsPagesView::dropEvent(QDropEvent* event)
{
    if (takesDrop(event->mimeData())) {
        QPointF point;
        KXPage* page = pageAt(mapToScene(event->pos()), &point);
        // A mask dropped on a photo area masks that area.
        KXDecorationMask* mask = KXDecorationRegistry::instance()->findMask(event->mimeData());
        auto* maskable = mask ? qobject_cast<KXAreaMaskable*>(areaAt(mapToScene(event->pos()), KXAreaTypePhoto))
                              : nullptr;
        KXModel* product = page ? page->model() : nullptr;
        if (maskable && maskable->canHaveMask() && maskable->model()) {
            emit maskable->model()->pleaseHandleMaskDropEventOnArea(maskable, mask,
                                                                    KXSpotColor::readFrom(event->mimeData()));
            event->acceptProposedAction();
            return;
        }
        if (product) {
            dropOnPage(product, event->mimeData(), KXPhotoFunPosition(page, point), event->source() == nullptr);
            event->acceptProposedAction();
            return;
        }
    }
    // The photo list names its photos by absolute paths; they are placed
    // once the event returned (the program they came from waits for it).
    const KXFotoList fotos(event->mimeData(), nullptr);
    const QPointF scenePoint = mapToScene(event->pos());
    if (!takesFotosAt(fotos, scenePoint)) {
        QGraphicsView::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    const bool fromOutside = event->source() == nullptr;
    KXDeferredDrop::post(this, [this, fotos, scenePoint, fromOutside] { dropFotos(fotos, scenePoint, fromOutside); });
}

bool KXGraphicsPagesView::takesFotosAt(const KXFotoList& fotos, const QPointF& scenePoint) const
{
    return !fotos.isEmpty() && (areaAt(scenePoint, KXAreaTypePhoto | MAP_AREAS) || pageAt(scenePoint, nullptr));
}
