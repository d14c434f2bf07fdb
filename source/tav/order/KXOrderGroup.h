#pragma once

#include "KXArticleClass.h"
#include "KXFoto.h"
#include "KXSingleton.h"

#include <QList>
#include <QObject>

class KXOrderItem;

// The shopping cart: its positions across all orders.
class KXOrderGroup : public QObject, public KXSingleton<KXOrderGroup>
{
    Q_OBJECT
    friend class KXSingleton<KXOrderGroup>;

public:
    // Takes the item into the cart, which owns it from now on.
    void addItem(KXOrderItem* item);
    void removeItem(KXOrderItem* item);
    void clear();
    bool isEmpty() const { return myItems.isEmpty(); }
    QList<KXOrderItem*> items() const { return myItems; }
    // Positions whose article has a class within the mask.
    QList<KXOrderItem*> orderItemsForArticleClass(const KXArticleClass& mask) const;
    bool anyOrderContainsArticleClass(const KXArticleClass& articleClass) const;
    // Standard prints (0x8000) and premium prints (0x10000) cannot be
    // ordered together: these move all prints of one kind to the other.
    void upgradeStandardFotosToPremiumFotos();
    void downgradePremiumFotosToStandardFotos();
    // The photos of all positions whose article has a class within the mask, in cart order.
    KXFotoList fotos(const KXArticleClass& mask) const;

signals:
    void orderItemChanged(KXOrderItem* item);

private:
    KXOrderGroup() = default;
    void changeArticleClass(qint64 from, qint64 to);
    QList<KXOrderItem*> myItems;
};
