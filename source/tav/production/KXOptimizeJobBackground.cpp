/*
 * Describes a page's background in two formats, XTCI elements and order.txt lines. Both writers
 * first ask buildPDFName(): a non-empty path gives a PDF part on a fixed layer and ends there,
 * while an empty one leads to a part with background id, alignment, rotation and multicolour
 * settings. prepareDesignProperties() has to run before them, as they only write out properties
 * already added to the job. The page may be null, and the methods then fall back to neutral
 * values.
 */
#include "KXOptimizeJobBackground.h"

#include "KXAreaBackground.h"
#include "KXDesignPropertiesBuilderPages.h"
#include "KXItemPrintFun.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPage.h"
#include "KXPageAlignment.h"
#include "KXScene.h"
#include "KXTemplateLayerType.h"
#include "KXTemplateRegistry.h"
#include "KXXMLBuilder.h"

#include <QDebug>

namespace {
// Stands in for the id of a page without background template.
const int NO_BACKGROUND_ID = 212;
// A background given as production PDF lies on this layer.
const int PDF_BACKGROUND_LAYER = 5;
const qint64 INVALID_BACKGROUND_ERROR = qint64(1) << 20;
}

// Item and page are kept as plain pointers and never deleted here. Either may be null, so new code
// has to test them as the existing methods do.
KXOptimizeJobBackground::KXOptimizeJobBackground(const KXAPMStatus& status, KXItemPrintFun* item, KXPage* page,
                                                 KXConfiguredTemplate backgroundTemplate)
    : KXOptimizeJob(status), myItem(item), myPage(page), myTemplate(backgroundTemplate)
{
}

KXAngle KXOptimizeJobBackground::backgroundRotation() const
{
    return KXAngle(myPage ? myPage->backgroundArea()->backgroundRotation() : 0);
}

QString KXOptimizeJobBackground::backgroundID() const
{
    const int id = myTemplate.isValid() ? myTemplate.backgroundID().id() : NO_BACKGROUND_ID;
    return QStringLiteral("%1").arg(id);
}

bool KXOptimizeJobBackground::differentiateLeftAndRightBackground() const
{
    const KXScene* doublePage = myPage ? myPage->scene() : nullptr;
    return doublePage && doublePage->haveSameBackground(KXTemplateLayerType::Background);
}

QString KXOptimizeJobBackground::buildPDFName() const
{
    const QString path = myTemplate.productionPDFPath();
    // An empty path must come back empty, because both writers take any non-empty result as a PDF
    // background. Without a page there is no alignment to adapt the path to, so the template's
    // path is returned unchanged.
    if (path.isEmpty() || !myPage)
        return path;
    return KXPageAlignment(myPage->pageAlignment()).modifyProductionPath(path, differentiateLeftAndRightBackground());
}

KXArticle KXOptimizeJobBackground::addonArticle() const
{
    if (!myPage)
        return KXArticle();
    return myPage->article().findDependentArticle(KXPriceClass(myTemplate.priceClass()));
}

bool KXOptimizeJobBackground::prepareHeavyStuff(KXErrorHistory* history)
{
    // A page without a template passes, since having no background is a normal case. Only a
    // template that is valid but carries an invalid background id fails the preparation.
    if (!myTemplate.isValid() || myTemplate.backgroundID().isValid())
        return true;
    const QString description = myPage ? myPage->description(0) : QString();
    history->append(INVALID_BACKGROUND_ERROR, description);
    qWarning() << "Invalid Background Id" << description << "; Design Element Id:"
               << myTemplate.designElementID().toString();
    qWarning() << "Dumping all Backgrounds";
    // The item's model comes first and the page's is the fallback. With neither, the logged list
    // is empty, but the error is already in the history by then.
    const KXModel* product = myItem ? myItem->model() : (myPage ? myPage->model() : nullptr);
    QStringList backgrounds;
    if (product) {
        for (const KXUnconfiguredTemplate& background : KXTemplateRegistry::instance()->allBackgrounds(product->article()))
            backgrounds << background.designElementID().toString();
    }
    qWarning() << backgrounds;
    return false;
}

bool KXOptimizeJobBackground::prepareDesignProperties()
{
    if (!myPage)
        return true;
    const KXDesignPropertiesBuilderPages builder(myPage);
    // The properties are added before the builder's verdict is returned, so a failing builder
    // still leaves its result in the job.
    addDesignProperties(builder.result());
    return builder.isOk();
}

void KXOptimizeJobBackground::buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition&) const
{
    buildXTCICommon(parent, orderPartId);
}

void KXOptimizeJobBackground::buildXTCICommon(QDomElement& parent, int* orderPartId) const
{
    if (!myTemplate.isValid())
        return;
    const QString pdf = buildPDFName();
    if (!pdf.isEmpty()) {
        // Legacy templates bring their background as a production PDF.
        KXLogger::instance()->legacyLog(QStringLiteral("TAV ACTION:obsoletemethodcall NAME:%1")
                                            .arg(QStringLiteral("void KXOptimizeJobBackground::buildXTCICommon(QDomElement&, int*) const")));
        QDomElement part = buildPartElement(parent, orderPartId, QStringLiteral("mask"), myPage, PDF_BACKGROUND_LAYER);
        part.setAttribute(QStringLiteral("filename"), pdf);
        addonArticle().toArtIdAttribute(part);
        declareXtciDesignProperties(part);
        return;
    }
    QDomElement part = buildPartElement(parent, orderPartId, QStringLiteral("bg"), myPage, -1);
    part.setAttribute(QStringLiteral("background_id"), backgroundID());
    // The fallback alignment 2 for a missing page is repeated in toOrderTxt(); change both
    // together, or the two formats will disagree.
    const int alignment = myPage ? myPage->backgroundArea()->alignment() : 2;
    part.setAttribute(QStringLiteral("background_alignment"),
                      QString(KXAreaBackgroundAlignment(alignment).toOrderTxtChar()));
    KXXMLBuilder::addRotation(part, backgroundRotation().degrees(), QStringLiteral("rotation"));
    if (myTemplate.isMultiColor()) {
        part.setAttribute(QStringLiteral("background_hue"), myTemplate.multiColorConfig().hue());
        part.setAttribute(QStringLiteral("background_fading"), myTemplate.multiColorConfig().fading());
    }
    declareXtciDesignProperties(part);
}

QStringList KXOptimizeJobBackground::toOrderTxt(int*, int* pdfCounter, int*) const
{
    const int pageNo = myPage ? myPage->productionPageNumber() : -1;
    const QString pdf = buildPDFName();
    if (!pdf.isEmpty()) {
        KXLogger::instance()->legacyLog(QStringLiteral("TAV ACTION:obsoletemethodcall NAME:%1")
                                            .arg(QStringLiteral("virtual QStringList KXOptimizeJobBackground::toOrderTxt(int*, int*, int*) const")));
        // The counter holds the number to use now and is advanced afterwards: with 3 on entry the
        // part gets 3 and the caller finds 4. A background given by id leaves it untouched.
        const QStringList lines = KXOrderTxtPartBuilder::pdfLayerPart(*pdfCounter, pdf, pageNo, PDF_BACKGROUND_LAYER,
                                                                      designPropertiesToOrderTxt());
        ++*pdfCounter;
        return lines;
    }
    const int alignment = myPage ? myPage->backgroundArea()->alignment() : 2;
    QStringList lines = KXOrderTxtPartBuilder::backgroundPart(
        pageNo, backgroundID(), KXAreaBackgroundAlignment(alignment), myTemplate.isMultiColor(),
        myTemplate.multiColorConfig(), designPropertiesToOrderTxt(), backgroundRotation());
    const KXModel* product = myPage ? myPage->model() : nullptr;
    // The spot colour line is an addition to the normal background line, not a replacement. It
    // needs a page that allows it, a visible spot colour in the model and a valid one in the
    // template; the id then comes from the template, the colour from the model.
    if (myPage && myPage->isSpotColorBackgroundAllowed() && product && product->hasVisibleSpotColor()
        && myTemplate.spotColor().isValid()) {
        const QString spotId = QStringLiteral("%1").arg(myTemplate.backgroundIDSpotColor().id());
        lines << KXOrderTxtPartBuilder::backgroundPartSpotColor(pageNo, spotId, product->spotColor());
    }
    return lines;
}
