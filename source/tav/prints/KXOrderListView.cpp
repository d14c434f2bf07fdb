/*
 * Lays the photo prints out as a grid with a fixed number of columns and turns mouse and drop
 * events into calls on the model and the delegate. Entering or moving over a cell opens its
 * persistent editor and fades the others out; handleEditorAnimationFinished is where an editor is
 * closed for good, after its fade. A double click arms a flag, and the release that follows opens
 * the photo editor. Drops are filtered and passed on as the signal fotosDropped, so the view
 * itself adds nothing to the model.
 */
#include "KXOrderListView.h"

#include "KXActionRegistry.h"
#include "KXAppearanceConfig.h"
#include "KXDeferredDrop.h"
#include "KXFotoModeController.h"
#include "KXGUIWidgetsConfig.h"
#include "KXOrderListModel.h"
#include "KXPlaceHolderWidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>

namespace {
// The action of the grid whose shortcut works while the grid has the focus.
constexpr int GRID_SHORTCUT_ACTION = 28;
// The skin's colour of the drop hint's text.
constexpr qint64 HINT_TEXT_COLOR_ROLE = 0x4000000;
// A double click opens the photo editor only while the mouse stays put.
constexpr int DOUBLE_CLICK_MOVE_TOLERANCE = 2;
constexpr int DOUBLE_CLICK_RELEASE_TOLERANCE = 5;
}

KXOrderListView::KXOrderListView(QWidget* parent)
    : KXListView(parent), myDelegate(new KXOrderItemDelegate(this)), myPlaceHolder(nullptr)
{
    setViewMode(QListView::IconMode);
    // A bar that came and went would change the viewport's width, from which adjustIconSize works
    // out the icons.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSpacing(5);
    setResizeMode(QListView::Adjust);
    setDropIndicatorShown(true);
    setAcceptDrops(true);
    setItemDelegate(myDelegate);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Needed for entered and for moves with no button pressed, which open the editors.
    setMouseTracking(true);
    setUniformItemSizes(true);
    // Icon mode would let the rows be moved; they are cart positions.
    setMovement(QListView::Static);
    // This and the viewport setting below have to follow setMovement: static movement switches the
    // viewport's drops off.
    setDragDropMode(QAbstractItemView::DropOnly);
    // Drops reach a scroll area through its viewport.
    viewport()->setAcceptDrops(true);

    connect(this, &QAbstractItemView::entered, this, &KXOrderListView::itemEntered);

    if (QAction* action = KXActionRegistry::instance()->action(GRID_SHORTCUT_ACTION))
        addAction(action);

    myPlaceHolder = new KXPlaceHolderWidget(this);
    setPlaceHolderWidget(myPlaceHolder);
    myPlaceHolder->hide();
    // Drops on the hint must reach the grid.
    myPlaceHolder->setAttribute(Qt::WA_NoSystemBackground);
    myPlaceHolder->setAttribute(Qt::WA_TranslucentBackground);
    myPlaceHolder->setAttribute(Qt::WA_TransparentForMouseEvents);
}

KXOrderListModel* KXOrderListView::orderListModel() const
{
    return qobject_cast<KXOrderListModel*>(model());
}

QModelIndexList KXOrderListView::selectedIndexes() const
{
    return selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
}

KXOrderItemList KXOrderListView::selectedOrderItems() const
{
    KXOrderListModel* listModel = orderListModel();
    return listModel ? listModel->orderItems(selectedIndexes()) : KXOrderItemList();
}

void KXOrderListView::removeSelectedOrderItems()
{
    // The selection is read into a list first, as the model's reset clears it.
    if (KXOrderListModel* listModel = orderListModel())
        listModel->removeOrderItems(selectedOrderItems());
}

void KXOrderListView::editItem(const QModelIndex& index)
{
    if (KXOrderListModel* listModel = orderListModel())
        listModel->edit(index);
}

void KXOrderListView::setShowFilenames(bool on)
{
    myDelegate->setShowFilenames(on);
    viewport()->update();
    setFocus(Qt::OtherFocusReason);
}

void KXOrderListView::setColumnCount(int count)
{
    // adjustIconSize divides by the count.
    if (count < 1)
        return;
    myColumnCount = count;
    adjustIconSize();
}

void KXOrderListView::adjustIconSize()
{
    // With 4 columns, spacing 5 and a viewport 800 wide: (800 - 25 - 3) / 4 = 193. Rounding down
    // leaves the columns room to fit.
    const int side = (viewport()->width() - (myColumnCount + 1) * spacing() - 3) / myColumnCount;
    setIconSize(QSize(side, side));
    // The view lays its items out again on this signal.
    emit myDelegate->sizeHintChanged(QModelIndex());
}

bool KXOrderListView::couldDecodeEvent(QDropEvent* event) const
{
    return event && KXFotoList::containsFotos(event->mimeData());
}

void KXOrderListView::handleEditorAnimationFinished(const QPersistentModelIndex& index)
{
    closePersistentEditor(index);
}

void KXOrderListView::itemEntered(const QModelIndex& index)
{
    if (isDragSelecting())
        return;
    myDelegate->closeAllEditorsAnimatedExcept(index);
    openEditorAnimated(index);
}

void KXOrderListView::openEditorAnimated(QPersistentModelIndex index)
{
    if (isDragSelecting())
        return;
    // The editor widget must exist before the delegate can fade it in; it is created at opacity 0,
    // so it does not flash up.
    openPersistentEditor(index);
    myDelegate->openEditorAnimated(index);
}

void KXOrderListView::closeEditorAnimated(QPersistentModelIndex index)
{
    if (isDragSelecting())
        return;
    myDelegate->closeEditorAnimated(index);
}

void KXOrderListView::mouseMoveEvent(QMouseEvent* event)
{
    // Shared by all grids: the last place a move was seen.
    static QPoint lastMovePosition;
    const QPoint position = event->localPos().toPoint();
    // From (10, 10) to (11, 11) is a length of 2 and keeps the double click; (12, 11) gives 3 and
    // cancels it.
    if ((position - lastMovePosition).manhattanLength() > DOUBLE_CLICK_MOVE_TOLERANCE)
        myDoubleClickPending = false;
    lastMovePosition = position;
    KXListView::mouseMoveEvent(event);
    if (isDragSelecting())
        return;
    const QModelIndex index = indexAt(position);
    QWidget* openEditor = myDelegate->closeAllEditorsAnimatedExcept(index);
    // Opens an editor for a mouse that moves on inside a cell, where entered is not sent again,
    // for example after a drag selection.
    if (index.isValid() && !openEditor)
        openEditorAnimated(index);
}

void KXOrderListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class does not see it: no other double-click action.
    myDoubleClickPending = true;
    myDoubleClickPosition = event->localPos().toPoint();
}

void KXOrderListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (myDoubleClickPending) {
        myDoubleClickPending = false;
        const QPoint position = event->localPos().toPoint();
        // Measured from the double click, so slow drift that each single move lets pass still
        // counts: from (100, 50), a release at (103, 52) opens the editor and one at (104, 52)
        // does not.
        if ((position - myDoubleClickPosition).manhattanLength() <= DOUBLE_CLICK_RELEASE_TOLERANCE) {
            const QModelIndex index = indexAt(position);
            if (index.isValid())
                editItem(index);
        }
    }
    KXListView::mouseReleaseEvent(event);
}

void KXOrderListView::resizeEvent(QResizeEvent* event)
{
    KXListView::resizeEvent(event);
    // A wider grid gets bigger icons and keeps its column count.
    adjustIconSize();
}

KXFotoList KXOrderListView::droppedFotos(const QMimeData* data) const
{
    if (!KXFotoList::containsFotos(data))
        return KXFotoList();
    KXFotoList fotos(data, KXFotoModeController::instance()->currentSafeContainer());
    fotos.removeLocrMapPreviews();
    return fotos;
}

void KXOrderListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (selectionModel())
        selectionModel()->clear();
    // The full list is built on entry, as its filter can leave nothing; dragMoveEvent comes often
    // and just asks whether the data holds photos.
    if (!droppedFotos(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void KXOrderListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (couldDecodeEvent(event))
        event->acceptProposedAction();
}

void KXOrderListView::dropEvent(QDropEvent* event)
{
    const KXFotoList fotos = droppedFotos(event->mimeData());
    if (fotos.isEmpty())
        return;
    event->acceptProposedAction();
    // The lambda carries its own copy of the list, since fotos ends with this method.
    KXDeferredDrop::post(this, [this, fotos] { emit fotosDropped(fotos); });
}

bool KXOrderListView::paintPlaceholder() const
{
    if (model() && model()->rowCount() > 0)
        return false;
    updatePlaceHolderContent();
    return true;
}

void KXOrderListView::updatePlaceHolderContent() const
{
    const QString color = KXAppearanceConfig::instance()->color(HINT_TEXT_COLOR_ROLE).name();
    const QString text = tr("Fotos oder ganze Ordner<br>hierher ziehen",
                            "Bitte bei der Übersetzung die HTML-Zeilenumbrüche (die <br> ) beachten! Nicht löschen!");
    // The two-argument arg() fills both places in one pass, so a percent sign in the translated
    // text is left alone.
    myPlaceHolder->updateMainLabelText(QStringLiteral("<p style=\"color: %1\">%2</p>").arg(color, text));
    myPlaceHolder->updateSubLabelText(QString());
    myPlaceHolder->setImage(KXGUIWidgetsConfig::loadPixmapById(QStringLiteral("dragndrop_fotos_here"), 'a'));
    myPlaceHolder->setEdgeColor(corporateColor());
    myPlaceHolder->update();
}
