/*
 * Answers questions about an article in two ways: from its own fields (print size, orientation,
 * bit masks) and by looking up related articles in the catalogue singleton. The searches that
 * return a single article take the first match, so catalogue order decides between several
 * candidates. A failed search yields a default article with id 0, which callers detect with
 * isValid(). Required add-ons are held as ids and resolved at the time of the call, and prices and
 * variants of add-ons are then read from the articles found.
 */
#include "KXArticle.h"

#include "KXArticleCatalogue.h"
#include "KXExpressType.h"
#include "KXOrderOffers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtMath>
#include <algorithm>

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
    // The range test comes before the shift because shifting an int by a negative or too large
    // count is undefined. With the constructor's default mask 0xFFFF, type 15 is offered and type
    // 16 is not.
    return isValid() && productCheckerType >= 0 && productCheckerType < 31 && ((myCheckerTypes >> productCheckerType) & 1);
}

QList<KXArticle> KXArticle::requiredAddOns() const
{
    QList<KXArticle> addOns;
    for (int id : myRequiredAddOns) {
        const KXArticle addOn = createFromArticleId(id);
        // Ids the catalogue does not know are dropped, so the list can be shorter than
        // requiredAddOnIds(), and minPrice() then leaves them out. An id listed twice is kept
        // twice.
        if (addOn.isValid())
            addOns << addOn;
    }
    return addOns;
}

QSizeF KXArticle::pageSize() const
{
    // Page units are tenths of a millimetre; A4 is 210 x 297 mm.
    const QSizeF written = myPrintSizeInMM.isValid() && !myPrintSizeInMM.isEmpty() ? myPrintSizeInMM * 10
                                                                                   : QSizeF(2100, 2970);
    // The stored size may be written either way round, so the sides are sorted before the
    // orientation is applied. A print size of 200 x 300 mm becomes 2000 x 3000 units, and
    // orientation 2 turns it into 3000 x 2000. A square page takes the shorter side.
    const qreal shorter = qMin(written.width(), written.height());
    const qreal longer = qMax(written.width(), written.height());
    switch (myOrientation) {
    case 1:
    case 8:
        return QSizeF(shorter, longer);
    case 2:
    case 16:
        return QSizeF(longer, shorter);
    case 4:
        return QSizeF(shorter, shorter);
    default:
        return written;
    }
}

QSize KXArticle::optimumIconSize(int base) const
{
    // A ratio that contradicts the orientation is inverted. A portrait article written as 300 x
    // 200 mm has ratio 1.5, which becomes 0.667, so base 90 gives a 60 x 90 icon.
    double ratio = backgroundRatio();
    if ((myOrientation == 1 && ratio > 1.0) || (myOrientation == 2 && ratio < 1.0))
        ratio = 1.0 / ratio;
    if (ratio <= 1.0)
        return QSize(qRound(base * ratio), base);
    return QSize(base, qRound(base / ratio));
}

KXArticle KXArticle::findDependentArticle(const QString& priceClass) const
{
    // Without this test an empty price class would match the first article that has none set.
    if (priceClass.isEmpty())
        return KXArticle();
    for (const KXArticle& candidate : KXArticleCatalogue::instance()->articles()) {
        if (candidate.priceClass() == priceClass)
            return candidate;
    }
    return KXArticle();
}

KXArticle KXArticle::findMapAddOn() const
{
    if (!isValid())
        return KXArticle();
    const KXArticle addOn = findDependentArticle(QStringLiteral("map"));
    // findDependentArticle() matches by price class alone, so the restriction to certain products
    // is checked here. When no map article was found, addOnFor() is empty and the invalid article
    // passes through to the return below.
    if (!addOn.addOnFor().isEmpty() && !addOn.addOnFor().contains(myArticleId))
        return KXArticle();
    return addOn;
}

QList<KXArticle> KXArticle::findDependentArticles(const KXArticleClass& articleClass) const
{
    QList<KXArticle> addOns;
    if (!isValid())
        return addOns;
    for (const KXArticle& candidate : KXArticleCatalogue::instance()->articles()) {
        if (candidate.hasArticleClass(articleClass) &&
            (candidate.addOnFor().isEmpty() || candidate.addOnFor().contains(myArticleId)))
            addOns << candidate;
    }
    // Sorts by article id through operator<, which makes the result independent of catalogue
    // order.
    std::sort(addOns.begin(), addOns.end());
    return addOns;
}

KXMoney KXArticle::minPrice(bool withRequiredAddOns) const
{
    KXMoney price = myPrice;
    if (withRequiredAddOns) {
        for (const KXArticle& addOn : requiredAddOns())
            price = price + addOn.price();
    }
    return price;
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
    // The inner call has an empty price class, so it returns the add-on's own variants and goes no
    // deeper. An unknown price class ends at an invalid article with an empty list.
    return findDependentArticle(priceClass).possibleVariants();
}

QString KXArticle::variantsKeyName(const QString& priceClass) const
{
    const KXArticleVariants first = possibleVariants(priceClass).defaultVariants();
    if (!first.isValid())
        return QString();
    // first() must not be called on an empty list, so this relies on a valid variant set having at
    // least one key.
    const QString key = first.keys().first();
    if (key == QLatin1String("color"))
        return QCoreApplication::translate("KXArticle", "Farbe");
    if (key == QLatin1String("size"))
        return QCoreApplication::translate("KXArticle", "Größe");
    // Other keys are shown untranslated with a capital first letter, "finish" as "Finish".
    return key.left(1).toUpper() + key.mid(1);
}

QStringList KXArticle::toOrderTxt() const
{
    QStringList lines{QStringLiteral("ARTICLEID=%1").arg(myArticleId), QStringLiteral("ARTICLE=%1").arg(orderTxtName())};
    const KXArticleVariants variants = possibleVariants().defaultVariants();
    if (variants.isValid())
        lines << variants.toOrderTxt();
    return lines;
}

void KXArticle::toArtIdAttribute(QDomElement& element) const
{
    element.setAttribute(QStringLiteral("artid"), myArticleId);
}

KXArticle KXArticle::findMostEquivalentArticle(const KXArticleClass& articleClass) const
{
    // Drops the first word of the name. The loop then compares just the first word of what
    // remains, so "Fotobuch Groß Hoch" matches "Kalender Groß Quer". A one-word name leaves
    // nothing to compare and gets the first orderable candidate of the class.
    const QString tail = myEditorName.section(QLatin1Char(' '), 1);
    KXArticle first;
    for (const KXArticle& candidate : KXArticleCatalogue::instance()->articles()) {
        if (!candidate.hasArticleClass(articleClass) || !candidate.isOrderable())
            continue;
        if (!first.isValid())
            first = candidate;
        const QString candidateTail = candidate.myEditorName.section(QLatin1Char(' '), 1);
        if (!tail.isEmpty() && candidateTail.section(QLatin1Char(' '), 0, 0) == tail.section(QLatin1Char(' '), 0, 0))
            return candidate;
    }
    return first;
}

KXArticle KXArticle::findTransferArticle(const KXShippingGroupId& group)
{
    for (const KXArticle& candidate : KXArticleCatalogue::instance()->articles()) {
        if (candidate.hasArticleClass(KXArticleClass(0x80000)) && candidate.shippingGroupId() == group)
            return candidate;
    }
    return KXArticle();
}

KXArticle KXArticle::createFromShipmentMethodId(int shipmentMethodId)
{
    const int articleId = KXOrderOffers::instance()->shipmentFeeArticle(shipmentMethodId);
    // Id 0 stands for a shipment method without a fee article.
    return articleId ? createFromArticleId(articleId) : KXArticle();
}

KXArticle KXArticle::findExpressArticle(const KXExpressKey& key)
{
    const QString priceClass = QStringLiteral("express-%1").arg(key.expressType().value());
    for (const KXArticle& candidate : KXArticleCatalogue::instance()->articles()) {
        if (candidate.priceClass() == priceClass && candidate.shippingGroupId() == key.shippingGroupId())
            return candidate;
    }
    return KXArticle();
}

bool KXArticle::selectedVariantIsNotAccountable() const
{
    // One "none" among the selected values is enough, whatever the other keys hold.
    for (const QString& key : mySelectedVariants.keys()) {
        if (mySelectedVariants.value(key) == QLatin1String("none"))
            return true;
    }
    return false;
}

QSize KXArticle::requiredPixelSize(const KXPageType& pageType, int pageIndex) const
{
    Q_UNUSED(pageType)
    Q_UNUSED(pageIndex)
    return QSize(qCeil(myPrintSizeInMM.width() * GOOD_PIXELS_PER_MM), qCeil(myPrintSizeInMM.height() * GOOD_PIXELS_PER_MM));
}

KXQualityScale KXArticle::qualityOnScaleForPPMM(double pixelsPerMM) const
{
    // Catches NaN and infinity, which a division by a zero print size can produce. Both limits
    // below are inclusive: 10.0 is Good, 5.0 is Fair and 4.9 is Bad.
    if (!qIsFinite(pixelsPerMM))
        return KXQualityScale::Unknown;
    if (pixelsPerMM >= GOOD_PIXELS_PER_MM)
        return KXQualityScale::Good;
    return pixelsPerMM >= FAIR_PIXELS_PER_MM ? KXQualityScale::Fair : KXQualityScale::Bad;
}

bool KXArticle::hasVariantWithKey(const QString& key) const
{
    for (const KXArticleVariants& variant : myVariants) {
        if (variant.keys().contains(key))
            return true;
    }
    return false;
}

QString KXArticle::orderTxtHead() const
{
    const QString name = orderTxtName();
    const int end = name.indexOf(QLatin1Char(']'));
    return end < 0 ? name : name.left(end + 1);
}

double KXArticle::crop2To3Ratio() const
{
    const QSizeF size = printSizeInPixel();
    const double shortSide = qMin(size.width(), size.height());
    // An unset QSizeF is -1 x -1, so the test covers negative sides as well as zero before the
    // division.
    if (shortSide <= 0)
        return 0.0;
    return myVariableWidth ? 1.5 : qMax(size.width(), size.height()) / shortSide;
}

int KXArticle::maxLengthInPixel() const
{
    const QSizeF size = printSizeInPixel();
    const double shortSide = qMin(size.width(), size.height());
    // For a 100 x 130 mm print the sides are 1000 and 1300 pixels: the result is 1500 with
    // variable width, otherwise 1300.
    return qCeil(myVariableWidth ? shortSide * 1.5 : qMax(size.width(), size.height()));
}

int KXArticle::borderWidthInPixel() const
{
    return myBorderColor ? qRound(BORDER_WIDTH_MM * GOOD_PIXELS_PER_MM) : 0;
}

QString KXArticle::describeClassification() const
{
    // isEmpty() also holds for a size that was never set. Below, millimetres become centimetres
    // with at most four significant digits, 297 giving 29.7 in the locale's notation.
    if (myPrintSizeInMM.isEmpty())
        return editorName();
    return QCoreApplication::translate("KXArticle", "%1 %2 x %3 cm")
        .arg(editorName(), QLocale().toString(myPrintSizeInMM.width() / 10.0, 'g', 4),
             QLocale().toString(myPrintSizeInMM.height() / 10.0, 'g', 4));
}
