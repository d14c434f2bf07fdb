/*
 * Supplies default answers for something that can be ordered, and writes its order position as
 * XML. Several methods return an empty or negative result, and others build on them: allowABK()
 * combines two answers, unsortedAddOns() unites the sorted list, and qualityColorForProduct()
 * colours the absolute quality. Both fill methods start with the product attributes and then add
 * position data.
 */
#include "KXOrderableItem.h"

#include "KXAPMShippingGroupManager.h"
#include "KXOCRBillPosition.h"
#include "KXQualityTypeManager.h"
#include "KXXMLBuilder.h"

KXOrderableItem::KXOrderableItem(const QString& description) : myDescription(description) {}

int KXOrderableItem::quality(const KXArticle& article) const
{
    const double ratio = qualityRatio(article);
    if (ratio >= 1.0)
        return 4;
    if (ratio > 0.5)
        return 3;
    if (ratio > 0.25)
        return 2;
    if (ratio > 0.125)
        return 1;
    return 0;
}

KXArticle KXOrderableItem::preferredArticle() const
{
    return KXArticle::null();
}

void KXOrderableItem::fillXTCIOrderPositionForOrderCalculation(QDomElement& element, int quantity,
                                                               const KXArticle& article, int position)
{
    addProductAttributes(element, article);
    KXXMLBuilder::addAttribute(element, QStringLiteral("pos"), position);
    KXXMLBuilder::addAttribute(element, QStringLiteral("quantity"), quantity);
}

// Lies outside the 0 to 4 of quality(), so it cannot be mistaken for a grade.
int KXOrderableItem::absoluteQuality(const KXArticle&) const
{
    return -1;
}

// The pointer is empty, so callers have to test it before use.
KXOptimizeJobPtr KXOrderableItem::optimizeJob() const
{
    return KXOptimizeJobPtr();
}

KXOptimizeJobPtr KXOrderableItem::createOptimizeJob(const KXAPMStatus&)
{
    return KXOptimizeJobPtr();
}

bool KXOrderableItem::allowABKbyProduct() const
{
    return false;
}

bool KXOrderableItem::allowABKbyContent() const
{
    return true;
}

KXOrderStatisticList KXOrderableItem::sortedAddOns() const
{
    return KXOrderStatisticList();
}

bool KXOrderableItem::containsProjectId(const KXProjectIdentifier&) const
{
    return false;
}

// Both have to agree; with the default of allowABKbyProduct() the content is not even asked.
bool KXOrderableItem::allowABK() const
{
    return allowABKbyProduct() && allowABKbyContent();
}

QColor KXOrderableItem::qualityColorForProduct(const KXArticle& article) const
{
    return KXQualityTypeManager::color(absoluteQuality(article));
}

KXOrderStatistic KXOrderableItem::unsortedAddOns() const
{
    return sortedAddOns().uniteSortedAddOns();
}

QDomElement KXOrderableItem::buildOrderPositionElement(QDomElement& parent)
{
    return KXXMLBuilder::buildDomElement(parent, QStringLiteral("orderposition"));
}

void KXOrderableItem::addProductAttributes(QDomElement& element, const KXArticle& article)
{
    article.toArtIdAttribute(element);
    const bool brand = KXAPMShippingGroupManager::instance()->isBrand(article.shippingGroupId());
    KXXMLBuilder::addAttribute(element, QStringLiteral("brand"), brand ? QStringLiteral("1") : QStringLiteral("0"));
}

void KXOrderableItem::fillXTCIOrderPosition(QDomElement& element, int quantity, const KXArticle& article, int position,
                                            int referencePosition, const KXOCRBillPosition& billPosition, bool* optimize)
{
    addProductAttributes(element, article);
    KXXMLBuilder::addAttribute(element, QStringLiteral("quantity"), quantity);
    KXXMLBuilder::addAttribute(element, QStringLiteral("pos"), position);
    KXXMLBuilder::addAttribute(element, QStringLiteral("archive"), 0);
    // -1 stands for no reference; 0 is written as a position.
    if (referencePosition != -1)
        KXXMLBuilder::addAttribute(element, QStringLiteral("reference_pos"), referencePosition);
    // Three outcomes: a null pointer leaves the attribute out, false writes 0 and true writes 1.
    if (optimize)
        KXXMLBuilder::addAttribute(element, QStringLiteral("optimize"), *optimize ? 1 : 0);
    // Filling for calculation skips this step. It runs on each call here, so filling the same
    // position twice passes the quantity on twice.
    billPosition.reduceFreeQuantity(quantity);
}
