/*
 * Answers questions about one cart item by going from the item to its model, and from there to the
 * article, pages and front cover. A missing item or model yields null objects or empty lists, so
 * most callers need no check of their own. Add-ons are written in two ways: with variants and
 * prices from a bill position for the order itself, or with article ids and bare counts when the
 * price is still to be calculated. Both take part numbers from the caller's counter.
 */
#include "KXOptimizeJobItemPrintFun.h"

#include "KXArticleVariants.h"
#include "KXConfiguredTemplate.h"
#include "KXDesignElementID.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOCRBillPosition.h"
#include "KXOrderStatistic.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPage.h"

#include <QHash>

KXOptimizeJobItemPrintFun::KXOptimizeJobItemPrintFun(const KXAPMStatus& status, KXItemPrintFun* item)
    : KXOptimizeJob(status), myItem(item)
{
}

KXModel* KXOptimizeJobItemPrintFun::model() const
{
    return myItem ? myItem->model() : nullptr;
}

KXArticle KXOptimizeJobItemPrintFun::article() const
{
    const KXModel* product = model();
    return product ? product->article() : KXArticle::null();
}

KXPageList KXOptimizeJobItemPrintFun::relevantPages() const
{
    const KXModel* product = model();
    if (!product)
        return KXPageList();
    // Both filters drop the pages whose type is in the mask. Sorting comes last because it works
    // in place on the reduced list.
    KXPageList pages =
        product->pages().filter(UNPRODUCED_PAGE_TYPES, false).filter(FURTHER_SKIPPED_PAGE_TYPES, false);
    pages.sort(KXPageList::SORT_BY_PRODUCTION);
    return pages;
}

KXPage* KXOptimizeJobItemPrintFun::findFrontCover() const
{
    const KXModel* product = model();
    // Searches the model's full page list, not relevantPages(): the cover mask shares the bits
    // 0x20380 with the skipped types, so a cover may be found here although the project job leaves
    // its page out.
    return product ? product->pages().frontCoverPage(FRONT_COVER_PAGE_TYPES) : nullptr;
}

bool KXOptimizeJobItemPrintFun::hasSpecialFrontCoverColor() const
{
    // The page is tested as well as the cover type because frontCoverBackground() uses the page
    // without a check. Both insert methods below rely on this test before they ask for the
    // background.
    return findFrontCover() && article().hasCoverType(FIXED_COLOUR_COVER_TYPES);
}

KXDesignElementID KXOptimizeJobItemPrintFun::frontCoverBackground() const
{
    return findFrontCover()->currentTemplate(BACKGROUND_LAYER).backgroundID();
}

void KXOptimizeJobItemPrintFun::insertSpecialFrontCoverColor2XTCI(QDomElement& element) const
{
    if (hasSpecialFrontCoverColor())
        element.setAttribute(QStringLiteral("cover_color"), backgroundId2CoverColor(frontCoverBackground()));
}

QStringList KXOptimizeJobItemPrintFun::insertSpecialFrontCoverColor2OrderTxt() const
{
    if (!hasSpecialFrontCoverColor())
        return QStringList();
    return KXOrderTxtPartBuilder::alColorPart(frontCoverBackground().id());
}

// Several backgrounds share a colour: 1 and 212 both give "#000000". An id outside the table, say
// 300, comes back as the plain text "300" without "#", so a reader of the attribute has to expect
// both forms.
QString KXOptimizeJobItemPrintFun::backgroundId2CoverColor(const KXDesignElementID& backgroundId)
{
    static const QHash<int, QString> colours{
        {1, QStringLiteral("#000000")},  {212, QStringLiteral("#000000")}, {2, QStringLiteral("#ff0000")},
        {222, QStringLiteral("#ff0000")}, {3, QStringLiteral("#0000ff")},  {227, QStringLiteral("#0000ff")},
        {4, QStringLiteral("#330000")},  {5, QStringLiteral("#FFFFCC")},   {9, QStringLiteral("#621E37")},
        {10, QStringLiteral("#E1E2BA")}, {21, QStringLiteral("#44537c")},  {22, QStringLiteral("#332620")},
        {23, QStringLiteral("#aa303f")}, {24, QStringLiteral("#dcb5b0")},  {25, QStringLiteral("#a3a750")},
        {26, QStringLiteral("#eeedeb")}};
    const int id = backgroundId.id();
    return colours.value(id, QString::number(id));
}

void KXOptimizeJobItemPrintFun::addSupplements(QDomElement& element, int* orderPartId,
                                               const KXOCRBillPosition& billPosition) const
{
    if (!myItem)
        return;
    // Here the filter keeps the classes in the mask, the opposite of the page filters above.
    const KXOrderStatistic supplements =
        myItem->unsortedAddOns().filter(KXArticleClass(SUPPLEMENT_CLASSES), true);
    // Pieces of the same article share a part: three of one envelope give one part with quantity
    // 3.
    for (const KXArticle& supplement : supplements.articles())
        supplement2XTCI(supplement, supplements.countItems(supplement, 0), element, orderPartId,
                        supplement.selectedVariants(), billPosition);
}

void KXOptimizeJobItemPrintFun::supplement2XTCI(const KXArticle& supplement, int quantity, QDomElement& element,
                                                int* orderPartId, const KXArticleVariants& variants,
                                                const KXOCRBillPosition& billPosition) const
{
    QDomElement part = buildPartElement(element, orderPartId, QStringLiteral("supplement"), nullptr, -1);
    part.setAttribute(QStringLiteral("quantity"), quantity);
    declareXtciVariantProperties(part, variants);
    // The price is looked up by article id in the item's bill position and written for the whole
    // quantity, so the bill must belong to this item.
    billPosition.orderPartByArticleId(supplement.articleId()).buildPriceInformation(part, quantity);
}

void KXOptimizeJobItemPrintFun::addSupplements2XTCIForOrderCalculation(QDomElement& element, int* orderPartId) const
{
    if (!myItem)
        return;
    // Videos are counted from the bought videos below, not as applied.
    for (const KXArticle& supplement : myItem->appliedSupplements().articles()) {
        // A video applied in the project would otherwise be declared here and again from the
        // bought videos. Other applied supplements get quantity 1, however often they are used.
        if (!supplement.hasArticleClass(KXArticleClass(VIDEO_CLASS)))
            addSupplementArticle(element, orderPartId, supplement, 1);
    }
    // A local statistic to which page packages and videos are added, so that one loop writes all
    // bought articles with their counts.
    KXOrderStatistic bought = myItem->boughtMaps();
    bought.add(myItem->boughtPagePackages(), 1);
    bought.add(myItem->boughtVideos(), 1);
    for (const KXArticle& supplement : bought.articles())
        addSupplementArticle(element, orderPartId, supplement, bought.countItems(supplement, 0));
}

// Unlike supplement2XTCI() this names the article by its id and writes neither variants nor price,
// as no bill exists yet when prices are being calculated.
QDomElement KXOptimizeJobItemPrintFun::addSupplementArticle(QDomElement& element, int* orderPartId,
                                                            const KXArticle& supplement, int quantity) const
{
    QDomElement part = buildPartElement(element, orderPartId, QStringLiteral("supplement"), nullptr, -1);
    supplement.toArtIdAttribute(part);
    part.setAttribute(QStringLiteral("quantity"), quantity);
    return part;
}
