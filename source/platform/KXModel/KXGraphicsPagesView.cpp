// The page canvas's set-up, drawing, selection, zoom, mouse and keys; the
// text edited in place is in KXGraphicsPagesViewText.cpp, what is dropped
// on the canvas in KXGraphicsPagesViewDrop.cpp.
#include "KXGraphicsPagesView.h"

#include "KXAreaAbstract.h"
#include "KXAreaGraphicsItem.h"
#include "KXAreaText.h"
#include "KXAreaToolTip.h"
#include "KXFotoSettings.h"
#include "KXGraphicsAdorner.h"
#include "KXModel.h"
#include "KXObjectCatcher.h"
#include "KXOsmTileCache.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXSceneRenderer.h"
#include "KXTextLayoutCache.h"
#include "KXThumbnailCache.h"
#include "KXTrackLayerCache.h"
#include "KXTrackOutlineCache.h"

#include <QContextMenuEvent>
#include <QGraphicsRectItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtMath>

namespace {
// The drawing, rebuild() and pageAt() add this after each page, so they must share one value.
// Canvas positions equal the double page's own coordinates only while it is 0.
const qreal PAGE_GAP = 0;
// Half the side of a resize handle, in screen pixels.
const qreal HANDLE_REACH = 5;
const qreal MIN_ZOOM = 10;
const qreal MAX_ZOOM = 800;
// Per wheel notch or key press, in per cent.
const int ZOOM_STEP = 10;
const int NORMAL_ZOOM = 100;
// Page units (tenths of a millimetre) shown at 100 % on a screen pixel.
const qreal UNITS_PER_PIXEL = 6.0;
}

KXGraphicsPagesView::KXGraphicsPagesView(QWidget* parent) : QGraphicsView(parent)
{
    setObjectName(QStringLiteral("GraphicsPagesView"));
    setScene(&myGraphics);
    setBackgroundBrush(QColor(0x9a, 0x9a, 0x9a));
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::RubberBandDrag);
    // The scene also emits this while rebuild() and selectAreas() change items one by one.
    // myRebuilding mutes the handler until they are done.
    connect(&myGraphics, &QGraphicsScene::selectionChanged, this, &KXGraphicsPagesView::onSelectionChanged);
    setZoomFactor(100);
    setAcceptDrops(true);
    connect(KXThumbnailCache::instance(), &KXThumbnailCache::thumbnailReady, this,
            &KXGraphicsPagesView::scheduleUpdatePlaceholders);
    // Map tiles come in the background like photos.
    connect(KXOsmTileCache::instance(), &KXOsmTileCache::tileReady, this, &KXGraphicsPagesView::scheduleUpdatePlaceholders);
    // And the outlines of long tracks, and long texts.
    connect(KXTrackOutlineCache::instance(), &KXTrackOutlineCache::outlineReady, this,
            &KXGraphicsPagesView::scheduleUpdatePlaceholders);
    connect(KXTrackLayerCache::instance(), &KXTrackLayerCache::layerReady, this,
            &KXGraphicsPagesView::scheduleUpdatePlaceholders);
    connect(KXTextLayoutCache::instance(), &KXTextLayoutCache::layoutReady, this,
            &KXGraphicsPagesView::scheduleUpdatePlaceholders);
    // The tick that finds the time expired stops the timer but still repaints once, which removes
    // the highlight from the canvas.
    connect(&mySpotColorTicker, &QTimer::timeout, this, [this] {
        if (mySpotColorEnd.hasExpired())
            mySpotColorTicker.stop();
        viewport()->update();
    });
}

void KXGraphicsPagesView::animateSpotColor(int milliseconds)
{
    // A new call while the highlight runs starts the time afresh. The timer repaints every 80 ms,
    // about twelve times a second.
    mySpotColorEnd = QDeadlineTimer(milliseconds);
    mySpotColorTicker.start(80);
    viewport()->update();
}

bool KXGraphicsPagesView::isAnimatingSpotColor() const
{
    // The timer may run on for up to one tick after the deadline, so the deadline is asked as
    // well.
    return mySpotColorTicker.isActive() && !mySpotColorEnd.hasExpired();
}

void KXGraphicsPagesView::drawSpotColorHighlight(QPainter* painter) const
{
    // Pulses twice a second, so the eye finds the areas that print in the ink.
    const qreal phase = (mySpotColorEnd.remainingTime() % 1000) / 1000.0;
    QColor ink(0xd4, 0xaf, 0x37);
    // The opacity runs between 0.35 and 1. At phase 0.25 and 0.75 the sine is at full height and
    // the ink opaque; at 0 and 0.5 it is at its faintest.
    ink.setAlphaF(0.35 + 0.65 * std::abs(std::sin(phase * 2 * M_PI)));
    painter->setPen(QPen(ink, 4 / transform().m11()));
    painter->setBrush(Qt::NoBrush);
    for (auto it = myItemsOfAreas.cbegin(); it != myItemsOfAreas.cend(); ++it)
        if (it.key() && it.key()->spotColorApplied())
            painter->drawRect(it.value()->sceneBoundingRect());
}

bool KXGraphicsPagesView::showsPlaceholders() const
{
    // The casts here and in the next methods rely on rebuild(), which enters only
    // KXAreaGraphicsItem objects into this map.
    for (QGraphicsItem* item : myAreaItems.keys()) {
        if (static_cast<KXAreaGraphicsItem*>(item)->showsPlaceholder())
            return true;
    }
    return false;
}

bool KXGraphicsPagesView::waitsForPictures() const
{
    for (QGraphicsItem* item : myAreaItems.keys()) {
        if (static_cast<KXAreaGraphicsItem*>(item)->waitsForPicture())
            return true;
    }
    return false;
}

void KXGraphicsPagesView::scheduleUpdatePlaceholders()
{
    // Photos arrive by the hundred on a full double page: one look at its
    // areas in the next turn for all of them.
    if (myPlaceholdersUpdateQueued)
        return;
    // Stays set until updatePlaceholders() runs from the event loop. Signals that arrive in
    // between return early, so a hundred photos cause one pass.
    myPlaceholdersUpdateQueued = true;
    QMetaObject::invokeMethod(this, &KXGraphicsPagesView::updatePlaceholders, Qt::QueuedConnection);
}

void KXGraphicsPagesView::updatePlaceholders()
{
    // Cleared before the work, so that a picture that arrives from now on queues another pass.
    myPlaceholdersUpdateQueued = false;
    // A photo set as a page's background is drawn with the pages.
    if (myBackgroundPending)
        viewport()->update();
    // Only items that still show a placeholder are repainted; the others already have what they
    // need.
    for (QGraphicsItem* item : myAreaItems.keys()) {
        if (static_cast<KXAreaGraphicsItem*>(item)->showsPlaceholder())
            item->update();
    }
}

KXGraphicsPagesView::~KXGraphicsPagesView()
{
    // The scene's items go after this object's members: their removal must
    // not reach the selection handling any more.
    disconnect(&myGraphics, nullptr, this, nullptr);
}

void KXGraphicsPagesView::setPageBundle(KXScene* scene)
{
    // Pages of the scene shown before must not rebuild this canvas any longer. The pointers are
    // guarded because such a page may have been deleted meanwhile.
    for (const QPointer<KXPage>& page : qAsConst(myWatchedPages)) {
        if (page)
            disconnect(page, nullptr, this, nullptr);
    }
    myWatchedPages.clear();
    myScene = scene;
    // Needs myScene to be set already, because the tilt of the new scene goes into the transform.
    applyViewTransform();
    if (scene) {
        // The scene takes the zoom as a factor: 150 per cent becomes 1.5.
        scene->setScale(myZoom / 100.0);
        for (KXPage* page : scene->pages()) {
            connect(page, &KXPage::areasChanged, this, &KXGraphicsPagesView::rebuild);
            connect(page, &KXPage::templatesChanged, viewport(), qOverload<>(&QWidget::update));
            myWatchedPages << page;
        }
        // Several scenes can belong to one model, and a scene can be shown again. Without the
        // unique connection each visit would add one more rebuild() per signal.
        if (scene->model())
            connect(scene->model(), &KXModel::pageNumberingChanged, this, &KXGraphicsPagesView::rebuild,
                    Qt::UniqueConnection);
        connect(scene->graphicsAdorner(), &KXGraphicsAdorner::handlesChanged, viewport(),
                qOverload<>(&QWidget::update), Qt::UniqueConnection);
    }
    // Runs for a null scene too, and then leaves an empty canvas.
    rebuild();
}

bool KXGraphicsPagesView::resizableFrame(QRectF* frame, QRectF* page) const
{
    // Only a single selected area that lies on a page and has an item can be resized. Otherwise
    // both results stay as the caller passed them, so they may be used only after true.
    const KXAreaAbstractList selected = selectedAreas();
    if (selected.size() != 1 || !selected.first()->page())
        return false;
    const KXAreaAbstract* area = selected.first();
    const QGraphicsItem* item = myItemsOfAreas.value(const_cast<KXAreaAbstract*>(area));
    if (!item)
        return false;
    // The canvas lays the pages out with gaps; the item knows where its page lies.
    const QPointF pageOrigin = item->pos() - area->rect().topLeft();
    *frame = QRectF(item->pos(), area->rect().size());
    *page = QRectF(pageOrigin, area->page()->size());
    return true;
}

QRectF KXGraphicsPagesView::resizedFrame(const QPointF& scenePoint, Qt::KeyboardModifiers modifiers) const
{
    // Shift has an effect on photos and photo backgrounds only.
    const bool photo = myResizedArea && (myResizedArea->areaType() & (KXAreaTypePhoto | KXAreaTypePhotoBackground));
    // Computed from the frame and the point of the press, not from the last move, so rounding
    // cannot add up during a long drag.
    return KXAreaResizeGeometry::resized(myResizeFrame, myResizeHandle, scenePoint - myResizePressPoint,
                                         photo && (modifiers & Qt::ShiftModifier), myResizePage);
}

void KXGraphicsPagesView::mouseMoveEvent(QMouseEvent* event)
{
    // Drawing a text frame, marking text and resizing each take the move for themselves, in this
    // order. Only when none of them is active may QGraphicsView drag items or span its rubber
    // band.
    if (myTextFrame.isDrawing()) {
        myTextFrame.moveTo(mapToScene(event->pos()));
        viewport()->update();
        event->accept();
        return;
    }
    if (myMarkingText && myEditedText) {
        // The anchor stays where the press set it and the other end follows the mouse, so marking
        // works in both directions.
        myEditedText->setSelection(myMarkAnchor, textPositionAt(mapToScene(event->pos())));
        showTextEditing();
        event->accept();
        return;
    }
    if (myResizeHandle == KXAreaResizeGeometry::NoHandle || !myResizedArea) {
        QGraphicsView::mouseMoveEvent(event);
        // The press positions are filled only when a press was passed on to QGraphicsView, so a
        // press used for text or resizing shows no position.
        if ((event->buttons() & Qt::LeftButton) && !myPressPositions.isEmpty())
            showMovingPosition(event->globalPos());
        return;
    }
    // Only the canvas shows the new frame until the mouse is let go.
    const QRectF frame = resizedFrame(mapToScene(event->pos()), event->modifiers());
    // As in rebuild(), the place goes into the item's position and only the size into its
    // rectangle. Other methods read the place from pos(), so a shifted rectangle would mislead
    // them.
    if (auto* item = static_cast<QGraphicsRectItem*>(myItemsOfAreas.value(myResizedArea))) {
        item->setPos(frame.topLeft());
        item->setRect(QRectF(QPointF(0, 0), frame.size()));
    }
    viewport()->update();
    event->accept();
}

void KXGraphicsPagesView::drawBackground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawBackground(painter, rect);
    if (!myScene)
        return;
    qreal left = 0;
    // Found out anew on each drawing: a page whose background could not be painted fully sets it
    // again, and updatePlaceholders() then knows to repaint the viewport.
    myBackgroundPending = false;
    for (const KXPage* page : myScene->pages()) {
        // The white paper goes first, so a page whose background is still to come does not show
        // the grey of the canvas.
        painter->fillRect(QRectF(QPointF(left, 0), page->size()), Qt::white);
        if (!KXSceneRenderer::paintBackground(*painter, page, QPointF(left, 0), KXSceneRenderer::PhotosInBackground))
            myBackgroundPending = true;
        left += page->size().width() + PAGE_GAP;
    }
}

void KXGraphicsPagesView::drawForeground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawForeground(painter, rect);
    if (myScene) {
        qreal left = 0;
        for (const KXPage* page : myScene->pages()) {
            KXSceneRenderer::paintPageNumber(*painter, page, QPointF(left, 0));
            left += page->size().width() + PAGE_GAP;
        }
    }
    if (isAnimatingSpotColor())
        drawSpotColorHighlight(painter);
    if (myTextFrame.isDrawing()) {
        // A pen of width 0 is cosmetic in Qt and stays one pixel wide at every zoom.
        painter->setPen(QPen(Qt::darkGray, 0, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(myTextFrame.frameOnCanvas());
    }
    QRectF frame, page;
    const bool handlesShown = !myScene || myScene->graphicsAdorner()->isVisible();
    if (handlesShown && resizableFrame(&frame, &page)) {
        // The eight handles keep their size on the screen at every zoom.
        const qreal half = HANDLE_REACH / transform().m11();
        painter->setPen(QPen(Qt::darkGray, 0));
        painter->setBrush(Qt::white);
        // Counts through the enum, so TopLeft to Left must stay consecutive values.
        for (int handle = KXAreaResizeGeometry::TopLeft; handle <= KXAreaResizeGeometry::Left; ++handle) {
            const QPointF place =
                KXAreaResizeGeometry::handlePosition(frame, KXAreaResizeGeometry::Handle(handle));
            // The square is centred on its handle point, so half of it reaches beyond the frame.
            painter->drawRect(QRectF(place - QPointF(half, half), QSizeF(2 * half, 2 * half)));
        }
    }
    if (!myGoldenSection || !myScene)
        return;
    // Golden-section guides on every page.
    const qreal ratio = 0.381966;
    painter->setPen(QPen(QColor(0xd0, 0x8a, 0x00), 0));
    qreal x = 0;
    for (const KXPage* page : myScene->pages()) {
        const QSizeF size = page->size();
        // On a page 2000 units wide the upright guides stand at 763.932 and 1236.068, mirrored
        // about the middle.
        for (qreal fraction : {ratio, 1 - ratio}) {
            painter->drawLine(QPointF(x + size.width() * fraction, 0), QPointF(x + size.width() * fraction, size.height()));
            painter->drawLine(QPointF(x, size.height() * fraction), QPointF(x + size.width(), size.height() * fraction));
        }
        x += size.width() + PAGE_GAP;
    }
}

void KXGraphicsPagesView::rebuild()
{
    // The selection lives in the items, so it has to be read before they are deleted. The new
    // items get it back below.
    const KXAreaAbstractList selected = selectedAreas();
    // Clearing the scene and selecting new items emit selectionChanged while the maps are only
    // partly filled. The handler is held back and called once at the end.
    myRebuilding = true;
    // This deletes the items, so everything that keeps pointers to them is emptied right after. A
    // drag in progress loses its start positions with that and moves nothing on release.
    myGraphics.clear();
    myPressPositions.clear();
    myAreaItems.clear();
    myItemsOfAreas.clear();
    qreal x = 0;
    if (myScene) {
        for (KXPage* page : myScene->pages()) {
            // The page itself is drawn below the items (drawBackground).
            auto* pageItem = myGraphics.addRect(QRectF(QPointF(x, 0), page->size()), QPen(Qt::NoPen), QBrush(Qt::NoBrush));
            // The invisible rectangle lies below the areas. It makes the page count in
            // itemsBoundingRect(), so even a page without areas can be scrolled to.
            pageItem->setZValue(-1);
            for (KXAreaAbstract* area : page->areas()) {
                // An area's rectangle counts from its own page; x is where that page begins on the
                // canvas.
                const QRectF rect = area->rect().translated(x, 0);
                auto* item = new KXAreaGraphicsItem(area, QRectF(0, 0, rect.width(), rect.height()));
                myGraphics.addItem(item);
                item->setPos(rect.topLeft());
                // The rotation turns about the middle of the area. Qt's default would be the
                // item's top-left corner.
                item->setTransformOriginPoint(rect.width() / 2, rect.height() / 2);
                item->setRotation(area->angle());
                item->setFlag(QGraphicsItem::ItemIsSelectable);
                item->setFlag(QGraphicsItem::ItemIsMovable);
                // Frames moved by undo commands show after the change is done.
                connect(area, &KXAreaAbstract::areaChanged, this, &KXGraphicsPagesView::rebuild,
                        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
                // The two maps mirror each other and must be changed together: one leads from a
                // clicked item to its area, the other from an area to its item.
                myAreaItems.insert(item, area);
                myItemsOfAreas.insert(area, item);
                if (selected.contains(area))
                    item->setSelected(true);
                item->setEditing(area == myEditedText);
                item->setOutlined(!myPreviewMode);
            }
            x += page->size().width() + PAGE_GAP;
        }
    }
    // Leaves a margin of 100 units, or 10 mm, around everything shown.
    myGraphics.setSceneRect(myGraphics.itemsBoundingRect().adjusted(-100, -100, 100, 100));
    myRebuilding = false;
    // Reports the selection as it is now. Areas that no longer exist have dropped out of it, and
    // text editing ends if its area is among them.
    onSelectionChanged();
}

KXAreaAbstractList KXGraphicsPagesView::selectedAreas() const
{
    KXAreaAbstractList result;
    if (!myScene)
        return result;
    // In page order, and within a page in the areas' order.
    for (KXAreaAbstract* area : myScene->areas()) {
        // An area added since the last rebuild() has no item yet and counts as not selected.
        const QGraphicsItem* item = myItemsOfAreas.value(area);
        if (item && item->isSelected())
            result << area;
    }
    return result;
}

void KXGraphicsPagesView::selectAreas(const KXAreaAbstractList& areas)
{
    // Each setSelected() could emit a change of its own. Listeners get a single signal with the
    // final selection instead.
    myRebuilding = true;
    for (auto it = myAreaItems.cbegin(); it != myAreaItems.cend(); ++it)
        it.key()->setSelected(areas.contains(it.value()));
    myRebuilding = false;
    onSelectionChanged();
}

void KXGraphicsPagesView::selectAllAreas()
{
    selectAreas(myScene ? myScene->areas() : KXAreaAbstractList());
}

void KXGraphicsPagesView::onSelectionChanged()
{
    // rebuild() and selectAreas() call this method themselves once they have reset the flag.
    if (myRebuilding)
        return;
    // The resize handles follow the selection.
    viewport()->update();
    const KXAreaAbstractList selected = selectedAreas();
    // Editing goes on only while the edited text is the one selected area. Selecting another area
    // as well ends it.
    if (myEditedText && !(selected.size() == 1 && selected.first() == myEditedText))
        endTextEditing();
    // Of several selected areas the last in page order is the active one. With nothing selected
    // there is no active area, but the active page stays as it was.
    myActiveArea = selected.isEmpty() ? nullptr : selected.last();
    if (myActiveArea)
        myActivePage = myActiveArea->page();
    emit selectedAreasChanged(selected);
    checkNumberOfImageAreas();
}

void KXGraphicsPagesView::checkNumberOfImageAreas()
{
    const KXPage* page = activePage();
    if (!page)
        return;
    const int count = page->findSomeAreas(KXAreaTypePhoto).size();
    // Listeners hear only of a changed number, although this runs at every change of the
    // selection.
    if (count == myNumberOfImageAreas)
        return;
    myNumberOfImageAreas = count;
    emit numberOfImageAreasChanged(count);
}

KXPage* KXGraphicsPagesView::activePage() const
{
    // The remembered page may belong to a scene shown earlier, so it counts only if the present
    // scene contains it. Otherwise the left page stands in.
    if (myActivePage && myScene && myScene->pages().contains(myActivePage))
        return myActivePage;
    return myScene ? myScene->leftPage() : nullptr;
}

QList<KXPage*> KXGraphicsPagesView::visiblePages() const
{
    return myScene ? myScene->pages() : QList<KXPage*>();
}

void KXGraphicsPagesView::setViewCenter(const QPointF& relative)
{
    // Kept even without a scene. The values are shares of the usable size, so (0.5, 0.5) is the
    // middle.
    myViewCenter = relative;
    // The pages lie side by side from the origin, so the double page's
    // coordinates are the canvas's.
    if (myScene) {
        const QSize usable = myScene->usableSize();
        centerOn(relative.x() * usable.width(), relative.y() * usable.height());
    }
}

void KXGraphicsPagesView::applyViewTransform()
{
    // At 100 per cent the scale is 1/6, so 600 units (60 mm) take 100 pixels. At 150 per cent it
    // is 0.25 and they take 150.
    const qreal scale = myZoom / 100.0 / UNITS_PER_PIXEL;
    QTransform transform = QTransform::fromScale(scale, scale);
    // A double page shown tilted turns as a whole on the canvas; its pages
    // and areas keep their own coordinates.
    if (myScene && myScene->isTilted())
        transform.rotate(myScene->tiltAngle());
    setTransform(transform);
}

void KXGraphicsPagesView::updateTilt()
{
    applyViewTransform();
    viewport()->update();
}

void KXGraphicsPagesView::setZoomFactor(int percent)
{
    // Values out of range are moved to the nearest bound: 5 becomes 10 and 900 becomes 800.
    // Zooming step by step therefore simply stops at the ends.
    const int bounded = int(qBound(MIN_ZOOM, qreal(percent), MAX_ZOOM));
    const bool changed = bounded != myZoom;
    myZoom = bounded;
    // Applied even when the percentage is the same; only the signal below depends on a real
    // change.
    applyViewTransform();
    if (myScene)
        myScene->setScale(bounded / 100.0);
    if (changed)
        emit zoomChanged(bounded);
}

KXPage* KXGraphicsPagesView::pageAt(const QPointF& scenePoint, QPointF* pointOnPage) const
{
    if (!myScene)
        return nullptr;
    qreal x = 0;
    for (KXPage* page : myScene->pages()) {
        const QRectF pageRect(QPointF(x, 0), page->size());
        // QRectF counts its edges as inside. On the edge two pages share, the left one wins
        // because it is asked first. The point on the page is written only for a hit.
        if (pageRect.contains(scenePoint)) {
            if (pointOnPage)
                *pointOnPage = scenePoint - pageRect.topLeft();
            return page;
        }
        x += page->size().width() + PAGE_GAP;
    }
    return nullptr;
}

KXAreaAbstract* KXGraphicsPagesView::fotoAreaAt(const QPointF& scenePoint) const
{
    return areaAt(scenePoint, KXAreaTypePhoto);
}

KXAreaAbstract* KXGraphicsPagesView::areaAt(const QPointF& scenePoint, int areaTypes) const
{
    // Items come topmost first.
    for (QGraphicsItem* item : myGraphics.items(scenePoint)) {
        // Items that stand for no area, such as the page rectangles, give a null pointer here and
        // are passed over.
        KXAreaAbstract* area = myAreaItems.value(item);
        if (area && area->isOfType(areaTypes))
            return area;
    }
    return nullptr;
}

QList<KXAreaAbstractList> KXGraphicsPagesView::cascadingImportantAreas() const
{
    const KXPage* page = activePage();
    // The sets go from narrow to wide: the selection, the active page, the whole double page. Any
    // of them may be empty.
    return {selectedAreas(), page ? page->areas() : KXAreaAbstractList(),
            myScene ? myScene->areas() : KXAreaAbstractList()};
}

bool KXGraphicsPagesView::selectedAreaIsSpineArea() const
{
    const KXAreaAbstractList selected = selectedAreas();
    if (selected.size() != 1 || !myScene || myScene->spineRect().isEmpty())
        return false;
    // The middle of the area decides. One that only overlaps the spine with an edge does not
    // count.
    return QRectF(myScene->spineRect()).contains(selected.first()->rectInModel().center());
}

void KXGraphicsPagesView::mousePressEvent(QMouseEvent* event)
{
    if (myCreateTextAreaMode && event->button() == Qt::LeftButton) {
        QPointF point;
        const QPointF scenePoint = mapToScene(event->pos());
        // The press has to hit a page that belongs to a model; elsewhere it is handled like any
        // other press. The canvas point minus the point on the page gives the page's origin.
        KXPage* page = pageAt(scenePoint, &point);
        if (page && page->model()) {
            endTextEditing();
            // The frame of the new text: from here to where the mouse is let go.
            myTextFrame.begin(page, scenePoint - point, scenePoint);
            event->accept();
            return;
        }
    }
    if (myEditedText && event->button() == Qt::LeftButton) {
        const QGraphicsItem* item = myItemsOfAreas.value(myEditedText);
        const QPointF scenePoint = mapToScene(event->pos());
        // Tested in the item's own coordinates, so it also holds for a turned text area.
        if (item && item->contains(item->mapFromScene(scenePoint))) {
            const int position = textPositionAt(scenePoint);
            // With Shift the start of the present selection stays and the press extends it.
            // Without Shift anchor and position are equal, which only places the cursor.
            myMarkAnchor = (event->modifiers() & Qt::ShiftModifier) ? myEditedText->selectionStart() : position;
            myEditedText->setSelection(myMarkAnchor, position);
            myMarkingText = true;
            ++myTypingSession;
            showTextEditing();
            event->accept();
            return;
        }
        // A press beside the edited text ends the editing and then goes on as a normal press, so
        // it can select another area at once.
        endTextEditing();
    }
    if (event->button() == Qt::LeftButton)
        emit pressedOutsideTextEditing();
    QRectF frame, page;
    // Asked before the items get the press. The handles reach beyond the frame, and there
    // QGraphicsView would find no item of this area and start something else.
    if (event->button() == Qt::LeftButton && resizableFrame(&frame, &page)) {
        const QPointF point = mapToScene(event->pos());
        myResizeHandle = KXAreaResizeGeometry::handleAt(frame, point, HANDLE_REACH / transform().m11());
        if (myResizeHandle != KXAreaResizeGeometry::NoHandle) {
            myResizedArea = selectedAreas().first();
            myResizePressPoint = point;
            // Frame and page are kept as they were at the press. Moving and releasing both
            // calculate from them.
            myResizeFrame = frame;
            myResizePage = page;
            event->accept();
            return;
        }
    }
    // Where the areas were when the press began: only what the mouse moved
    // from there counts as moved.
    myPressPositions.clear();
    for (auto it = myAreaItems.cbegin(); it != myAreaItems.cend(); ++it)
        myPressPositions.insert(it.key(), it.key()->pos());
    QGraphicsView::mousePressEvent(event);
    // Asked after the base class has handled the press, because only then does the selection
    // include the area just clicked.
    if (event->button() == Qt::LeftButton && !selectedAreas().filter(KXAreaTypePhoto | KXAreaTypePhotoBackground).isEmpty())
        emit photoAreaSelectedByUser();
}

void KXGraphicsPagesView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Items come topmost first.
        for (QGraphicsItem* item : myGraphics.items(mapToScene(event->pos()))) {
            // The page rectangles have no area and are skipped, so the search goes on to the next
            // item below.
            if (KXAreaAbstract* area = myAreaItems.value(item)) {
                event->accept();
                // The design's base colour is what a design element carrying it offers to edit.
                if (KXAreaAbstractList{area}.firstSVGWithCustomColor() && area->model())
                    emit area->model()->customColorConfigRequested(event->globalPos());
                else if (!area->isOfType(KXAreaTypePhoto | KXAreaTypePhotoBackground)
                         || KXFotoSettings::instance()->gotoToolBoxOnDoubleClick())
                    // A photo opens the photo editor only as the preference
                    // "Fotoeditor wird gestartet" says.
                    if (area->model())
                        emit area->model()->editContentRequested(area);
                // The topmost area ends the search even if it requests nothing, so a double click
                // never reaches an area beneath it.
                return;
            }
        }
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void KXGraphicsPagesView::mouseReleaseEvent(QMouseEvent* event)
{
    if (myTextFrame.isDrawing() && event->button() == Qt::LeftButton) {
        myTextFrame.moveTo(mapToScene(event->pos()));
        event->accept();
        createTextInDrawnFrame();
        return;
    }
    if (myMarkingText) {
        // Only the mode ends; the marked text stays selected.
        myMarkingText = false;
        event->accept();
        return;
    }
    if (myResizeHandle != KXAreaResizeGeometry::NoHandle) {
        const QPointF released = mapToScene(event->pos());
        // The modifiers at the moment of release decide the final frame, whatever was shown during
        // the drag.
        const QRectF frame = resizedFrame(released, event->modifiers());
        // The mode ends before the early return and before the change is sent, so later moves of
        // the mouse no longer resize.
        myResizeHandle = KXAreaResizeGeometry::NoHandle;
        event->accept();
        // A click on a handle resizes nothing, not even a frame that reaches
        // over the page and would be taken back onto it.
        if (!myResizedArea || frame == myResizeFrame || released == myResizePressPoint)
            return;
        // The new frame becomes one change of the product.
        const QPointF moved = frame.topLeft() - myResizeFrame.topLeft();
        // Only the shift is taken from the canvas and added to the place in the model. If the left
        // edge went from 100 to 80, an area at 1300 in the model goes to 1280.
        emit applyMovementInstructions({KXAreaMovementInstruction(
            myResizedArea, myResizedArea->rectInModel().topLeft() + moved, KXAreaMovementInstruction::TopLeft,
            frame.size())});
        // Must follow the signal, so that the check looks at the area in its new place.
        KXObjectCatcher::checkAreas({myResizedArea.data()}, KXObjectCatcher::POSITIONED);
        reportAreaAction();
        return;
    }
    // Remembered before the positions are cleared below. It tells that the press was passed on to
    // QGraphicsView, which the start of text editing at the end requires.
    const bool pressed = !myPressPositions.isEmpty();
    QGraphicsView::mouseReleaseEvent(event);
    // Areas dragged with the mouse: their new places become one change of
    // the product; the canvas only shows them until then.
    QList<KXAreaMovementInstruction> moves;
    // Every area is compared with its place at the press, so all areas dragged together go into
    // one list. Shifts of up to 0.5 units in sum are ignored: (0.3, 0.1) is no move, (0.4, 0.2) is
    // one.
    for (auto it = myAreaItems.cbegin(); it != myAreaItems.cend(); ++it) {
        KXAreaAbstract* area = it.value();
        const QPointF shown = it.key()->pos();
        const auto pressed = myPressPositions.constFind(it.key());
        if (area && pressed != myPressPositions.constEnd() && (shown - *pressed).manhattanLength() > 0.5)
            moves << KXAreaMovementInstruction(area, area->rectInModel().topLeft() + (shown - *pressed));
    }
    myPressPositions.clear();
    if (!moves.isEmpty()) {
        emit applyMovementInstructions(moves);
        // Put down near the border, an area may be caught there (a step of its own).
        KXAreaAbstractList moved;
        for (const KXAreaMovementInstruction& move : moves)
            moved << move.area();
        KXObjectCatcher::checkAreas(moved, KXObjectCatcher::POSITIONED);
        reportAreaAction();
        // A drag ends here, so that letting go of a moved text area does not start editing it.
        return;
    }
    // A click on a text area that is the one selected area starts editing it.
    const KXAreaAbstractList selected = selectedAreas();
    auto* text = selected.size() == 1 ? qobject_cast<KXAreaText*>(selected.first()) : nullptr;
    const QPointF scenePoint = mapToScene(event->pos());
    const QGraphicsItem* item = text ? myItemsOfAreas.value(text) : nullptr;
    if (pressed && event->button() == Qt::LeftButton && item && item->contains(item->mapFromScene(scenePoint)))
        beginTextEditing(text, scenePoint);
}

void KXGraphicsPagesView::reportAreaAction()
{
    if (KXModel* product = myScene ? myScene->model() : nullptr)
        emit product->fireAreaActionPerformed();
}

void KXGraphicsPagesView::contextMenuEvent(QContextMenuEvent* event)
{
    const QPointF scenePoint = mapToScene(event->pos());
    // The area under the mouse joins the selection first, as a click would.
    for (QGraphicsItem* item : myGraphics.items(scenePoint)) {
        if (myAreaItems.contains(item)) {
            // An area that is already selected keeps the others selected too, so the menu can
            // apply to all of them.
            if (!item->isSelected()) {
                myGraphics.clearSelection();
                item->setSelected(true);
            }
            break;
        }
    }
    // The product shown decides what the menu offers.
    KXModel* product = myScene ? myScene->model() : nullptr;
    if (product) {
        // The request lives on the stack and is valid only while the signal is being delivered. A
        // receiver must not keep the pointer.
        QGraphicsSceneContextMenuEvent request(QEvent::GraphicsSceneContextMenu);
        request.setWidget(viewport());
        request.setScenePos(scenePoint);
        request.setScreenPos(event->globalPos());
        request.setModifiers(event->modifiers());
        // The reasons of both event classes have the same values, which makes the cast possible.
        request.setReason(QGraphicsSceneContextMenuEvent::Reason(event->reason()));
        emit product->contextMenuRequested(&request);
    }
    event->accept();
}

void KXGraphicsPagesView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // Over a selected photo the wheel zooms the photo inside its frame;
        // elsewhere it scrolls the pages.
        const QPointF scenePoint = mapToScene(event->position().toPoint());
        KXAreaAbstract* photo = fotoAreaAt(scenePoint);
        // The photo on top at this point must itself be selected. A purely horizontal turn of the
        // wheel always scrolls.
        if (photo && selectedAreas().contains(photo) && event->angleDelta().y() != 0) {
            emit changeZoom(scenePoint, event->angleDelta().y());
            event->accept();
            return;
        }
        QGraphicsView::wheelEvent(event);
        return;
    }
    // A notch is 120; touch pads send parts of one.
    const int notches = event->angleDelta().y() / 120;
    // A delta of 240 is two notches and takes 100 per cent to 120; a delta of -120 takes it to 90.
    if (notches != 0)
        setZoomFactor(myZoom + notches * ZOOM_STEP);
    event->accept();
}

void KXGraphicsPagesView::keyPressEvent(QKeyEvent* event)
{
    // Text editing gets its keys first. Otherwise the shortcuts below would take keys meant for
    // the text.
    if (isTextKey(event)) {
        handleTextKey(event);
        event->accept();
        return;
    }
    const bool control = event->modifiers() & Qt::ControlModifier;
    // The zoom keys work only with Ctrl. Without it they leave the switch and go to the base class
    // like any unknown key.
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (!control)
            break;
        setZoomFactor(myZoom + ZOOM_STEP);
        return;
    case Qt::Key_Minus:
        if (!control)
            break;
        setZoomFactor(myZoom - ZOOM_STEP);
        return;
    case Qt::Key_0:
        if (!control)
            break;
        setZoomFactor(NORMAL_ZOOM);
        return;
    case Qt::Key_PageUp:
        emit previousPageRequested();
        return;
    case Qt::Key_PageDown:
        emit nextPageRequested();
        return;
    case Qt::Key_Delete:
        emit deleteRequested();
        return;
    default:
        break;
    }
    QGraphicsView::keyPressEvent(event);
}

void KXGraphicsPagesView::setPreviewMode()
{
    myPreviewMode = true;
    setInteractive(false);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Must come before rebuild(), which would carry the old selection over to the new items. It
    // also ends text editing through onSelectionChanged().
    selectAreas(KXAreaAbstractList());
    // The preview shows the product without the frames that help editing.
    rebuild();
}

void KXGraphicsPagesView::showMovingPosition(const QPoint& globalPosition)
{
    for (auto it = myPressPositions.cbegin(); it != myPressPositions.cend(); ++it) {
        if (const KXAreaAbstract* area = myAreaItems.value(it.key())) {
            // The model keeps the old place until the mouse is let go, so the shift of the item
            // since the press is added to it.
            const QPointF shown = area->rectInModel().topLeft() + (it.key()->pos() - it.value());
            KXAreaToolTip::showMoving(shown, globalPosition, viewport());
            return;
        }
    }
}

bool KXGraphicsPagesView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !myPreviewMode) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // All type bits are set, so the search is not limited to one kind of area. The area is
        // null where none lies under the mouse.
        KXAreaToolTip::showHover(areaAt(mapToScene(help->pos()), ~0), help->globalPos(), viewport());
        return true;
    }
    // Returning true swallows the event before the canvas handlers see it. Wheel events are not in
    // the list, so the preview can still be scrolled and zoomed.
    if (myPreviewMode) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            break;
        }
    }
    return QGraphicsView::viewportEvent(event);
}
