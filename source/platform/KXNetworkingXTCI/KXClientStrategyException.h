#pragma once

#include <QString>
#include <QUrl>

// How the shop account deviates from the ordinary login and registration:
// connectStrategy bit 0x2 logs customers in on CDiscount's site, 0x4 on
// Fnac's (0x2 wins when both are set); userInsertStrategy (0-6) says how
// new customers register, passwordStrategy how a password is renewed,
// myAccountStrategy 1 the program's own account wizard and 2 the shop's
// single-sign-on page. The app id and secret identify the program towards
// the partner; the secret is never logged. isDefault() tells that the
// account sent no strategy of its own.
class KXClientStrategyException
{
public:
    int connectStrategy() const { return myConnectStrategy; }
    void setConnectStrategy(int strategy) { myConnectStrategy = strategy; }
    QString appId() const { return myAppId; }
    void setAppId(const QString& id) { myAppId = id; }
    QString appSecret() const { return myAppSecret; }
    void setAppSecret(const QString& secret) { myAppSecret = secret; }
    QString connectTarget() const { return myConnectTarget; }
    void setConnectTarget(const QString& target) { myConnectTarget = target; }

    int userInsertStrategy() const { return myUserInsertStrategy; }
    QString userInsertTarget() const { return myUserInsertTarget; }
    void setUserInsert(int strategy, const QString& target)
    {
        myUserInsertStrategy = strategy;
        myUserInsertTarget = target;
    }
    int passwordStrategy() const { return myPasswordStrategy; }
    QString passwordTarget() const { return myPasswordTarget; }
    void setPassword(int strategy, const QString& target)
    {
        myPasswordStrategy = strategy;
        myPasswordTarget = target;
    }
    int myAccountStrategy() const { return myMyAccountStrategy; }
    QUrl myAccountUrl() const { return myMyAccountUrl; }
    void setMyAccount(int strategy, const QUrl& url)
    {
        myMyAccountStrategy = strategy;
        myMyAccountUrl = url;
    }
    // The partner's login page and the address it sends the browser to
    // after the login.
    QUrl loginUrl() const { return myLoginUrl; }
    QUrl redirectUrl() const { return myRedirectUrl; }
    void setPartnerUrls(const QUrl& loginUrl, const QUrl& redirectUrl)
    {
        myLoginUrl = loginUrl;
        myRedirectUrl = redirectUrl;
    }
    bool isDefault() const { return myIsDefault; }
    void setDefault(bool isDefault) { myIsDefault = isDefault; }

private:
    int myConnectStrategy = 0;
    QString myAppId;
    QString myAppSecret;
    QString myConnectTarget;
    int myUserInsertStrategy = 0;
    QString myUserInsertTarget;
    int myPasswordStrategy = 0;
    QString myPasswordTarget;
    int myMyAccountStrategy = 1;
    QUrl myMyAccountUrl;
    QUrl myLoginUrl;
    QUrl myRedirectUrl;
    bool myIsDefault = true;
};
