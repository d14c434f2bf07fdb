#include "KXArticle.h"

#include "KXArticleCatalogue.h"

#include <QCoreApplication>
#include <QtMath>

KXArticle::KXArticle(int articleId, const QString& editorName, KXArticleClass articleClass, int shippingGroupId,
                     const KXMoney& price, int checkerTypes)
    : myArticleId(articleId), myEditorName(editorName), myArticleClass(articleClass),
      myShippingGroupId(shippingGroupId), myPrice(price), myCheckerTypes(checkerTypes)
{
}

KXArticle KXArticle::createFromArticleId(int articleId)
{
    return KXArticleCatalogue::instance()->article(articleId);
}

bool KXArticle::isDefined(int productCheckerType) const
{
    return isValid() && productCheckerType >= 0 && productCheckerType < 31 && ((myCheckerTypes >> productCheckerType) & 1);
}

QList<KXArticle> KXArticle::requiredAddOns() const
{
    QList<KXArticle> addOns;
    for (int id : myRequiredAddOns) {
        const KXArticle addOn = createFromArticleId(id);
        if (addOn.isValid())
            addOns << addOn;
    }
    return addOns;
}

KXArticle KXArticle::findDependentArticle(const QString& priceClass) const
{
    if (priceClass.isEmpty())
        return KXArticle();
    for (const KXArticle& candidate : KXArticleCatalogue::instance()->articles()) {
        if (candidate.priceClass() == priceClass)
            return candidate;
    }
    return KXArticle();
}

QString KXArticle::describeQrCodePrice(const QString& priceClass) const
{
    const KXArticle addOn = findDependentArticle(priceClass);
    if (!addOn.isValid())
        return QString();
    return QCoreApplication::translate("KXArticle", "Aufpreis je Video: %1").arg(addOn.price().fullText(true));
}

KXConfiguredArticleVariantList KXArticle::possibleVariants(const QString& priceClass) const
{
    if (priceClass.isEmpty())
        return myVariants;
    return findDependentArticle(priceClass).possibleVariants();
}

QSize KXArticle::requiredPixelSize(const KXPageType& pageType, int pageIndex) const
{
    Q_UNUSED(pageType)
    Q_UNUSED(pageIndex)
    return QSize(qCeil(myPrintSizeInMM.width() * GOOD_PIXELS_PER_MM), qCeil(myPrintSizeInMM.height() * GOOD_PIXELS_PER_MM));
}

KXQualityScale KXArticle::qualityOnScaleForPPMM(double pixelsPerMM) const
{
    if (!qIsFinite(pixelsPerMM))
        return KXQualityScale::Unknown;
    if (pixelsPerMM >= GOOD_PIXELS_PER_MM)
        return KXQualityScale::Good;
    return pixelsPerMM >= FAIR_PIXELS_PER_MM ? KXQualityScale::Fair : KXQualityScale::Bad;
}
