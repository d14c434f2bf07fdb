#include "KXOrderGroup.h"

#include "KXAPMConfig.h"
#include "KXAPMDataBase.h"
#include "KXAPMGlobalStatus.h"
#include "KXAPMShippingGroupManager.h"
#include "KXAppearanceConfig.h"
#include "KXApplicationConfig.h"
#include "KXArticleClassPropertyManager.h"
#include "KXBillRendererAPM.h"
#include "KXBillRendererTextResource.h"
#include "KXFotoModeWidget.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOrder.h"
#include "KXOrderDisplayController.h"
#include "KXOrderItem.h"
#include "KXOrderSignalHub.h"
#include "KXOrderableItem.h"
#include "KXOrderingDetails.h"
#include "KXProjectIdentifier.h"
#include "KXProjectRegistry.h"
#include "KXSaveInBackground.h"
#include "KXXTCIRequestBuilder.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
const KXArticleClass FOTO_PRINT_CLASSES(0x38000);
}

KXOrderGroup::KXOrderGroup() = default;

// The positions are the cart's children and go with it.
KXOrderGroup::~KXOrderGroup()
{
    qDeleteAll(myOrders.orders());
}

void KXOrderGroup::setupInstance()
{
    // Positions change in the worker thread too; the hub relays them queued then.
    qRegisterMetaType<KXOrderItem*>("KXOrderItem*");
    KXOrderSignalHub* hub = KXOrderSignalHub::instance();
    connect(hub, &KXOrderSignalHub::pricesChanged, this, &KXOrderGroup::pricesChanged);
    connect(hub, &KXOrderSignalHub::orderItemChanged, this, &KXOrderGroup::orderItemChanged);
    connect(KXAPMGlobalStatus::instance(), &KXAPMGlobalStatus::orderSourceChanged, this, &KXOrderGroup::internalUpdate);
    connect(KXAPMDataBase::instance(), &KXAPMDataBase::priceListUpdated, this, &KXOrderGroup::internalUpdate,
            Qt::QueuedConnection);
    // A changed cart is saved like a changed product; added and removed
    // positions too, so every change reaches the cart file.
    connect(this, &KXOrderGroup::orderItemChanged, KXSaveInBackground::instance(), &KXSaveInBackground::updateState);
    connect(this, &KXOrderGroup::orderContentChanged, KXSaveInBackground::instance(), &KXSaveInBackground::updateState);
    KXXTCIRequestBuilder::setSupportedDiscountTypes(KXAPMConfig::supportedDiscountTypes());
}

KXOrderItem* KXOrderGroup::addItem(KXOrderableItem* item, const KXArticle& article, unsigned amount)
{
    if (auto* project = qobject_cast<KXItemPrintFun*>(item)) {
        if (!prepareProject(project, &amount))
            return nullptr;
    }
    KXOrderItem* position = myOrders.addItem(item, article, amount);
    if (position)
        position->setParent(this);
    emit orderContentChanged();
    return position;
}

bool KXOrderGroup::prepareProject(KXItemPrintFun* project, unsigned* amount)
{
    KXModel* model = project->model();
    if (!model)
        return true;
    const KXProjectIdentifier old = model->projectIdentifier();
    if (myOrders.findOrderItem(old)) {
        // A second copy of a project in the cart must be told apart from the first.
        const KXProjectIdentifier fresh = KXProjectIdentifier::create();
        qWarning().noquote() << QStringLiteral("Project ID of MVD Item already exists! %1 => %2")
                                    .arg(old.projectID(), fresh.projectID());
        model->setProjectIdentifier(fresh);
        KXProjectRegistry::instance()->cloneEntry(old, fresh, QFileInfo(model->file()).absoluteFilePath());
    }
    KXOrderItem* partner = myOrders.findOrderItem(model->bundledProjectIdentifier());
    if (!partner)
        return true;
    *amount = partner->amount();
    if (!project->article().hasArticleClass(KXArticleClass(0x4000)))
        return true;
    KXModel* partnerModel = partner->projectModel();
    if (!partnerModel)
        return true;
    if (myOrders.findOrderItem(partnerModel->bundledProjectIdentifier())) {
        qWarning() << "Bundled MVD Item already has a slipcase!";
        return false;
    }
    partnerModel->setBundledProjectIdentifier(model->projectIdentifier(), partnerModel);
    const KXPriceClass partnerVideo = partnerModel->videoPriceClass();
    if (model->videoPriceClass().isValid() && partnerVideo.isValid()) {
        // The slipcase shows the book's video too, in the variants chosen for the book.
        const KXArticleVariants variants = partnerModel->addOn(partnerVideo).selectedVariants();
        const KXArticle dependent = project->article().findDependentArticle(partnerVideo);
        if (dependent.isValid())
            project->addSupplement(dependent, variants);
    }
    return true;
}

void KXOrderGroup::remove(KXOrderItem* position)
{
    myOrders.removeItem(position);
    emit orderContentChanged();
}

void KXOrderGroup::remove(const KXShippingGroupId& id, const KXArticle& article)
{
    myOrders.remove(id, article);
    emit orderContentChanged();
}

void KXOrderGroup::removeAll()
{
    myOrders.removeAll();
    emit orderContentChanged();
}

void KXOrderGroup::removeAll(const KXShippingGroupIdList& ids)
{
    myOrders.removeAll(ids);
    emit orderContentChanged();
}

void KXOrderGroup::cleanupTransmitted(const KXShippingGroupIdList& ids)
{
    clearTemporaryData();
    clearOrderCalculationResult();
    myOrders.cleanupTransmitted(ids);
    emit orderContentChanged();
}

void KXOrderGroup::changeArticleClass(const KXArticleClass& from, const KXArticleClass& to)
{
    const KXOrderItemList positions = myOrders.orderItemsForArticleClass(from);
    KXOrderDisplayController* display = KXOrderDisplayController::instance();
    display->setUpdatesEnabled(false);
    for (KXOrderItem* position : positions) {
        if (!refile(position, position->article().findMostEquivalentArticle(to)))
            continue;
        myOrders.removeItem(position);
        emit orderContentChanged();
    }
    KXArticleClassPropertyManager* properties = KXArticleClassPropertyManager::instance();
    properties->setBorderColor(to, properties->borderColor(from));
    properties->setPaperType(to, KXFotoPaperType::defaultFor(to));
    display->setUpdatesEnabled(true);
    display->updateContent();
}

KXOrderItem* KXOrderGroup::refile(const KXOrderItem* position, const KXArticle& article)
{
    KXOrderItem* replacement = addItem(position->orderedItem(), article, position->amount());
    if (!replacement) {
        // The old position stays as it is rather than vanish from the cart.
        qWarning().noquote() << QStringLiteral("Position %1 could not move to article %2")
                                    .arg(position->ID())
                                    .arg(article.articleId());
        return nullptr;
    }
    // The crop type and the optimisation go along also when a position only
    // moves to the order of its article's new shipping group: the prints'
    // row editor sets them just before the article, so a print turned into
    // a poster would otherwise lose the choice the user had just made.
    replacement->setCropping(position->cropping());
    replacement->setEnableOptimization(position->optimizationEnabled());
    return replacement;
}

void KXOrderGroup::upgradeStandardFotosToPremiumFotos()
{
    changeArticleClass(KXArticleClass(0x8000), KXArticleClass(0x10000));
}

void KXOrderGroup::downgradePremiumFotosToStandardFotos()
{
    changeArticleClass(KXArticleClass(0x10000), KXArticleClass(0x8000));
}

KXAPMBill KXOrderGroup::billForShippingGroupId(const KXShippingGroupId& id, const KXAPMStatus& status) const
{
    return orderForShippingGroupId(id)->createBill(status);
}

KXArticle KXOrderGroup::transferArticle(const KXShippingGroupId& id) const
{
    return orderForShippingGroupId(id)->transferArticle();
}

KXArticle KXOrderGroup::expressArticle(const KXShippingGroupId& id) const
{
    return orderForShippingGroupId(id)->expressArticle();
}

KXOrderItemList KXOrderGroup::orderItemsForArticle(const KXArticle& article) const
{
    return orderForArticle(article)->orderItemsForArticle(article);
}

bool KXOrderGroup::isEmpty() const
{
    return myOrders.filterNonEmpty().isEmpty();
}

bool KXOrderGroup::isEmpty(const KXShippingGroupIdList& ids) const
{
    for (KXOrder* order : myOrders.filterShippingGroups(ids)) {
        if (order->hasItems())
            return false;
    }
    return true;
}

bool KXOrderGroup::isEmpty(const KXAPMStatus&) const
{
    return isEmpty(KXAPMShippingGroupManager::instance()->shippingGroupIDs());
}

KXShippingGroupId KXOrderGroup::shippingGroupIdForTransmission() const
{
    const QList<KXOrder*> nonEmpty = myOrders.filterNonEmpty();
    return nonEmpty.size() == 1 ? nonEmpty.first()->shippingGroupId() : KXShippingGroupId(0);
}

KXArticle KXOrderGroup::firstOrderedArticle() const
{
    const QList<KXOrder*> nonEmpty = myOrders.filterNonEmpty();
    return nonEmpty.isEmpty() ? KXArticle::null() : nonEmpty.first()->firstOrderedArticle();
}

bool KXOrderGroup::anyOrderContainsSomeMailOrderOnlyProduct() const
{
    for (KXOrder* order : myOrders.orders()) {
        if (order->containsSomeMailOrderOnlyProduct())
            return true;
    }
    return false;
}

KXFotoList KXOrderGroup::fotos(const KXArticleClass& articleClass) const
{
    KXFotoList result;
    for (KXOrder* order : myOrders.orders())
        result << order->fotos(articleClass);
    return result;
}

KXArticleIdSet KXOrderGroup::articleIdsInOrder(const KXShippingGroupId& id) const
{
    KXOrder* order = orderForShippingGroupId(id);
    KXArticleIdSet ids = order->orderedArticleIds();
    if (order->expressArticle().isValid())
        ids.insert(order->expressArticle().articleId());
    if (order->transferArticle().isValid())
        ids.insert(order->transferArticle().articleId());
    return ids;
}

QMap<KXArticle, int> KXOrderGroup::articleCountMap() const
{
    // Everything but the supplements: the products and what comes with them
    // as an article of no class of its own.
    QMap<KXArticle, int> counts;
    for (KXOrder* order : myOrders.filterNonEmpty()) {
        for (const auto& entry : order->statistic().filter(KXArticleClass(0x1fffc00000LL), false).entries())
            counts.insert(entry.first, entry.second);
    }
    return counts;
}

KXArticle KXOrderGroup::formatConvertibleArticle() const
{
    const QList<KXOrder*> nonEmpty = myOrders.filterNonEmpty();
    if (nonEmpty.size() != 1 || nonEmpty.first()->count() != 1)
        return KXArticle::null();
    const KXArticle article = nonEmpty.first()->orderItemList().first()->article();
    return article.hasArticleClass(KXArticleClass(0x1001)) ? article : KXArticle::null();
}

int KXOrderGroup::totalItemCount(const KXArticleClass& articleClass, const KXAPMStatus& status) const
{
    int count = 0;
    for (KXOrder* order : myOrders.filterNonEmpty())
        count += order->createBill(status).totalItemCount(articleClass);
    return count;
}

KXMoney KXOrderGroup::totalItemCost(const KXArticleClass& articleClass, const KXAPMStatus& status) const
{
    KXMoney cost(0);
    for (KXOrder* order : myOrders.filterNonEmpty())
        cost = cost + order->createBill(status).totalItemCost(articleClass);
    return cost;
}

QString KXOrderGroup::shortFotoOrderDescription(const KXArticleClass& articleClass, const KXAPMStatus&) const
{
    const KXOrderItemList positions = orderItemsForArticleClass(articleClass);
    const int photos = positions.totalAmount();
    const int motifs = positions.size();
    if (positions.isEmpty() || photos < 1)
        return QString();
    return tr("%1 %2 (%3 %4)")
        .arg(photos)
        .arg(photos == 1 ? tr("Foto") : tr("Fotos"))
        .arg(motifs)
        .arg(motifs == 1 ? tr("Motiv") : tr("Motive"));
}

QString KXOrderGroup::longFotoOrderDescription(const KXArticleClass& articleClass, const KXAPMStatus& status) const
{
    if (!articleClass.intersects(FOTO_PRINT_CLASSES))
        return QString();
    QString html = QStringLiteral("<table style=\"margin: 5px;\">");
    html += QStringLiteral("<tr><th style=\"text-align: left;\">%1</th><th style=\"text-align: center;\">%2</th>"
                           "<th style=\"text-align: right; padding-left: 20px;\">%3</th></tr>")
                .arg(KXBillRendererTextResource(KXBillRendererTextResource::FORMAT_HEADER).text(-1),
                     KXBillRendererTextResource(KXBillRendererTextResource::AMOUNT_HEADER).text(-1),
                     KXBillRendererTextResource(KXBillRendererTextResource::PRICE).text(-1));
    KXMoney sum(0);
    for (KXOrder* order : myOrders.filterNonEmpty()) {
        const KXAPMBill bill = order->createBill(status);
        html += KXBillRendererAPM(&bill).renderLongFotoOrderDescription(articleClass);
        sum = sum + bill.totalItemCost(articleClass);
    }
    html += QStringLiteral("<tr><td colspan=\"2\" style=\"text-align: right;\">%1</td>"
                           "<td style=\"text-align: right; font-weight: bold;\">%2<sup>*</sup></td></tr>")
                .arg(KXBillRendererTextResource(KXBillRendererTextResource::BILLSUM).text(-1), sum.fullText(true, true, false));
    html += QStringLiteral("<tr><td colspan=\"3\" style=\"text-align: center; font-size: small; white-space: nowrap; "
                           "padding-top: 10px;\">%1</td></tr>")
                .arg(KXFotoModeWidget::priceListHint(
                    QStringLiteral("style=\"color: %1; text-decoration:none;\"")
                        .arg(KXAppearanceConfig::instance()->color(0x80000000LL).name())));
    html += QStringLiteral("</table>");
    return html;
}

QStringList KXOrderGroup::longFotoOrderDiscountDescriptions(const KXArticleClass& articleClass,
                                                            const KXAPMStatus& status) const
{
    QStringList lines;
    if (!articleClass.intersects(FOTO_PRINT_CLASSES))
        return lines;
    for (KXOrder* order : myOrders.orders()) {
        const KXAPMBill bill = order->createBill(status);
        for (const QString& line : KXBillRendererAPM(&bill).renderLongFotoOrderDiscountDescriptions(articleClass)) {
            if (!lines.contains(line))
                lines << line;
        }
    }
    return lines;
}

bool KXOrderGroup::isValid(const KXAPMPriceKey& priceKey) const
{
    return myOrders.isOrderableThisWay(KXAPMStatus(priceKey));
}

bool KXOrderGroup::isValid() const
{
    return isValid(KXAPMGlobalStatus::instance()->priceKey());
}

void KXOrderGroup::ensureAllProductsAreOrderable() const
{
    if (isValid())
        return;
    const KXAPMPriceKey current = KXAPMGlobalStatus::instance()->priceKey();
    for (const KXAPMPriceKey& key : KXOrderingDetails::instance()->availablePriceKeys()) {
        if (key != current && isValid(key)) {
            KXAPMGlobalStatus::instance()->setPriceKey(key);
            return;
        }
    }
}

KXMoney KXOrderGroup::transferPrice(const KXAPMPriceKey& priceKey) const
{
    return myOrders.transferPrice(KXAPMStatus(priceKey));
}

bool KXOrderGroup::isStoreDeliveryEnabled() const
{
    return isValid(KXAPMPriceKey(KXOrderSource(1, 0))) || isValid(KXAPMPriceKey(KXOrderSource(0, 0)));
}

bool KXOrderGroup::isCDOrderingEnabled() const
{
    return isValid(KXAPMPriceKey(KXOrderSource(1, 0))) || isValid(KXAPMPriceKey(KXOrderSource(1, 1)));
}

KXMoney KXOrderGroup::totalFinalPrice(const KXAPMStatus& status, bool localPriceOnly) const
{
    if (!localPriceOnly && myCalculationResult.isValid())
        return myCalculationResult.totalBillSum();
    return myOrders.totalFinalPrice(status);
}

bool KXOrderGroup::showPrices(const KXAPMStatus& status)
{
    if (status.orderSource().isCDPointOfSale())
        return !KXApplicationConfig::instance()->hidePricesForCDOrders();
    return true;
}

bool KXOrderGroup::pricesVisible() const
{
    return showPrices(KXAPMGlobalStatus::instance()->status());
}

void KXOrderGroup::resetUserSelections()
{
    KXAPMGlobalStatus::instance()->setReasonableStartingPayment();
    for (KXOrder* order : myOrders.orders())
        order->setExpressType(KXExpressType(KXExpressTypeEnum::Standard));
}

void KXOrderGroup::clearTemporaryData()
{
    myOrderIds.clear();
    myDepositFormUrls.clear();
    myPaidGroups.clear();
    myOrderFamilyId = QString();
    myPositionMap.clear();
    myBillId = 1;
}

void KXOrderGroup::internalUpdate()
{
    myOrders.internalUpdate();
}
