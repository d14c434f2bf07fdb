/*
 * Declares typed, read-only access to the configuration, shared through one singleton instance.
 * Callers usually ask a "has" getter first and then the matching base URL, because the URL getters
 * do not check the flag themselves.
 */
#pragma once

#include "KXArticle.h"
#include "KXArticleClass.h"
#include "KXCropType.h"
#include "KXSingleton.h"
#include "KXXMLConfig.h"

#include <QStringList>
#include <QUrl>

// The values of the delivery's configuration file "default.xml". Every
// value has a default for a missing file, element or attribute.
class KXApplicationConfig : public KXXMLConfig, public KXSingleton<KXApplicationConfig>
{
    Q_OBJECT
    friend class KXSingleton<KXApplicationConfig>;

public:
    bool allowLogOnShutdown() const;
    // The accounts stay strings and are returned whether or not allowLogOnShutdown() is true.
    QStringList allowableAccounts() const;
    bool hasVideoHelp() const;
    QUrl videoHelpBaseUrl() const;
    bool hasProductHelp() const;
    QUrl productHelpBaseUrl() const;
    bool hasFurtherProductInformation() const;
    QUrl furtherProductInformationBaseUrl() const;
    QString cdromVolume() const;
    QString cdromApplication() const;
    QString cdromPublisher() const;
    QString cdromImageFileName() const;
    QString windowTitle() const;
    bool hidePricesForCDOrders() const;
    bool acceptNewsLetter() const;
    // The default cropping of photo prints, configured by its name.
    KXCropType defaultCropType() const;
    int defaultPriceListProductArtId() const;
    int defaultArticleIdStandardFoto() const;
    int defaultArticleIdPremiumFoto() const;
    int defaultArticleIdPoster() const;
    // Returns 0 for a class other than the three photo classes it distinguishes.
    int defaultArticleId(const KXArticleClass& articleClass) const;
    KXArticle defaultArticle(const KXArticleClass& articleClass) const;

    // Static because it depends on the server address alone and reads nothing from the
    // configuration.
    static QUrl contentServerFolder(const QString& folder);

private:
    // Private, so that instances come from the befriended singleton base.
    KXApplicationConfig();
    QString ordercdChild(const QString& child, const QString& defaultValue) const;
    int findArticleId(const QString& name, int defaultValue) const;
};
