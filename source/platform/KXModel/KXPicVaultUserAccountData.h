#pragma once

#include <QString>

// The logged-in cloud-store account as the store describes it. Invalid
// while the account's e-mail address is not confirmed: then only the
// address is known.
class KXPicVaultUserAccountData
{
public:
    KXPicVaultUserAccountData() = default;
    KXPicVaultUserAccountData(bool valid, const QString& firstName, const QString& lastName, const QString& email)
        : myValid(valid), myFirstName(firstName), myLastName(lastName), myEmail(email)
    {
    }

    bool isValid() const { return myValid; }
    QString firstName() const { return myFirstName; }
    QString lastName() const { return myLastName; }
    QString email() const { return myEmail; }

private:
    bool myValid = false;
    QString myFirstName;
    QString myLastName;
    QString myEmail;
};
