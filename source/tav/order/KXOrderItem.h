#pragma once

#include "KXArticle.h"
#include "KXCropType.h"
#include "KXImageCacheSizeDescription.h"
#include "KXArticleList.h"
#include "KXOrderStatistic.h"

#include <QDateTime>
#include <QDomElement>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPixmap>
#include <QStringList>

class KXAPMStatus;
class KXModel;
class KXOCRBill;
class KXOrderableItem;
class KXProjectIdentifier;

// A position of the cart: one orderable item with an article, an amount, a
// crop type, the optimisation flag, an id unique in the process and the
// time it was added. The position never owns its item. Every effective
// change is announced by changed(this), which the order holding the
// position relays to the cart.
class KXOrderItem : public QObject
{
    Q_OBJECT

public:
    // The most copies of one position the program lets the user order: the
    // photo prints' relative changes, amount fields and row editor and the
    // cart page's amount box stop here, and a cart file may hold up to it.
    // An amount of 0 orders nothing (a restored position without one).
    static constexpr unsigned MAX_AMOUNT = 1000;

    KXOrderItem(KXOrderableItem* item, const KXArticle& article, unsigned amount);

    // A reference: the cart walks every position's article, and a copy of
    // one is dozens of lists and strings.
    const KXArticle& article() const { return myArticle; }
    KXOrderableItem* orderedItem() const { return myItem; }
    unsigned amount() const { return myAmount; }
    KXCropType cropping() const { return myCropType; }
    bool optimizationEnabled() const { return myOptimization; }
    int ID() const { return myId; }
    QDateTime addedToShopCartDateTime() const { return myAddedDateTime; }

    void setOrderableItem(KXOrderableItem* item);
    // Chooses the article for the item: a project keeps its preferred one,
    // else the given one when accepted, else the item's default.
    void updateProduct(const KXArticle& article);
    // Restored ids: negative ones are ignored.
    void setID(int id);
    void setAddedToShopCartDateTime(const QDateTime& dateTime) { myAddedDateTime = dateTime; }

    int quality() const;
    int absoluteQuality() const;
    bool useABK() const;
    KXArticleClass articleClass() const { return article().articleClass(); }
    bool hasArticleClass(const KXArticleClass& articleClass) const { return article().hasArticleClass(articleClass); }
    KXShippingGroupId shippingGroupId() const { return article().shippingGroupId(); }
    bool hasShippingGroupId(const KXShippingGroupId& id) const { return shippingGroupId() == id; }
    bool markAsBrand() const;

    // Project positions: the model, its file, project identifier and partner
    // project; null or empty for other positions.
    KXModel* projectModel() const;
    QFileInfo saveLocation() const;
    KXProjectIdentifier projectIdentifier() const;
    KXProjectIdentifier bundledProjectIdentifier() const;
    void setBundledProjectId(const KXProjectIdentifier& id, const KXModel* partner) const;
    void removeBundledProjectIdentifier() const;
    bool supplementIsApplied(const KXArticle& supplement) const;

    KXOrderStatistic statisticFromModel() const;
    KXOrderStatistic statistic() const;
    KXArticleList orderedArticles() const;

    // Newest first: the later added-to-cart time, else the higher id.
    static bool greaterThan(KXOrderItem* a, KXOrderItem* b);

    void buildXTCIForOrderCalculation(QDomElement& element, int position, const KXAPMStatus& status, int quantity) const;
    void buildXTCIForOrderCalculation(QDomElement& element, int position, const KXAPMStatus& status) const;
    void buildXTCI(QDomElement& element, const QHash<KXOrderItem*, int>& positions, const KXOCRBill& bill);
    // The position's block of order.txt; empty for photo prints.
    QString buildOrderTxt();
    QStringList sortOrderTxtLinesByKeyword(const QString& keyword, const QStringList& lines) const;
    QStringList sortOrderTxtLinesByRearID(const QStringList& lines) const;
    QStringList sortOrderTxtLinesByRearHue(const QStringList& lines) const;
    QStringList sortOrderTxtLinesByRearFading(const QStringList& lines) const;
    QPixmap createPixmap() const;

    // Photo cache sizes; the position's preview picture uses the 500 x 500 one.
    static const KXImageCacheSizeDescription FOTO_CACHE_SIZE_THUMB;
    static const KXImageCacheSizeDescription FOTO_CACHE_SIZE_MIDRES;
    static const KXImageCacheSizeDescription FOTO_CACHE_SIZE_HIRES;
    static const KXImageCacheSizeDescription FOTO_CACHE_SIZE_ULTRAHIRES;
    static const KXImageCacheSizeDescription FOTO_CACHE_SIZE_FULL;

public slots:
    // User changes, logged as "FotoMode ACTION:..." when effective.
    void setArticle(KXArticle newArticle);
    void setAmount(unsigned theAmount);
    void setCropping(KXCropType theCropType);
    void setEnableOptimization(bool on);
    void updateItem();

signals:
    void changed(KXOrderItem* item);

private:
    KXArticle myArticle;
    unsigned myAmount;
    bool myOptimization;
    KXOrderableItem* myItem = nullptr;
    KXCropType myCropType;
    int myId;
    QDateTime myAddedDateTime;
    QMetaObject::Connection myItemConnection;
};
