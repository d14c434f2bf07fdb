#include "KXKeyAccount.h"

#include "KXDirectoryConfig.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

void KXKeyAccount::setupInstance()
{
    const QString fetched = KXDirectoryConfig::dataHome() + QStringLiteral("/keyaccount.json");
    QJsonObject account;
    for (const QString& path : {fetched, KXDirectoryConfig::resource(QStringLiteral("keyaccount.json"))}) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            account = QJsonDocument::fromJson(file.readAll()).object();
        // An unreadable download is no key account: the bundled one holds.
        if (!account.isEmpty())
            break;
    }
    if (account.isEmpty())
        return;
    myShop = account.value(QStringLiteral("shop")).toObject();
    set(account.value(QStringLiteral("id")).toString(), account.value(QStringLiteral("storeId")).toString(),
        QUrl(account.value(QStringLiteral("storeReviewUrl")).toString()));
    setGeneric(account.value(QStringLiteral("generic")).toBool(),
               account.value(QStringLiteral("showPartnerSelectionAtStartup")).toBool());
    setOrderIdentity(KXClientId(account.value(QStringLiteral("clientId")).toString(QStringLiteral("TAV"))),
                     account.value(QStringLiteral("affiliateId")).toString());
}

void KXKeyAccount::set(const QString& id, const QString& storeId, const QUrl& storeReviewUrl)
{
    myId = id;
    myStoreId = storeId;
    myStoreReviewUrl = storeReviewUrl;
}

void KXKeyAccount::setGeneric(bool generic, bool showPartnerSelectionAtStartup)
{
    myGeneric = generic;
    myShowPartnerSelection = showPartnerSelectionAtStartup;
}

void KXKeyAccount::setOrderIdentity(const KXClientId& clientId, const QString& affiliateId)
{
    myClientId = clientId;
    myAffiliateId = affiliateId;
}
