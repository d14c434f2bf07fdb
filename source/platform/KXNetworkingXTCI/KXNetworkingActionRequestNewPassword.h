#pragma once

#include "KXNetworkingActionXTCI.h"

// Asks the server to mail a new password to the address. The server
// answers unknown addresses as known ones, so the answer tells nobody
// which addresses have an account.
class KXNetworkingActionRequestNewPassword : public KXNetworkingActionXTCI
{
public:
    explicit KXNetworkingActionRequestNewPassword(const QString& email);

protected:
    void buildRequest(QDomElement& root) const override;

private:
    QString myEmail;
};
