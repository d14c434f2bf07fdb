/*
 * Writes a text area as a vector PDF, with a separate image for its shadow when it has one, and
 * declares both for the production pages. The text decides whether the job succeeds; the shadow is
 * an extra that may fail. The XML order and order.txt share one shadow test and the same levels,
 * so a change to either has to keep the two formats in step.
 */
#include "KXOptimizeJobTextArea.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"
#include "KXRenderingRule.h"

KXOptimizeJobTextArea::KXOptimizeJobTextArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaAbstract* area,
                                             const KXProductionRenderingRule& rule)
    : KXOptimizeJobArea(status, item, area, rule, QStringLiteral("clipart")), myFile(QStringLiteral("text.pdf"))
{
}

bool KXOptimizeJobTextArea::prepareInMainThread(KXErrorHistory* history)
{
    // The text comes first: if it fails, the job ends here and no shadow is rendered.
    if (!renderAreaAsPDF(fileInPreparationDir(), KXRenderingRule(KXRenderingRule::PRODUCTION_TEXT), "text"))
        return false;
    // A failed shadow is recorded by the shadow and leaves the text valid.
    if (area()->hasShadow())
        prepareShadow(ShadowOfContent, history);
    return true;
}

bool KXOptimizeJobTextArea::printsShadowOn(KXPage* page) const
{
    // An area with a mask frame gets no shadow entry, even though preparation looks only at
    // whether the area has a shadow.
    return !area()->hasMaskFrame() && renderShadowHere(page);
}

void KXOptimizeJobTextArea::buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const
{
    // The shadow part is built before the text part and so takes the lower order part id.
    if (printsShadowOn(page))
        buildXTCIShadowPart(parent, orderPartId, page, effectiveZLevel());
    // No design properties: a text is no design element.
    buildXTCIPdfPart(parent, orderPartId, page, fileInPreparationDir(), effectiveZLevel(dekoFrameZLevelOffset()));
}

void KXOptimizeJobTextArea::buildXTCICommon(QDomElement& parent, int* orderPartId) const
{
    for (KXPage* page : pagesToDescribe("svg"))
        buildXTCIFilePart(parent, orderPartId, page);
}

void KXOptimizeJobTextArea::buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition&) const
{
    buildXTCICommon(parent, orderPartId);
}

QStringList KXOptimizeJobTextArea::toOrderTxt(int imageNumber, int pdfNumber, KXPage* page) const
{
    QStringList lines;
    if (printsShadowOn(page))
        lines += orderTxtShadowPart(imageNumber, page, effectiveZLevel());
    // The offset of 1 goes to the text alone, which keeps it above its shadow; the XML parts use
    // the same pair of levels.
    return lines + orderTxtPdfPart(pdfNumber, page, fileInPreparationDir(), effectiveZLevel(dekoFrameZLevelOffset()));
}

QStringList KXOptimizeJobTextArea::toOrderTxt(int* imageCounter, int* pdfCounter, int*) const
{
    return orderTxtOfPages(pagesToDescribe("svg"), imageCounter, pdfCounter,
                           [this](int image, int pdf, KXPage* page) { return toOrderTxt(image, pdf, page); });
}
