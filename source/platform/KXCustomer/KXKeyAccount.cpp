/*
 * Loads the key account from JSON into the fields that the getters return. setupInstance tries the
 * copy in the data folder first, then the bundled file that accountFileName picks, and hands the
 * values of the first non-empty object to the setters. Each setter overwrites its whole group of
 * fields, so a caller that changes one value must pass the others along.
 */
#include "KXKeyAccount.h"

#include "KXDirectoryConfig.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// With TAV_KEY_ACCOUNT set to "generic" the name becomes "keyaccount-generic.json". It is used
// only when that file exists; otherwise a warning is logged and the default name is returned.
QString KXKeyAccount::accountFileName()
{
    const QString variant = qEnvironmentVariable("TAV_KEY_ACCOUNT").trimmed();
    if (variant.isEmpty())
        return QStringLiteral("keyaccount.json");
    const QString named = QStringLiteral("keyaccount-%1.json").arg(variant);
    if (QFile::exists(KXDirectoryConfig::resource(named)))
        return named;
    qWarning() << "no bundled key account" << named << "- the installation's own is used";
    return QStringLiteral("keyaccount.json");
}

void KXKeyAccount::setupInstance()
{
    const QString fetched = KXDirectoryConfig::dataHome() + QStringLiteral("/keyaccount.json");
    QJsonObject account;
    for (const QString& path : {fetched, KXDirectoryConfig::resource(accountFileName())}) {
        // Read whole once at start: the bundled file is small and the
        // fetched one was bounded by the update check's download cap.
        QFile file(path);
        // Malformed JSON gives a null document, whose object is empty, so the loop goes on to the
        // next path.
        if (file.open(QIODevice::ReadOnly))
            account = QJsonDocument::fromJson(file.readAll()).object();
        // An unreadable download is no key account: the bundled one holds.
        if (!account.isEmpty())
            break;
    }
    // With neither file usable the fields stay as they are, so a reload keeps the account loaded
    // before.
    if (account.isEmpty())
        return;
    myShop = account.value(QStringLiteral("shop")).toObject();
    set(account.value(QStringLiteral("id")).toString(), account.value(QStringLiteral("storeId")).toString(),
        QUrl(account.value(QStringLiteral("storeReviewUrl")).toString()));
    setGeneric(account.value(QStringLiteral("generic")).toBool(),
               account.value(QStringLiteral("showPartnerSelectionAtStartup")).toBool());
    // The default client applies when the key is missing or holds no string.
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
