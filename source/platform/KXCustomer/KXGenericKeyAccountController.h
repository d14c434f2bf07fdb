#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

#include <QObject>
#include <QPixmap>

// A generic installation belongs to no partner until the user picks one.
// The pick is a prompt whose answer text is the partner's key-account id;
// the chosen id is kept in the settings and becomes the current key account.
class KXGenericKeyAccountController : public QObject, public KXSettings, public KXSingleton<KXGenericKeyAccountController>
{
    Q_OBJECT
    friend class KXSingleton<KXGenericKeyAccountController>;

public:
    bool hasBeenConfiguredToKeyAccount() const { return !configuredKeyAccountId().isEmpty(); }
    QString configuredKeyAccountId() const { return value(QStringLiteral("configuredKeyAccount")).toString(); }
    // The generic installation's own key-account id, kept when a partner's
    // id takes its place.
    QString genericMasterKeyAccountId() const;
    // A generic installation the user has given to a partner.
    bool isConfiguredGeneric() const;
    // A generic installation that belongs to no partner yet.
    bool isUnconfiguredGeneric() const;
    // What the pages show of the chosen partner ("keyaccounts.json" of the
    // bundled data: per id a "hint" and a "logo" file); empty for an
    // installation of its own and for a partner without them.
    QString keyAccountHint() const;
    QPixmap keyAccountLogo() const;
    // Lets the user choose the partner and loads its key account; false
    // when nothing was chosen or the account could not be loaded.
    bool selectKeyAccount();

signals:
    // The key account changed what the order display and its actions offer.
    void updateOrderDisplayContent();

private:
    KXGenericKeyAccountController() : KXSettings(QStringLiteral("GenericKeyAccount")) {}

    // The chosen partner's entry, read once per partner and data folder:
    // the cart page asks for hint and logo on every content update.
    struct PartnerEntry
    {
        QString source;
        QString hint;
        QPixmap logo;
    };
    const PartnerEntry& partnerEntry() const;

    mutable PartnerEntry myPartner;
};
