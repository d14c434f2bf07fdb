#pragma once

#include <QString>

// A login: e-mail and password. A partner login passes an empty login and
// the partner's token as the password. Neither value is ever logged.
class KXCredentials
{
public:
    KXCredentials(const QString& login, const QString& password) : myLogin(login), myPassword(password) {}

    QString login() const { return myLogin; }
    QString password() const { return myPassword; }
    bool isTokenLogin() const { return myLogin.isEmpty(); }

private:
    QString myLogin;
    QString myPassword;
};
