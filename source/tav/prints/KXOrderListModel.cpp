/*
 * Connects the cart, KXOrderGroup, to the Qt views as a list of one article class's positions.
 * Reads go through orderItems and orderableContent, and rows are used as indexes into both lists,
 * so the code relies on them having the same order. Adding and removing announce inserted rows or
 * a reset around the cart calls; the other bulk changes share changeEach, which silences the
 * single reports and repaints once at the end. Changes made elsewhere arrive through two signals,
 * the cart's orderItemChanged and the photo listener's, both ending in dataChanged.
 */
#include "KXOrderListModel.h"

#include "KXFotoAccess.h"
#include "KXFotoChangeDispatcher.h"
#include "KXFotoChecker.h"
#include "KXFotoEditPool.h"
#include "KXFotoEditorConfig.h"
#include "KXFotoEditorInterface.h"
#include "KXFotoModeController.h"
#include "KXFotoStatusRegistry.h"
#include "KXItemFoto.h"
#include "KXMainWindowHandle.h"
#include "KXNewPrintSettings.h"
#include "KXOrderDisplayController.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderSignalHub.h"
#include "KXProgressDialogController.h"
#include "KXQualityTypeManager.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QUrl>

namespace {
// Priorities and caching options of the photo cache for grid icons.
constexpr int ICON_PRIORITY = 2;
constexpr int ICON_CACHING = 13;
constexpr int CACHE_HINT_ASK_AGAIN = 4;
// The photo editor edits photo prints.
constexpr int EDITOR_CONFIG_PRINTS = 3;
}

KXOrderListModel::KXOrderListModel(QObject* parent) : QAbstractListModel(parent)
{
    connect(&myFotoChangeListener, &KXFotoChangeListener::noticeNewAvailableBitmap, this,
            &KXOrderListModel::imageDataChanged);
}

void KXOrderListModel::setArticleClass(const KXArticleClass& articleClass)
{
    // rowCount depends on the class, so the switch has to happen inside the reset.
    beginResetModel();
    // Without this, going from one class straight to another would leave two connections, and each
    // cart report would repaint its row twice. Class 0 holds no connection.
    if (myArticleClass != KXArticleClass(0))
        disconnect(myCartConnection);
    myArticleClass = articleClass;
    if (myArticleClass != KXArticleClass(0))
        myCartConnection = connect(KXOrderGroup::instance(), &KXOrderGroup::orderItemChanged, this,
                                   &KXOrderListModel::orderItemChanged);
    endResetModel();
}

KXOrderItemList KXOrderListModel::orderItems() const
{
    if (myArticleClass == KXArticleClass(0))
        return KXOrderItemList();
    return KXOrderGroup::instance()->orderItemsForArticleClass(myArticleClass);
}

QList<KXOrderableItem*> KXOrderListModel::orderableContent() const
{
    if (myArticleClass == KXArticleClass(0))
        return QList<KXOrderableItem*>();
    return KXOrderGroup::instance()->orderableContent(myArticleClass);
}

KXOrderItem* KXOrderListModel::orderItem(const QModelIndex& index) const
{
    return orderItems().value(index.row(), nullptr);
}

KXOrderItemList KXOrderListModel::orderItems(const QList<QModelIndex>& indexes) const
{
    const KXOrderItemList all = orderItems();
    KXOrderItemList result;
    for (const QModelIndex& index : indexes) {
        if (index.row() >= 0 && index.row() < all.size())
            result << all.at(index.row());
    }
    return result;
}

KXOrderItemList KXOrderListModel::orderItems(const KXFoto& foto) const
{
    KXOrderItemList result;
    // A photo can be in more than one position, so the search goes on after a hit.
    for (KXOrderItem* position : orderItems()) {
        auto* print = qobject_cast<KXItemFoto*>(position->orderedItem());
        if (print && print->foto() == foto)
            result << position;
    }
    return result;
}

KXFoto KXOrderListModel::fotoAt(int row) const
{
    auto* print = qobject_cast<KXItemFoto*>(orderableContent().value(row, nullptr));
    return print ? print->foto() : KXFoto();
}

KXFotoList KXOrderListModel::fotos() const
{
    KXFotoList result;
    // Items that are no photo print leave no gap, so a place in this list is not a row: for print,
    // other, print the second photo stands at 1 but belongs to row 2.
    for (KXOrderableItem* item : orderableContent()) {
        if (auto* print = qobject_cast<KXItemFoto*>(item))
            result << print->foto();
    }
    return result;
}

bool KXOrderListModel::contains(const KXFoto& foto) const
{
    return fotos().contains(foto);
}

bool KXOrderListModel::containsAnyOf(const KXFotoList& list) const
{
    // Taken once, as contains() would build the whole list again for each photo.
    const KXFotoList own = fotos();
    for (const KXFoto& foto : list) {
        if (own.contains(foto))
            return true;
    }
    return false;
}

QItemSelection KXOrderListModel::allItemsStartingAt(int row) const
{
    // With 5 rows, row 3 selects rows 3 and 4. An empty model gives last = -1, so row 0 already
    // falls out.
    const int last = rowCount() - 1;
    if (row < 0 || row > last)
        return QItemSelection();
    return QItemSelection(index(row), index(last));
}

void KXOrderListModel::addItems(const KXFotoList& fotos)
{
    if (myArticleClass == KXArticleClass(0) || fotos.isEmpty() || !mySettings)
        return;
    const KXArticle article = mySettings->currentArticle();
    if (!article.isValid())
        return;
    const KXCropType cropType = mySettings->currentCropping();

    KXFotoList accepted = fotos;
    QWidget* mainWindow = KXMainWindowHandle::mainWindow();
    // The check with its progress dialog runs while the main window is the active one; otherwise
    // the photos go in as given.
    if (mainWindow && QApplication::activeWindow() == mainWindow) {
        KXProgressDialogController progress;
        progress.openProgress(tr("Fotos untersuchen und hinzufügen"), fotos.size(), mainWindow);
        accepted = KXFotoChecker::checkVariousThingsAbout(
            fotos, KXFotoModeController::instance()->currentSafeContainer(), &progress);
        progress.closeProgress();
    }
    // With no photo left the range announced below would end before it starts, which
    // beginInsertRows does not allow.
    if (accepted.isEmpty())
        return;

    const int first = rowCount();
    KXOrderDisplayController* display = KXOrderDisplayController::instance();
    // Kept so that updates which a caller had already switched off stay off afterwards.
    const bool displayUpdates = display->updatesEnabled();
    display->setUpdatesEnabled(false);
    // The new rows are announced at the end: with 3 rows and 2 photos, rows 3 and 4. The cart
    // therefore has to append them.
    beginInsertRows(QModelIndex(), first, first + accepted.size() - 1);
    myAddingItems = true;
    const bool optimizeAllowed = mySettings->currentABOState();
    for (const KXFoto& foto : accepted) {
        auto* print = new KXItemFoto(foto);
        KXOrderItem* position = KXOrderGroup::instance()->addItem(print, article, 1);
        if (!position) {
            // A refused print has no owner and is deleted here; an accepted one becomes a child of
            // its position and goes away with it.
            delete print;
            continue;
        }
        print->setParent(position);
        myFotoChangeListener.addFoto(foto);
        position->setCropping(cropType);
        // Both are needed: the settings must allow it and the photo's own status must prefer it.
        position->setEnableOptimization(optimizeAllowed &&
                                        KXFotoStatusRegistry::instance()->preferUseABK(foto).toBool());
    }
    myAddingItems = false;
    endInsertRows();
    // A print the cart refused leaves the announced rows short: the views
    // must not keep rows that have no position.
    if (rowCount() != first + accepted.size()) {
        // For 3 rows and 2 announced, one refusal gives 4 rows where the views expect 5. The reset
        // makes them read the rows again and also drops their selection.
        beginResetModel();
        endResetModel();
    }
    reportFotoUsage(accepted, false);
    display->setUpdatesEnabled(displayUpdates);
}

void KXOrderListModel::removeOrderItems(const KXOrderItemList& positions)
{
    // The positions may lie anywhere in the list, so one reset covers them all in place of a
    // removal per range. Null entries are skipped.
    beginResetModel();
    KXFotoList removed;
    for (KXOrderItem* position : positions) {
        if (!position)
            continue;
        KXOrderGroup::instance()->remove(position);
        if (KXOrderableItem* item = position->orderedItem()) {
            const KXFotoList fotos = item->fotos();
            for (const KXFoto& foto : fotos)
                myFotoChangeListener.removeFoto(foto);
            removed << fotos;
        }
    }
    endResetModel();
    // Sent after the reset is over, so that a receiver asking the model finds finished rows.
    reportFotoUsage(removed, false);
}

void KXOrderListModel::changeEach(const KXOrderItemList& positions, const std::function<void(KXOrderItem*)>& change)
{
    if (myArticleClass == KXArticleClass(0))
        return;
    KXOrderDisplayController* display = KXOrderDisplayController::instance();
    const bool displayUpdates = display->updatesEnabled();
    display->setUpdatesEnabled(false);
    {
        // Each position reports its change through the hub; the cart shall
        // report the whole change once, so the cart file is saved once.
        const QSignalBlocker quietHub(KXOrderSignalHub::instance());
        for (KXOrderItem* position : positions) {
            if (position)
                change(position);
        }
    }
    display->setUpdatesEnabled(displayUpdates);
    // The hub speaks again by now: the inner braces end the blocker before the page is rebuilt.
    display->updateContent();
    if (!positions.isEmpty())
        emit KXOrderGroup::instance()->orderContentChanged();
    // The hub was silent during the loop, so the rows are marked here and not left to
    // orderItemChanged.
    markChangedItems(positions);
}

void KXOrderListModel::updateAmounts(const KXOrderItemList& positions, int amount)
{
    // Taken as given: the amount edit only reports amounts it allows.
    changeEach(positions, [amount](KXOrderItem* position) { position->setAmount(unsigned(amount)); });
}

void KXOrderListModel::updateAmountsRelative(const KXOrderItemList& positions, int difference)
{
    changeEach(positions, [difference](KXOrderItem* position) {
        // Signed 64-bit arithmetic keeps 5 - 10 at -5, which is held at 1. Unsigned, it would wrap
        // to a huge number and end at the maximum.
        const qint64 amount = qint64(position->amount()) + difference;
        position->setAmount(unsigned(qBound<qint64>(MIN_AMOUNT, amount, MAX_AMOUNT)));
    });
}

void KXOrderListModel::updateCropping(const KXOrderItemList& positions, const KXCropType& cropType)
{
    changeEach(positions, [cropType](KXOrderItem* position) { position->setCropping(cropType); });
}

void KXOrderListModel::changeABOState(const KXOrderItemList& positions, bool on)
{
    changeEach(positions, [on](KXOrderItem* position) { position->setEnableOptimization(on); });
}

void KXOrderListModel::changeProducts(const KXOrderItemList& positions, const KXArticle& article)
{
    changeEach(positions, [article](KXOrderItem* position) { position->setArticle(article); });
}

void KXOrderListModel::markChangedItems(const KXOrderItemList& positions)
{
    if (myArticleClass == KXArticleClass(0) || positions.isEmpty())
        return;
    const KXOrderItemList all = orderItems();
    // One position repaints its own row, and one not in this list repaints nothing. For several, a
    // single signal over all rows saves looking up each.
    if (positions.size() == 1) {
        const int row = all.indexOf(positions.first());
        if (row >= 0)
            emitRowChanged(row);
        return;
    }
    if (!all.isEmpty())
        emit dataChanged(index(0), index(all.size() - 1));
}

void KXOrderListModel::reportFotoUsage(const KXFotoList& fotos, bool flag)
{
    KXFotoChangeDispatcher* dispatcher = KXFotoChangeDispatcher::instance();
    for (const KXFoto& foto : fotos)
        dispatcher->dispatchFotoUsageChanged(foto, flag);
}

void KXOrderListModel::edit(const QModelIndex& index)
{
    QList<KXFotoEditPoolItem> items;
    const int rows = rowCount();
    // Every row goes in, even with an empty photo, so that index.row() still points at the right
    // pool item.
    for (int row = 0; row < rows; ++row)
        items << KXFotoEditPoolItem(fotoAt(row), QUrl(QStringLiteral("%1:%2").arg(sourceLocationScheme()).arg(row)));
    const KXFotoEditPool pool = KXFotoEditPool::createForEditor(items, index.row());
    KXFotoEditorInterface::instance()->gotoEditor(pool, KXFotoEditorConfig(EDITOR_CONFIG_PRINTS));
}

QImage KXOrderListModel::icon(KXOrderItem* position) const
{
    auto* print = position ? qobject_cast<KXItemFoto*>(position->orderedItem()) : nullptr;
    if (!print || !mySettings)
        return QImage();
    // The photo cache fits the photo into the square icon, keeping its proportions.
    const QSize size = mySettings->iconSize();
    int cacheHint = 0;
    QImage image = KXFotoAccess::drawable(print->foto(), size, ICON_PRIORITY, ICON_CACHING, &cacheHint).image();
    // The second call replaces an image that came with this hint. A null image is returned as it
    // is; imageDataChanged repaints the row once the listener reports the photo.
    if (!image.isNull() && cacheHint == CACHE_HINT_ASK_AGAIN)
        image = KXFotoAccess::drawable(print->foto(), size, 0, 0, nullptr).image();
    return image;
}

int KXOrderListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || myArticleClass == KXArticleClass(0))
        return 0;
    return orderItems().size();
}

QVariant KXOrderListModel::data(const QModelIndex& index, int role) const
{
    if (myArticleClass == KXArticleClass(0))
        return QVariant();
    KXOrderItem* position = orderItem(index);
    if (!position)
        return QVariant();
    switch (role) {
    case Qt::DecorationRole:
        return icon(position);
    case Qt::ToolTipRole:
        return KXQualityTypeManager::tooltip(position->absoluteQuality());
    case AmountRole:
        return position->amount();
    case ArticleNameRole:
        return position->article().name();
    case OrderItemRole:
        return QVariant::fromValue(position);
    default:
        return QVariant();
    }
}

Qt::ItemFlags KXOrderListModel::flags(const QModelIndex& index) const
{
    if (index.row() >= 0 && index.column() >= 0 && index.model() == this)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return QAbstractListModel::flags(index);
}

void KXOrderListModel::imageDataChanged(const KXFoto& theFoto, const QSize& theSize)
{
    Q_UNUSED(theSize)
    const QList<KXOrderableItem*> items = orderableContent();
    // No early exit: each row showing the photo is repainted.
    for (int row = 0; row < items.size(); ++row) {
        auto* print = qobject_cast<KXItemFoto*>(items.at(row));
        if (print && print->foto() == theFoto)
            emitRowChanged(row);
    }
}

void KXOrderListModel::replaceFoto(int theIndex, const KXFoto& theNewFoto)
{
    const QList<KXOrderableItem*> items = orderableContent();
    if (theIndex < 0 || theIndex >= items.size())
        return;
    auto* print = qobject_cast<KXItemFoto*>(items.at(theIndex));
    if (!print)
        return;
    // Must come before setFoto, after which the print no longer names the old photo.
    myFotoChangeListener.removeFoto(print->foto());
    myFotoChangeListener.addFoto(theNewFoto);
    print->setFoto(theNewFoto);
    emitRowChanged(theIndex);
}

void KXOrderListModel::orderItemChanged(KXOrderItem* item)
{
    if (myAddingItems || !item || item->articleClass() != myArticleClass)
        return;
    markChangedItems(KXOrderItemList{item});
}

void KXOrderListModel::emitRowChanged(int row)
{
    // Without a role list the signal covers all roles, so the icon is fetched again too.
    emit dataChanged(index(row), index(row));
}
