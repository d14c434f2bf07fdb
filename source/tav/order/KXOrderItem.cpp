#include "KXOrderItem.h"

#include "KXCartPreviewWriter.h"

#include "KXAPMShippingGroupManager.h"
#include "KXFotoAccess.h"
#include "KXItemFoto.h"
#include "KXItemPrintFun.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXOCRBill.h"
#include "KXProjectIdentifier.h"
#include "KXModelSettings.h"
#include "KXOptimizeJob.h"
#include "KXOrderBundleIdRegistry.h"
#include "KXOrderGroup.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXOrderableItem.h"
#include "KXProductDefaults.h"
#include "KXSequenceGenerator.h"

#include <QDebug>
#include <QPainter>
#include <QTransform>
#include <QRegularExpression>
#include <algorithm>

const KXImageCacheSizeDescription KXOrderItem::FOTO_CACHE_SIZE_THUMB(160, 160);
const KXImageCacheSizeDescription KXOrderItem::FOTO_CACHE_SIZE_MIDRES(500, 500);
const KXImageCacheSizeDescription KXOrderItem::FOTO_CACHE_SIZE_HIRES(1000, 1000);
const KXImageCacheSizeDescription KXOrderItem::FOTO_CACHE_SIZE_ULTRAHIRES(2000, 2000);
const KXImageCacheSizeDescription KXOrderItem::FOTO_CACHE_SIZE_FULL(-1, -1);

namespace {
// The kinds of orderable item are told apart at run time.
KXItemPrintFun* project(KXOrderableItem* item)
{
    return qobject_cast<KXItemPrintFun*>(item);
}

bool isProject(const KXOrderableItem* item)
{
    return qobject_cast<const KXItemPrintFun*>(item) != nullptr;
}

bool isFotoPrint(const KXOrderableItem* item)
{
    return qobject_cast<const KXItemFoto*>(item) != nullptr;
}
}

KXOrderItem::KXOrderItem(KXOrderableItem* item, const KXArticle& article, unsigned amount)
    : myArticle(KXArticle::null()), myAmount(amount), myOptimization(KXModelSettings::instance()->defaultABKSetting()),
      myCropType(article.allowsVariableWidth() ? KXCropTypeEnum::NoCrop : KXCropTypeEnum::Crop),
      myId(KXSequenceGenerator::next()), myAddedDateTime(QDateTime::currentDateTime())
{
    setOrderableItem(item);
    updateProduct(article);
}

void KXOrderItem::setOrderableItem(KXOrderableItem* item)
{
    if (myItemConnection)
        disconnect(myItemConnection);
    myItem = item;
    if (myItem)
        myItemConnection = connect(myItem, &KXOrderableItem::changed, this, &KXOrderItem::updateItem);
    emit changed(this);
}

void KXOrderItem::updateProduct(const KXArticle& article)
{
    if (isProject(myItem))
        myArticle = myItem->preferredArticle();
    else if (myItem && myItem->acceptArticle(article))
        myArticle = article;
    else if (myItem)
        myArticle = KXProductDefaults::instance()->defaultArticle(myItem, KXArticleClass(0x3ffff));
    else
        myArticle = article;
    emit changed(this);
}

void KXOrderItem::updateItem()
{
    emit changed(this);
}

void KXOrderItem::setID(int id)
{
    if (id < 0)
        return;
    myId = id;
    KXSequenceGenerator::setCurrent(id);
}

void KXOrderItem::setArticle(KXArticle newArticle)
{
    if (newArticle == myArticle)
        return;
    if (myItem && !myItem->acceptArticle(newArticle)) {
        qWarning() << "Kann Produkt nicht ändern";
        return;
    }
    KXLogger::instance()->legacyLog(QStringLiteral("FotoMode ACTION:userChangedProduct FROM:%1 TO:%2")
                                        .arg(myArticle.orderTxtName(), newArticle.orderTxtName()));
    myArticle = newArticle;
    emit changed(this);
}

void KXOrderItem::setAmount(unsigned theAmount)
{
    if (theAmount == myAmount)
        return;
    KXLogger::instance()->legacyLog(
        QStringLiteral("FotoMode ACTION:userChangedAmount FROM:%1 TO:%2").arg(myAmount).arg(theAmount));
    myAmount = theAmount;
    emit changed(this);
}

void KXOrderItem::setCropping(KXCropType theCropType)
{
    if (theCropType == myCropType)
        return;
    myCropType = theCropType;
    emit changed(this);
}

void KXOrderItem::setEnableOptimization(bool on)
{
    if (on && myItem && !myItem->allowABK())
        return;
    if (on == myOptimization)
        return;
    KXLogger::instance()->legacyLog(QStringLiteral("FotoMode ACTION:userChangedOptimasation FROM:%1 TO:%2")
                                        .arg(myOptimization ? 1 : 0)
                                        .arg(on ? 1 : 0));
    myOptimization = on;
    emit changed(this);
}

int KXOrderItem::quality() const
{
    return myItem ? myItem->quality(article()) : 0;
}

int KXOrderItem::absoluteQuality() const
{
    return myItem ? myItem->absoluteQuality(article()) : -1;
}

bool KXOrderItem::useABK() const
{
    return myOptimization && myItem && myItem->allowABK();
}

bool KXOrderItem::markAsBrand() const
{
    return KXAPMShippingGroupManager::instance()->isBrand(shippingGroupId());
}

KXOrderStatistic KXOrderItem::statisticFromModel() const
{
    KXOrderStatistic statistic = myItem ? myItem->unsortedAddOns() : KXOrderStatistic();
    statistic.insert(article(), 1);
    return statistic;
}

KXOrderStatistic KXOrderItem::statistic() const
{
    KXOrderStatistic result;
    result.add(statisticFromModel(), int(myAmount));
    return result;
}

KXArticleList KXOrderItem::orderedArticles() const
{
    return statistic().articles();
}

bool KXOrderItem::greaterThan(KXOrderItem* a, KXOrderItem* b)
{
    const QDateTime timeA = a->addedToShopCartDateTime();
    const QDateTime timeB = b->addedToShopCartDateTime();
    if (timeA.isValid() && timeB.isValid() && timeA != timeB)
        return timeA > timeB;
    return a->ID() > b->ID();
}

QString KXOrderItem::buildOrderTxt()
{
    if (isFotoPrint(myItem))
        return QString();
    QStringList lines = article().toOrderTxt();
    lines << KXOrderTxtPartBuilder::orderTxtLine(QStringLiteral("BRAND"), markAsBrand() ? 1 : 0);
    lines << KXOrderTxtPartBuilder::orderTxtLine(QStringLiteral("QTY"), int(myAmount));
    lines << KXOrderTxtPartBuilder::orderTxtLine(QStringLiteral("OPTIMIZE"), useABK() ? 1 : 0);
    KXOrderBundleIdRegistry* bundles = KXOrderBundleIdRegistry::instance();
    if (bundles->isRegistered(this))
        lines << KXOrderTxtPartBuilder::orderTxtLine(QStringLiteral("BUNDLEID"), bundles->bundleId(this));
    if (myItem) {
        if (const KXOptimizeJobPtr job = myItem->optimizeJob())
            lines << job->toOrderTxt(nullptr, nullptr, nullptr);
    }
    lines = sortOrderTxtLinesByRearID(lines);
    lines = sortOrderTxtLinesByRearHue(lines);
    lines = sortOrderTxtLinesByRearFading(lines);
    return QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

namespace {
QString sortKey(const QString& line)
{
    const int equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? line : line.left(equals);
}

// Shorter keys first, so that a number 2 precedes a number 10.
bool sortRearIDLess(const QString& a, const QString& b)
{
    const QString keyA = sortKey(a);
    const QString keyB = sortKey(b);
    if (keyA.size() != keyB.size())
        return keyA.size() < keyB.size();
    return keyA < keyB;
}
}

QStringList KXOrderItem::sortOrderTxtLinesByKeyword(const QString& keyword, const QStringList& lines) const
{
    const QRegularExpression pattern(QRegularExpression::escape(keyword) + QStringLiteral("([0-9]*)=.*"));
    QStringList others;
    QStringList matching;
    for (const QString& line : lines)
        (pattern.match(line).hasMatch() ? matching : others) << line;
    std::sort(matching.begin(), matching.end(), sortRearIDLess);
    return others + matching;
}

QStringList KXOrderItem::sortOrderTxtLinesByRearID(const QStringList& lines) const
{
    return sortOrderTxtLinesByKeyword(QStringLiteral("ALREARID"), lines);
}

QStringList KXOrderItem::sortOrderTxtLinesByRearHue(const QStringList& lines) const
{
    return sortOrderTxtLinesByKeyword(QStringLiteral("ALREARHUE"), lines);
}

QStringList KXOrderItem::sortOrderTxtLinesByRearFading(const QStringList& lines) const
{
    return sortOrderTxtLinesByKeyword(QStringLiteral("ALREARFADING"), lines);
}

void KXOrderItem::buildXTCIForOrderCalculation(QDomElement& element, int position, const KXAPMStatus& status,
                                               int quantity) const
{
    KXOrderGroup::instance()->setPositionIdForOrderItemId(myId, position);
    if (myItem)
        myItem->buildXTCIOrderPositionForOrderCalculation(element, quantity, article(), position, status);
}

void KXOrderItem::buildXTCIForOrderCalculation(QDomElement& element, int position, const KXAPMStatus& status) const
{
    buildXTCIForOrderCalculation(element, position, status, int(myAmount));
}

QPixmap KXOrderItem::createPixmap() const
{
    if (isProject(myItem)) {
        KXCartPreviewWriter::instance()->finish(myItem->iconFile().absoluteFilePath());
        return QPixmap(myItem->iconFile().absoluteFilePath());
    }
    if (!isFotoPrint(myItem)) {
        qWarning() << " -- Kein PrintFun UND kein Foto ?!?";
        return QPixmap();
    }
    QImage picture(600, 600, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const KXOrderItemList sameArticle = KXOrderGroup::instance()->orderItemsForArticle(article());
    // The first position's photo lies on top.
    const struct { int index; qreal angle; int offset; } layers[] = {{2, 12, 150}, {1, -12, 50}, {0, 0, 100}};
    for (const auto& layer : layers) {
        if (layer.index >= sameArticle.size())
            continue;
        const KXOrderableItem* item = sameArticle.at(layer.index)->orderedItem();
        if (!isFotoPrint(item) || item->fotos().isEmpty())
            continue;
        const QImage photo = KXFotoAccess::drawable(item->fotos().first(), FOTO_CACHE_SIZE_MIDRES.size(), 4, 13, nullptr)
                                 .image()
                                 .transformed(QTransform().rotate(layer.angle));
        if (photo.isNull())
            continue;
        painter.drawImage((500 - photo.width()) / 2 + layer.offset, (500 - photo.height()) / 2 + layer.offset, photo);
    }
    painter.end();
    return QPixmap::fromImage(picture);
}

KXModel* KXOrderItem::projectModel() const
{
    KXItemPrintFun* printFun = project(myItem);
    return printFun ? printFun->model() : nullptr;
}

QFileInfo KXOrderItem::saveLocation() const
{
    const KXModel* model = projectModel();
    return model ? QFileInfo(model->file()) : QFileInfo();
}

KXProjectIdentifier KXOrderItem::projectIdentifier() const
{
    const KXModel* model = projectModel();
    return model ? model->projectIdentifier() : KXProjectIdentifier();
}

KXProjectIdentifier KXOrderItem::bundledProjectIdentifier() const
{
    const KXModel* model = projectModel();
    return model ? model->bundledProjectIdentifier() : KXProjectIdentifier();
}

void KXOrderItem::setBundledProjectId(const KXProjectIdentifier& id, const KXModel* partner) const
{
    if (KXItemPrintFun* printFun = project(myItem))
        printFun->setBundledProjectIdentifier(id, partner);
}

void KXOrderItem::removeBundledProjectIdentifier() const
{
    setBundledProjectId(KXProjectIdentifier(), nullptr);
}

bool KXOrderItem::supplementIsApplied(const KXArticle& supplement) const
{
    const KXItemPrintFun* printFun = project(myItem);
    return printFun && printFun->supplementIsApplied(supplement);
}

void KXOrderItem::buildXTCI(QDomElement& element, const QHash<KXOrderItem*, int>& positions, const KXOCRBill& bill)
{
    const KXOCRBillPosition billPosition = bill.positionByStatistic(statistic().apmOrderStatistic());
    const int position = positions.value(this, 0);
    int referencePosition = -1;
    // A slipcase refers to the position of its book.
    if (article().hasArticleClass(KXArticleClass(0x4000))) {
        KXOrderItem* partner = KXOrderGroup::instance()->findOrderItem(bundledProjectIdentifier());
        if (partner && positions.contains(partner))
            referencePosition = positions.value(partner);
    }
    if (myItem)
        myItem->buildXTCI(element, int(myAmount), article(), position, referencePosition, billPosition);
}
