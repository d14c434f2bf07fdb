/*
 * Turns one configured template into entries of the order, either order.txt lines or XTCI
 * elements. The kind of template decides the path: frames and wall holders become supplements, and
 * the rest become PDF parts with a layer and a position taken from the area. The page is reached
 * through the area, so a job without an area has no page, page number -1 and no article to price.
 * An invalid template yields no output at all.
 */
#include "KXOptimizeJobContent.h"

#include "KXAreaAbstract.h"
#include "KXAreaSVGReference.h"
#include "KXDesignPropertiesBuilderPages.h"
#include "KXLogger.h"
#include "KXOCRBillPosition.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPage.h"
#include "KXRotatedRect.h"

#include <QDebug>

namespace {
// Frames (frame, passe-partout, glass) and wall holders are add-on articles.
const int FRAME_JIG_TYPES = 0x380;
const int WALLHOLDER_JIG_TYPE = 0x400;
// Design areas of a template lie among the foreground content.
const int SVG_LAYER_BASE = 3000;
}

KXOptimizeJobContent::KXOptimizeJobContent(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaAbstract* area,
                                           KXConfiguredTemplate contentTemplate, bool spotColor)
    : KXOptimizeJob(status), myItem(item), myArea(area), myTemplate(contentTemplate), mySpotColor(spotColor)
{
}

KXPage* KXOptimizeJobContent::page() const
{
    return myArea ? myArea->page() : nullptr;
}

int KXOptimizeJobContent::pageNumber() const
{
    const KXPage* owner = page();
    return owner ? owner->productionPageNumber() : -1;
}

bool KXOptimizeJobContent::isFrameTemplate() const
{
    return myTemplate.isJigType(FRAME_JIG_TYPES);
}

bool KXOptimizeJobContent::isWallholderTemplate() const
{
    return myTemplate.isJigType(WALLHOLDER_JIG_TYPE);
}

int KXOptimizeJobContent::layer() const
{
    // The spot-colour test comes first because the second job of a template shares the area and
    // the template with the first one and would otherwise land on the same layer. A null myArea is
    // fine here: the cast gives null and the template's layer type decides.
    if (mySpotColor)
        return SPOT_COLOR_LAYER;
    if (qobject_cast<const KXAreaSVGReference*>(myArea))
        return layerForZPosition(myArea->zPosition(), SVG_LAYER_BASE);
    return legacyLayer(myTemplate.templateLayerType());
}

int KXOptimizeJobContent::legacyLayer(const int& templateLayerType) const
{
    KXLogger::instance()->legacyLog(QStringLiteral("TAV ACTION:obsoletemethodcall NAME:%1")
                                        .arg(QStringLiteral("int KXOptimizeJobContent::legacyLayer(const KXTemplateLayerType&) const")));
    // The types are single bits and are compared as whole values, so a combination such as 2 + 4 =
    // 6 falls through to -1.
    switch (templateLayerType) {
    case 2:
        return 45030;
    case 4:
        return 20;
    case 8:
        return 2000;
    case 16:
        return 7000;
    case 32:
        return 45000;
    case 64:
        return 45010;
    case 128:
        return 10;
    default:
        return -1;
    }
}

// Looks up the article that depends on the page's article, by the template's price class and the
// page's frame price classes. Without a page the default article comes back, so callers test
// isValid() before they price anything.
KXArticle KXOptimizeJobContent::contentArticle() const
{
    const KXPage* owner = page();
    if (!owner)
        return KXArticle();
    QList<KXPriceClass> frameClasses;
    for (const QString& priceClass : owner->frameConstructionPriceClasses())
        frameClasses << KXPriceClass(priceClass);
    return owner->article().findDependentArticle(KXPriceClass(myTemplate.priceClass()), frameClasses);
}

QDomElement KXOptimizeJobContent::declareXTCITemplateFrame(QDomElement& parent, int* orderPartId) const
{
    if (!myTemplate.isValid())
        return QDomElement();
    QDomElement part = buildPartElement(parent, orderPartId, QStringLiteral("supplement"), page(), -1);
    KXArticleVariants variants = myTemplate.articleVariants();
    // Frame templates also carry the page's mounting variant. Other templates that reach this
    // method through FRAME_JIG_TYPES keep just their own variants.
    if (myTemplate.isFrame() && page())
        variants.insert(page()->mountingVariant());
    declareXtciVariantProperties(part, variants);
    return part;
}

QDomElement KXOptimizeJobContent::buildXTCICommon(QDomElement& parent, int* orderPartId) const
{
    // Frames and wall holders are handled before the path check because they are declared without
    // a PDF; after it, one without a path would be dropped from the order.
    if (isFrameTemplate())
        return declareXTCITemplateFrame(parent, orderPartId);
    if (isWallholderTemplate())
        return buildPartElement(parent, orderPartId, QStringLiteral("supplement"), page(), -1);
    if (productionPDFPath().isEmpty()) {
        qWarning() << "merkwürdiger Content ohne Pfad kann nicht an die Produktion übergeben werden";
        return QDomElement();
    }
    QDomElement part =
        buildPartElement(parent, orderPartId, contentType(myTemplate, pageNumber()), page(), layer());
    // With the area's angle: content placed on a turned area must print
    // turned as well, not upright in the turned area's place.
    if (myArea)
        declareXtciPosition(part, KXRotatedRect(myArea->rectOnPrintSheet(page()), KXAngle(myArea->angle())), false);
    // pdfPath() picks the spot-colour PDF for a spot-colour job, which is what sets its part apart
    // from that of the ordinary job.
    part.setAttribute(QStringLiteral("filename"), pdfPath());
    declareXtciDesignProperties(part);
    return part;
}

void KXOptimizeJobContent::buildXTCI(QDomElement& parent, int* orderPartId,
                                     const KXOCRBillPosition& billPosition) const
{
    if (!myTemplate.isValid())
        return;
    QDomElement part = buildXTCICommon(parent, orderPartId);
    const KXArticle article = contentArticle();
    // A part can be null when the content has no PDF path, and then there is nothing to hang a
    // price on. QDomElement shares its node, so the price written through this copy reaches the
    // document.
    if (article.isValid() && !part.isNull())
        billPosition.orderPartByArticleId(article.articleId()).buildPriceInformation(part, 1);
}

void KXOptimizeJobContent::buildXTCIForOrderCalculation(QDomElement& parent, int* orderPartId) const
{
    if (!myTemplate.isValid())
        return;
    const QString type = contentType(myTemplate, pageNumber());
    const KXArticle article = contentArticle();
    if (!article.isValid() || type.isEmpty() || type == QStringLiteral("layer"))
        return;
    // The calculation needs only type, quantity and article, so the part gets neither a page nor a
    // layer, unlike the one from buildXTCICommon().
    QDomElement part = buildPartElement(parent, orderPartId, type, nullptr, -1);
    part.setAttribute(QStringLiteral("quantity"), 1);
    article.toArtIdAttribute(part);
}

QStringList KXOptimizeJobContent::toOrderTxt(int*, int* pdfCounter, int* supplementCounter) const
{
    if (!myTemplate.isValid())
        return {};
    const KXPage* owner = page();
    if (isFrameTemplate())
        return KXOrderTxtPartBuilder::canvasFramePart(myTemplate, owner ? owner->mountingVariant() : KXArticleVariants(),
                                                      supplementCounter);
    if (isWallholderTemplate())
        return KXOrderTxtPartBuilder::wallholderPart(myTemplate, supplementCounter);
    if (productionPDFPath().isEmpty()) {
        qWarning() << "merkwürdiger Content ohne Pfad kann nicht an die Produktion übergeben werden";
        return {};
    }
    // Turned with its area, as in the declaration.
    const KXRotatedRect rect = myArea ? KXRotatedRect(myArea->rectOnPrintSheet(owner), KXAngle(myArea->angle()))
                                      : KXRotatedRect();
    // The part takes the current PDF number and the counter moves on afterwards: with *pdfCounter
    // at 3 this part is number 3 and the next one 4. The early returns above leave the PDF counter
    // as it is, so skipped content makes no gap.
    const QStringList lines = KXOrderTxtPartBuilder::pdfPart(*pdfCounter, pageNumber(), pdfPath(), layer(), rect,
                                                             designPropertiesToOrderTxt());
    ++*pdfCounter;
    return lines;
}

bool KXOptimizeJobContent::prepareDesignProperties()
{
    const KXPage* owner = page();
    // Without a page there are no properties to collect, which counts as success. With one, the
    // result is added even if the builder then reports a failure.
    if (!owner)
        return true;
    const KXDesignPropertiesBuilderPages builder(owner);
    addDesignProperties(builder.result());
    return builder.isOk();
}
