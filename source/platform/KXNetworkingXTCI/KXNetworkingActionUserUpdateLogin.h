#pragma once

#include "KXNetworkingActionXTCI.h"

// Changes the login e-mail or the password of the logged-in account.
class KXNetworkingActionUserUpdateLogin : public KXNetworkingActionXTCI
{
public:
    KXNetworkingActionUserUpdateLogin(bool changeLogin, bool changePassword, const QString& login,
                                      const QString& password);

protected:
    void buildRequest(QDomElement& root) const override;

private:
    bool myChangeLogin;
    bool myChangePassword;
    QString myLogin;
    QString myPassword;
};
