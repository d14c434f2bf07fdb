#pragma once

#include "KXCredentials.h"
#include "KXNetworkingActionXTCI.h"

// Logs in to the order server and opens the session. A partner login
// names the partner, the program's app id there and the connect target;
// its credentials carry the partner's token as the password.
class KXNetworkingActionLogin : public KXNetworkingActionXTCI
{
public:
    explicit KXNetworkingActionLogin(const KXCredentials& credentials, const QString& partner = QString(),
                                     const QString& appId = QString(), const QString& connectTarget = QString());

protected:
    void buildRequest(QDomElement& root) const override;
    void takeAnswer(const KXNetworkingResult& result) override;

private:
    KXCredentials myCredentials;
    QString myPartner;
    QString myAppId;
    QString myConnectTarget;
};
