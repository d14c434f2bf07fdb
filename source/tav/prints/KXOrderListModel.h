#pragma once

#include "KXArticle.h"
#include "KXCropType.h"
#include "KXFoto.h"
#include "KXFotoChangeListener.h"
#include "KXOrderItem.h"
#include "KXOrderItemList.h"

#include <QAbstractListModel>
#include <QImage>
#include <QItemSelection>
#include <QMetaObject>

#include <functional>

class KXNewPrintSettings;
class KXOrderableItem;

// The photo prints grid's rows: the cart positions of one article class,
// asked from the cart on every access and never stored here. Adding a
// photo puts a photo print into the cart, removing a row removes its
// position, and every change is a change of the positions, after which
// the model tells the views which rows to repaint.
class KXOrderListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int AmountRole = Qt::UserRole;
    static constexpr int ArticleNameRole = Qt::UserRole + 1;
    static constexpr int OrderItemRole = Qt::UserRole + 2;
    // The amounts a relative change keeps a position within.
    static constexpr int MIN_AMOUNT = 1;
    static constexpr int MAX_AMOUNT = int(KXOrderItem::MAX_AMOUNT);

    explicit KXOrderListModel(QObject* parent = nullptr);

    // Resets the model; class 0 shows no rows.
    void setArticleClass(const KXArticleClass& articleClass);
    KXArticleClass articleClass() const { return myArticleClass; }
    // Where new prints take their article, crop type and optimisation and
    // icons their size; not owned. Without it no photo is added.
    void setNewPrintSettings(const KXNewPrintSettings* settings) { mySettings = settings; }

    KXOrderItemList orderItems() const;
    QList<KXOrderableItem*> orderableContent() const;
    // Null for a row out of range.
    KXOrderItem* orderItem(const QModelIndex& index) const;
    // The positions of the rows in list order; rows out of range skipped,
    // duplicates kept.
    KXOrderItemList orderItems(const QList<QModelIndex>& indexes) const;
    KXOrderItemList orderItems(const KXFoto& foto) const;
    // An empty photo for a row whose item is no photo print.
    KXFoto fotoAt(int row) const;
    KXFotoList fotos() const;
    bool contains(const KXFoto& foto) const;
    bool containsAnyOf(const KXFotoList& list) const;
    QItemSelection allItemsStartingAt(int row) const;

    void addItems(const KXFotoList& fotos);
    void removeOrderItems(const KXOrderItemList& positions);
    // Bulk changes: the cart page is rebuilt once and the cart reports one
    // change, however many positions change.
    void updateAmounts(const KXOrderItemList& positions, int amount);
    void updateAmountsRelative(const KXOrderItemList& positions, int difference);
    void updateCropping(const KXOrderItemList& positions, const KXCropType& cropType);
    void changeABOState(const KXOrderItemList& positions, bool on);
    void changeProducts(const KXOrderItemList& positions, const KXArticle& article);
    void markChangedItems(const KXOrderItemList& positions);
    void reportFotoUsage(const KXFotoList& fotos, bool flag);
    // Opens the photo editor on all rows' photos, starting at the index's row.
    void edit(const QModelIndex& index);
    QImage icon(KXOrderItem* position) const;

    // Where the photo editor's items of this model come from: "fotoorder:<row>".
    static QString sourceLocationScheme() { return QStringLiteral("fotoorder"); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
    void imageDataChanged(const KXFoto& theFoto, const QSize& theSize);
    void replaceFoto(int theIndex, const KXFoto& theNewFoto);
    void orderItemChanged(KXOrderItem* item);

private:
    void changeEach(const KXOrderItemList& positions, const std::function<void(KXOrderItem*)>& change);
    void emitRowChanged(int row);

    KXArticleClass myArticleClass;
    KXFotoChangeListener myFotoChangeListener;
    const KXNewPrintSettings* mySettings = nullptr;
    QMetaObject::Connection myCartConnection;
    // While the model puts prints into the cart itself, the cart's reports
    // of the new positions are not rows to repaint yet.
    bool myAddingItems = false;
};
