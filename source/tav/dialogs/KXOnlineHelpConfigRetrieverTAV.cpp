/*
 * Answers the help system's questions about addresses and parameters by asking the program's
 * singletons at each call, so nothing is cached here. A kind of help exists only if both the base
 * class and the configuration say so. The three parameter methods take the base class's map for
 * their kind and pass it through pageParameter, which adds the common parameters and the page's
 * id.
 */
#include "KXOnlineHelpConfigRetrieverTAV.h"

#include "KXApplicationConfig.h"
#include "KXApplicationController.h"
#include "KXApplicationLocale.h"
#include "KXCopsUrlRegistry.h"
#include "KXGenericKeyAccountController.h"
#include "KXKeyAccount.h"
#include "KXModel.h"
#include "KXPhotoFunController.h"
#include "KXPlatformIndependent.h"
#include "KXServerAddress.h"
#include "KXVersionConfig.h"

namespace {
const int HELP_EDITOR_MODE = 2;
}

KXOnlineHelpConfigRetrieverTAV::KXOnlineHelpConfigRetrieverTAV(QObject* parent) : KXOnlineHelpConfigRetriever(parent)
{
}

// Content pages come from the site map when the server named them, else
// from the server's help folder.
QUrl KXOnlineHelpConfigRetrieverTAV::helpUrl(const QString& id) const
{
    // The registry is asked first, so an entry there replaces the address in the help folder for
    // the same id.
    if (hasCopsUrl(id))
        return copsUrl(id);
    return KXServerAddress::url(QStringLiteral("help/") + id);
}

bool KXOnlineHelpConfigRetrieverTAV::hasVideoHelp(const QString& id) const
{
    // The base class decides for the single id, the configuration for video help as a whole;
    // either one can switch it off.
    return KXOnlineHelpConfigRetriever::hasVideoHelp(id) && KXApplicationConfig::instance()->hasVideoHelp();
}

QUrl KXOnlineHelpConfigRetrieverTAV::videoHelpBaseUrl() const
{
    return KXApplicationConfig::instance()->videoHelpBaseUrl();
}

QMap<QString, QString> KXOnlineHelpConfigRetrieverTAV::videoParameter(const QString& id) const
{
    // The product is inserted after this call, so it replaces an entry of that name from the base
    // class or the common parameters.
    QMap<QString, QString> parameters = pageParameter(KXOnlineHelpConfigRetriever::videoParameter(id), id);
    KXApplicationController* application = KXApplicationController::instance();
    if (application->currentModeID() == HELP_EDITOR_MODE) {
        // The cast gives null when another controller is current, and an editor may have no model
        // yet; the address then simply carries no product.
        auto* editor = qobject_cast<KXPhotoFunController*>(application->currentController());
        if (editor && editor->model())
            parameters.insert(QStringLiteral("product"), editor->model()->article().orderTxtName());
    }
    return parameters;
}

bool KXOnlineHelpConfigRetrieverTAV::hasProductHelp(const QString& id) const
{
    return KXOnlineHelpConfigRetriever::hasProductHelp(id) && KXApplicationConfig::instance()->hasProductHelp();
}

QUrl KXOnlineHelpConfigRetrieverTAV::productHelpBaseUrl() const
{
    return KXApplicationConfig::instance()->productHelpBaseUrl();
}

QMap<QString, QString> KXOnlineHelpConfigRetrieverTAV::productParameter(const QString& id) const
{
    return pageParameter(KXOnlineHelpConfigRetriever::productParameter(id), id);
}

bool KXOnlineHelpConfigRetrieverTAV::hasFurtherProductInformation(const QString& id) const
{
    // The base class is asked first, and the configuration only if it agrees.
    return KXOnlineHelpConfigRetriever::hasFurtherProductInformation(id) &&
           KXApplicationConfig::instance()->hasFurtherProductInformation();
}

QUrl KXOnlineHelpConfigRetrieverTAV::furtherProductInformationBaseUrl() const
{
    return KXApplicationConfig::instance()->furtherProductInformationBaseUrl();
}

QMap<QString, QString> KXOnlineHelpConfigRetrieverTAV::furtherProductInformationParameter(const QString& id) const
{
    return pageParameter(KXOnlineHelpConfigRetriever::furtherProductInformationParameter(id), id);
}

bool KXOnlineHelpConfigRetrieverTAV::hasCopsUrl(const QString& key) const
{
    return KXCopsUrlRegistry::instance()->hasUrl(key);
}

QUrl KXOnlineHelpConfigRetrieverTAV::copsUrl(const QString& key) const
{
    return KXCopsUrlRegistry::instance()->url(key);
}

// Describes the installation, not the page: nothing here depends on an id, so the result fits
// every kind of help.
QMap<QString, QString> KXOnlineHelpConfigRetrieverTAV::commonParameter() const
{
    const KXKeyAccount* account = KXKeyAccount::instance();
    const KXGenericKeyAccountController* generic = KXGenericKeyAccountController::instance();
    QMap<QString, QString> parameters{
        {QStringLiteral("os"), KXPlatformIndependent::instance()->osType()},
        {QStringLiteral("clientid"), account->clientID().toString()},
        {QStringLiteral("version"), KXVersionConfig::currentVersion().prettyPrinted()},
        {QStringLiteral("language"), KXApplicationLocale::languageToCode()},
        {QStringLiteral("country"), KXApplicationLocale::countryToCode()},
    };
    // Together with the next condition this gives three cases: a generic installation without a
    // chosen partner sends only genericmasterkeyaccount, one with a partner sends both keys, and
    // any other installation sends only keyaccount.
    if (account->isGeneric())
        parameters.insert(QStringLiteral("genericmasterkeyaccount"), generic->genericMasterKeyAccountId());
    // A generic installation names a partner only once one was chosen.
    if (!account->isGeneric() || generic->hasBeenConfiguredToKeyAccount())
        parameters.insert(QStringLiteral("keyaccount"), account->keyAccountId());
    return parameters;
}

// The map is taken by value, so the entries are added to a copy and the caller's own map stays as
// it was.
QMap<QString, QString> KXOnlineHelpConfigRetrieverTAV::pageParameter(QMap<QString, QString> parameters,
                                                                     const QString& id) const
{
    const QMap<QString, QString> common = commonParameter();
    // QMap::insert replaces the value of an existing key, so the common parameters win over equal
    // keys from the base class.
    for (auto it = common.cbegin(); it != common.cend(); ++it)
        parameters.insert(it.key(), it.value());
    // Inserted last, so that the id asked for wins over any id entry already in the map.
    parameters.insert(QStringLiteral("id"), id);
    return parameters;
}
