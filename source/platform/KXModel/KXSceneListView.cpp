/*
 * Shows a scene list model as a storyboard, laid out across or down, and lets an editable one be
 * the start and target of drags. Photos and moved scenes run through the base class into the
 * model, while design styles and book template pages are caught in dropEvent and leave as signals
 * once the drop has returned. The editable flag given at construction decides whether dragging and
 * dropping are on; init has to supply the model before there is anything to show.
 */
#include "KXSceneListView.h"

#include "KXBookTemplateListModel.h"
#include "KXDeferredDrop.h"
#include "KXDesignStyleList.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QDropEvent>
#include <QPalette>
#include <QPointer>

KXSceneListView::KXSceneListView(bool editable, const QString& name, QWidget* parent)
    : QListView(parent), myEditable(editable)
{
    setObjectName(name);
    enableDragAndDrop();
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(120, 48));
    // White pages stand out on a grey ground.
    QPalette ground = palette();
    ground.setColor(QPalette::Base, QColor(0xe4, 0xe4, 0xe4));
    setPalette(ground);
}

void KXSceneListView::enableDragAndDrop()
{
    // Double pages are dragged onto others to move them; photos dropped on
    // a double page go onto it.
    setDragEnabled(myEditable);
    setAcceptDrops(myEditable);
    viewport()->setAcceptDrops(myEditable);
    setDropIndicatorShown(myEditable);
    setDragDropMode(myEditable ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
}

void KXSceneListView::init(const KXStoryBoardData& data)
{
    setModel(data.model);
    // Has to follow setModel, which gives the view a fresh selection model of its own; Qt also
    // refuses one made for another model.
    if (data.selectionModel)
        setSelectionModel(data.selectionModel);
    // The current double page stays in view when the editor moves on.
    if (data.selectionModel)
        connect(data.selectionModel, &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& current) { scrollTo(current); });
}

void KXSceneListView::configureHorizontal()
{
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setViewMode(QListView::IconMode);
    // A static movement switches dragging off: the storyboard drags itself.
    setMovement(QListView::Static);
    enableDragAndDrop();
    setGridSize(QSize(130, 80));
    // Replaces whatever size setIconZoom chose, so a zoom has to be applied after this method.
    setIconSize(QSize(120, 48));
    setFixedHeight(100);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notifyItemSizeHint();
}

void KXSceneListView::ensureCurrentItemVisible()
{
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}

void KXSceneListView::scrollToEnd()
{
    // To the last double page, not the bottom: the storyboard under the
    // canvas runs across, where scrolling to the bottom moves nothing.
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    if (rows > 0)
        scrollTo(model()->index(rows - 1, modelColumn(), rootIndex()));
}

void KXSceneListView::configureVertical()
{
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    // As in configureHorizontal, this has to stay behind setViewMode and setMovement, which change
    // the drag settings.
    enableDragAndDrop();
    setGridSize(QSize(110, 76));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    notifyItemSizeHint();
}

void KXSceneListView::setIconZoom(int percent)
{
    myIconZoom = percent;
    // Multiplied before dividing: 150 percent gives 15000 by 7500, then 150 by 75.
    setIconSize(QSize(100, 50) * percent / 100);
    notifyItemSizeHint();
}

void KXSceneListView::onIconZoomChange(int percent)
{
    if (percent == myIconZoom)
        return;
    setIconZoom(percent);
    doItemsLayout();
}

void KXSceneListView::onStoryBoardViewChange()
{
    doItemsLayout();
    ensureCurrentItemVisible();
}

void KXSceneListView::onBookTemplatesOrStylesTabActive(bool theIsBookTemplatesTabActive)
{
    // Just kept for bookTemplatesTabActive(); dropDesign goes by the format of the data instead.
    myBookTemplatesTabActive = theIsBookTemplatesTabActive;
}

void KXSceneListView::onAssistantRunning(bool running)
{
    myAssistantRunning = running;
    if (!myEditable)
        return;
    // Without dragging, no scene can be picked up here; accepting drops is not touched, so photos
    // and designs can still land.
    setDragEnabled(!running);
    setDropIndicatorShown(!running);
}

void KXSceneListView::notifyItemSizeHint()
{
    // A view configured neither across nor down has no grid, and the grid size is then invalid, so
    // the icon size stands in.
    const QSize grid = gridSize();
    emit itemSizeHintNotified(grid.isValid() ? grid : iconSize());
}

void KXSceneListView::dropEvent(QDropEvent* event)
{
    if (!myEditable || !KXSceneListModel::carriesDesign(event->mimeData())) {
        QListView::dropEvent(event);
        return;
    }
    // The base class is not called for designs, so the end of the drag is tidied up here:
    // otherwise the view could stay in its dragging state with the drop indicator still drawn.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    if (dropDesign(event->mimeData(), indexAt(event->pos())))
        event->acceptProposedAction();
    else
        event->ignore();
}

bool KXSceneListView::dropDesign(const QMimeData* data, const QModelIndex& index)
{
    auto* scenes = qobject_cast<KXSceneListModel*>(model());
    KXScene* target = scenes && index.isValid() ? scenes->sceneAt(scenes->row2sceneIndex(index.row())) : nullptr;
    if (!target)
        return false;
    const KXSpotColor spotColor = KXSpotColor::readFrom(data);
    // The signal goes out later, when the scene may have been deleted; the pointer is then null
    // and nothing is sent.
    QPointer<KXScene> scene = target;
    // Applied once the drop returned: the pane the style came from waits for it.
    if (KXDesignStyleList::containsStyle(data)) {
        const KXDesignStyle style = KXDesignStyleList::firstStyleIn(data);
        // Found out now, while the target is sure to exist; one cover page is enough.
        bool onCover = false;
        for (const KXPage* page : target->pages())
            onCover = onCover || page->isType(KXModel::COVER_PAGE_TYPES);
        KXDeferredDrop::post(this, [this, style, onCover, spotColor] { emit designStyleDropped(style, onCover, spotColor); });
        return true;
    }
    KXDesignStyle bookTemplate;
    int doublePageIndex = -1;
    int alternativeIndex = 0;
    if (!KXBookTemplateListModel::readMimeData(data, bookTemplate, doublePageIndex, alternativeIndex))
        return false;
    KXDeferredDrop::post(this, [this, bookTemplate, doublePageIndex, scene, spotColor, alternativeIndex] {
        if (scene)
            emit bookTemplatePageDropped(bookTemplate, doublePageIndex, scene, spotColor, alternativeIndex);
    });
    return true;
}
