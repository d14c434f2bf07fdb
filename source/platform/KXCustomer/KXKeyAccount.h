#pragma once

#include "KXClientId.h"
#include "KXSingleton.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

// The key account (partner) this installation belongs to. Read from the
// bundled "keyaccount.json" (keys: id, storeId, storeReviewUrl, generic,
// showPartnerSelectionAtStartup, clientId, affiliateId). Without a client id
// the installation counts as the program's own client "TAV".
// TAV_KEY_ACCOUNT=<name> takes the bundled "keyaccount-<name>.json" instead
// ("generic": an installation for several partners that lets the user
// choose one at start). The copy that "Nach Aktualisierungen suchen"
// fetched into the data folder takes the bundled file's place. Its "shop"
// object describes the partner's shop (KXKeyAccountShop).
class KXKeyAccount : public KXSingleton<KXKeyAccount>
{
    friend class KXSingleton<KXKeyAccount>;

public:
    QString keyAccountId() const { return myId; }
    QString storeId() const { return myStoreId; }
    QUrl storeReviewUrl() const { return myStoreReviewUrl; }
    void set(const QString& id, const QString& storeId, const QUrl& storeReviewUrl);
    // Who the installation's orders name as client and as affiliate partner.
    KXClientId clientID() const { return myClientId; }
    QString affiliateID() const { return myAffiliateId; }
    void setOrderIdentity(const KXClientId& clientId, const QString& affiliateId);
    // A generic installation serves several partners; the user may pick one at start.
    bool isGeneric() const { return myGeneric; }
    bool showPartnerSelctionAtStartup() const { return myShowPartnerSelection; }
    void setGeneric(bool generic, bool showPartnerSelectionAtStartup);
    // How many stores the partner has: 3 stands for one favourite store
    // per customer, the others list every store.
    int storesMagnitude() const { return myStoresMagnitude; }
    void setStoresMagnitude(int magnitude) { myStoresMagnitude = magnitude; }
    // Test installations carry a key account id beginning with "TEST".
    bool isTestClient() const { return myId.startsWith(QLatin1String("TEST"), Qt::CaseInsensitive); }
    QJsonObject shop() const { return myShop; }
    // Reads the key account's data again (after the update check fetched it).
    void reload() { setupInstance(); }

    // The bundled file the account is read from.
    static QString accountFileName();

protected:
    void setupInstance() override;

private:
    KXKeyAccount() = default;
    QString myId;
    QString myStoreId;
    QUrl myStoreReviewUrl;
    bool myGeneric = false;
    bool myShowPartnerSelection = false;
    KXClientId myClientId{QStringLiteral("TAV")};
    QString myAffiliateId;
    int myStoresMagnitude = 1;
    QJsonObject myShop;
};
