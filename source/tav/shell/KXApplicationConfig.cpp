/*
 * Looks up each setting in the XML document through the base class and supplies the default in the
 * same call. Flags and addresses come from attributes, the window title and article ids from
 * element texts, and the disc labels from children of the "ordercd" element. The help addresses
 * fall back to folders on the content server. A default article is found in steps: the class mask
 * selects a getter, the getter reads the id, and the id creates the article.
 */
#include "KXApplicationConfig.h"

#include "KXKeyAccountTexts.h"
#include "KXServerAddress.h"

KXApplicationConfig::KXApplicationConfig() : KXXMLConfig(QStringLiteral("default.xml"), true) {}

// The content pages live on the server the program orders from, unencrypted;
// without a server address there is no content folder (and no help link).
QUrl KXApplicationConfig::contentServerFolder(const QString& folder)
{
    QUrl url = KXServerAddress::url(folder);
    // An empty URL must stay empty: setting a scheme would turn it into "http:" and callers could
    // no longer tell that there is no server.
    if (url.isValid() && !url.isEmpty())
        url.setScheme(QStringLiteral("http"));
    return url;
}

bool KXApplicationConfig::allowLogOnShutdown() const
{
    return getBoolAttributeOfNode(QStringLiteral("allowLogOnShutdown"), QStringLiteral("enabled"), false);
}

// The text is split at commas without trimming, so "1, 2" gives "1" and " 2", and "1,,2" keeps an
// empty entry in the middle.
QStringList KXApplicationConfig::allowableAccounts() const
{
    return getAttributeOfNode(QStringLiteral("allowLogOnShutdown"), QStringLiteral("allowableAccounts"),
                              QStringLiteral("6822,10422,2297,11665"))
        .split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

bool KXApplicationConfig::hasVideoHelp() const
{
    return getBoolAttributeOfNode(QStringLiteral("videoHelp"), QStringLiteral("enabled"), true);
}

QUrl KXApplicationConfig::videoHelpBaseUrl() const
{
    // The fallback is an argument and is therefore built on each call, even when an address is
    // configured.
    return QUrl(getAttributeOfNode(QStringLiteral("videoHelp"), QStringLiteral("url"),
                                   contentServerFolder(QStringLiteral("videohelp/")).toString()));
}

bool KXApplicationConfig::hasProductHelp() const
{
    return getBoolAttributeOfNode(QStringLiteral("productHelp"), QStringLiteral("enabled"), false);
}

QUrl KXApplicationConfig::productHelpBaseUrl() const
{
    return QUrl(getAttributeOfNode(QStringLiteral("productHelp"), QStringLiteral("url"),
                                   contentServerFolder(QStringLiteral("producthelp/")).toString()));
}

bool KXApplicationConfig::hasFurtherProductInformation() const
{
    return getBoolAttributeOfNode(QStringLiteral("furtherProductInformation"), QStringLiteral("enabled"), false);
}

// Shares the default folder "producthelp/" with productHelpBaseUrl(); the two differ only through
// their configured addresses.
QUrl KXApplicationConfig::furtherProductInformationBaseUrl() const
{
    return QUrl(getAttributeOfNode(QStringLiteral("furtherProductInformation"), QStringLiteral("url"),
                                   contentServerFolder(QStringLiteral("producthelp/")).toString()));
}

QString KXApplicationConfig::ordercdChild(const QString& child, const QString& defaultValue) const
{
    // Needs no check for missing elements, since a null DOM element yields an empty text. An
    // element that is present but empty gets the default as well.
    const QString text = findDomNode(QStringLiteral("ordercd")).firstChildElement(child).text();
    return text.isEmpty() ? defaultValue : text;
}

QString KXApplicationConfig::cdromVolume() const
{
    return ordercdChild(QStringLiteral("volumename"), QStringLiteral("Order CD"));
}

QString KXApplicationConfig::cdromApplication() const
{
    return ordercdChild(QStringLiteral("application"), QStringLiteral("BrIx Offline Client"));
}

QString KXApplicationConfig::cdromPublisher() const
{
    return ordercdChild(QStringLiteral("publisher"), QStringLiteral("BrIx Color"));
}

QString KXApplicationConfig::cdromImageFileName() const
{
    return ordercdChild(QStringLiteral("isoimage"), KXKeyAccountTexts::defaultFilenameISO());
}

QString KXApplicationConfig::windowTitle() const
{
    // Without a configured title the result is an empty string.
    return findNode(QStringLiteral("windowtitle"), QString());
}

bool KXApplicationConfig::hidePricesForCDOrders() const
{
    return getBoolAttributeOfNode(QStringLiteral("hidepricesforcdorders"), QStringLiteral("enabled"), true);
}

bool KXApplicationConfig::acceptNewsLetter() const
{
    return getBoolAttributeOfNode(QStringLiteral("acceptNewsLetter"), QStringLiteral("on"), false);
}

KXCropType KXApplicationConfig::defaultCropType() const
{
    return KXCropType(
        getAttributeOfNode(QStringLiteral("imageordering"), QStringLiteral("defaultCropping"), QStringLiteral("noCrop")));
}

int KXApplicationConfig::findArticleId(const QString& name, int defaultValue) const
{
    const QString text = findNode(name, QString());
    // Only an empty text selects the default; toInt() turns a text that is not a number into 0.
    if (text.isEmpty())
        return defaultValue;
    return text.toInt();
}

int KXApplicationConfig::defaultPriceListProductArtId() const
{
    return findArticleId(QStringLiteral("defaultPriceListProductArtId"), 9141);
}

int KXApplicationConfig::defaultArticleIdStandardFoto() const
{
    return findArticleId(QStringLiteral("defaultImageSize"), 7926);
}

int KXApplicationConfig::defaultArticleIdPremiumFoto() const
{
    return findArticleId(QStringLiteral("defaultImageSizePremium"), 7927);
}

int KXApplicationConfig::defaultArticleIdPoster() const
{
    return findArticleId(QStringLiteral("defaultImageSizePoster"), 9632);
}

int KXApplicationConfig::defaultArticleId(const KXArticleClass& articleClass) const
{
    // The mask is compared as a whole, so a combination such as 0x18000 matches no case and gives
    // 0. The mask 0x10000 gives 7927 unless "defaultImageSizePremium" is configured.
    switch (articleClass.mask()) {
    case 0x8000:
        return defaultArticleIdStandardFoto();
    case 0x10000:
        return defaultArticleIdPremiumFoto();
    case 0x20000:
        return defaultArticleIdPoster();
    default:
        return 0;
    }
}

KXArticle KXApplicationConfig::defaultArticle(const KXArticleClass& articleClass) const
{
    // For a class without a default, the article is created from the id 0.
    return KXArticle::createFromArticleId(defaultArticleId(articleClass));
}
