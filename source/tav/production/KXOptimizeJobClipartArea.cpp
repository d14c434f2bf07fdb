/*
 * Renders a clipart to PDF, prepares its drop shadow where it has one, and describes both per
 * production page in XTCI and order.txt. isMaskFrame() decides about the shadow in the preparation
 * and in both writers, so the three places must keep the same test. The design properties are
 * collected separately and attached to the PDF part in XTCI.
 */
#include "KXOptimizeJobClipartArea.h"

#include "KXAreaWithClipart.h"
#include "KXDecorationClipart.h"
#include "KXDesignProperties.h"
#include "KXPage.h"
#include "KXRenderingRule.h"

namespace {
constexpr KXJigType CLIPART_JIG_TYPE = 2;
// Photo, legacy-map and tile-map areas: a clipart on them is their frame.
constexpr int FRAMED_AREA_TYPES = 0x400A;
// Added to the clipart's own level: at z position 2 a free clipart lies at 2 * 5 + 3000 = 3010, a
// frame at 3013.
constexpr KXZLevelOffset FRAME_LEVEL = 3;
}

KXOptimizeJobClipartArea::KXOptimizeJobClipartArea(const KXAPMStatus& status, KXItemPrintFun* item,
                                                   KXAreaWithClipart* area, const KXProductionRenderingRule& rule)
    : KXOptimizeJobArea(status, item, area, rule, QStringLiteral("clipart")), myFile(QStringLiteral("clipart.pdf"))
{
}

KXAreaWithClipart* KXOptimizeJobClipartArea::areaWithClipart() const
{
    return qobject_cast<KXAreaWithClipart*>(area());
}

KXDecorationClipart* KXOptimizeJobClipartArea::decorationClipart() const
{
    const KXAreaWithClipart* carrier = areaWithClipart();
    // Null covers two cases, an area that cannot carry a clipart and one that has no clipart
    // decoration.
    return carrier ? carrier->clipartDecoration() : nullptr;
}

KXDesignElementID KXOptimizeJobClipartArea::designElementID() const
{
    const KXDecorationClipart* decoration = decorationClipart();
    return decoration ? decoration->designElementID() : KXDesignElementID();
}

bool KXOptimizeJobClipartArea::prepareDesignProperties()
{
    KXDesignProperties properties(CLIPART_JIG_TYPE);
    properties.insertDesignElementID(designElementID());
    addDesignProperties(properties);
    return true;
}

int KXOptimizeJobClipartArea::dekoFrameZLevelOffset() const
{
    // The offset follows the area's type, not isMaskFrame(), so changing one test does not change
    // the other.
    return area() && area()->isOfType(FRAMED_AREA_TYPES) ? FRAME_LEVEL : 0;
}

int KXOptimizeJobClipartArea::calculatePreparationCosts() const
{
    const QSizeF size = area()->sizeInModel();
    // The area must exist here. Integer division makes small cliparts free: 90 by 100 gives 9000
    // and a cost of 0.
    return int(size.width() * size.height()) / 10000;
}

bool KXOptimizeJobClipartArea::isMaskFrame() const
{
    return area() && area()->hasMaskFrame();
}

bool KXOptimizeJobClipartArea::prepareInMainThread(KXErrorHistory* history)
{
    // Leaving at once on failure means that no shadow is prepared for a clipart without a PDF.
    if (!renderAreaAsPDF(fileInPreparationDir(), KXRenderingRule(KXRenderingRule::PRODUCTION_VECTOR), "clipart"))
        return false;
    // A failed shadow is recorded by the shadow and leaves the clipart valid.
    if (!isMaskFrame())
        prepareShadow(ShadowOfArea, history);
    return true;
}

void KXOptimizeJobClipartArea::buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const
{
    // The shadow stays at the base level, without the frame offset, and is written ahead of the
    // clipart.
    if (!isMaskFrame())
        buildXTCIShadowPart(parent, orderPartId, page, effectiveZLevel(0));
    QDomElement part = buildXTCIPdfPart(parent, orderPartId, page, fileInPreparationDir(),
                                        effectiveZLevel(dekoFrameZLevelOffset()));
    // The part is null where the clipart is not printed or its PDF is missing, and then there is
    // nothing to attach properties to.
    if (!part.isNull())
        declareXtciDesignProperties(part);
}

void KXOptimizeJobClipartArea::buildXTCICommon(QDomElement& parent, int* orderPartId) const
{
    for (KXPage* page : pagesToDescribe("svg"))
        buildXTCIFilePart(parent, orderPartId, page);
}

void KXOptimizeJobClipartArea::buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition&) const
{
    buildXTCICommon(parent, orderPartId);
}

QStringList KXOptimizeJobClipartArea::toOrderTxt(int imageNumber, int pdfNumber, KXPage* page) const
{
    QStringList lines;
    if (!isMaskFrame())
        lines += orderTxtShadowPart(imageNumber, page, effectiveZLevel(0));
    return lines + orderTxtPdfPart(pdfNumber, page, fileInPreparationDir(), effectiveZLevel(dekoFrameZLevelOffset()));
}

QStringList KXOptimizeJobClipartArea::toOrderTxt(int* imageCounter, int* pdfCounter, int*) const
{
    // The warning about missing pages calls this kind "svg", while a failed rendering reports
    // "clipart"; look for both words in a log.
    return orderTxtOfPages(pagesToDescribe("svg"), imageCounter, pdfCounter,
                           [this](int image, int pdf, KXPage* page) { return toOrderTxt(image, pdf, page); });
}
