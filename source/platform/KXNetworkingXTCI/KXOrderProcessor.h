#pragma once

#include "KXNetworkingError.h"

#include <QIcon>
#include <QString>

class KXCredentials;

// Logs customers in to the order server for one connect strategy of the
// shop (0 the program's own login, 2 CDiscount, 4 Fnac) and names the
// order wizard's steps. A partner login sends the partner's token with
// the partner's name, the app id and the connect target; the app secret
// stays in the program.
class KXOrderProcessor
{
public:
    // The order wizard's screens, as the screens and the side bar name them.
    enum OrderWizardScreenId : int {
        NO_SCREEN = 0,
        LOGIN = 1,
        REGISTRATION = 2,
        DOUBLE_OPT_IN = 3,
        BILLING_ADDRESS = 4,
        SHIPPING_ADDRESS = 5,
        STORE_SELECTION = 6,
        PROCESS_ORDER = 7,
        PAYMENT = 8,
        SHIPMENT_METHOD = 9,
        CD_FINAL = 10,
        BURN_PARAMETER = 12,
        CUSTOMER_CARD = 13,
        LOYALTY_PARTNER = 14,
        NET_FINAL = 15,
        ORDER_SUMMARY = 16,
        UPLOAD_TO_PIC_VAULTS = 17,
        TRAMPOLIN_TARGET = 18,
        TRAMPOLIN = 19
    };

    explicit KXOrderProcessor(int connectStrategy);
    virtual ~KXOrderProcessor() = default;

    int connectStrategy() const { return myConnectStrategy; }
    // "cdiscount", "fnac" or empty for the program's own login.
    QString partnerName() const;
    void setAppId(const QString& id) { myAppId = id; }
    void setAppSecret(const QString& secret) { myAppSecret = secret; }
    void setConnectTarget(const QString& target) { myConnectTarget = target; }

    // Runs the login with progress and error display; code 7 (double
    // opt-in open) comes back as a notice, not as an error.
    KXNetworkingError login(const KXCredentials& credentials);
    // Opens the session in which a new customer registers.
    virtual KXNetworkingError prepareRegistration();

    // The side bar's text of a screen's step; status 0 to come, 1 current, 2 done.
    virtual QString statusText(int screenId, int status, bool netBranch, bool cdposBranch) const;
    // The side bar shows no icons of its own per step.
    virtual QIcon statusIcon(int screenId, bool netBranch, bool cdposBranch) const;

private:
    int myConnectStrategy;
    QString myAppId;
    QString myAppSecret;
    QString myConnectTarget;
};
