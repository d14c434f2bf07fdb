#pragma once

#include "KXTestHttpServer.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>

// The partners' web logins of the loopback order server and the shop's
// single-sign-on page:
//   GET /cdiscount/login          302 to /cdiscount/redirect.html?code=<new code>
//   GET /fnac/login?nonce=<n>     302 to /fnac/redirect.html?code=<c>&state=<s>;
//                                 400 without a nonce or for one seen before
//   GET /<partner>/redirect.html  the page the partner ends on
//   GET /sso                      the shop's account page
// Every code is redeemable once; a Fnac code only together with its state
// and the nonce it was issued for.
class KXLoopbackPartners
{
public:
    static bool isPartnerPage(const QByteArray& path);
    // *details tells the journal what happened, never a code or nonce.
    void answerPage(const KXTestHttpServer::Request& request, const QUrl& baseUrl, KXTestHttpServer::Response* response,
                    QJsonObject* details);
    // "cdiscount" takes the code itself, "fnac" the JSON text of code,
    // state and nonce. True when the token was issued and not yet redeemed.
    bool redeem(const QString& partner, const QString& token);

private:
    struct FnacGrant
    {
        QString state;
        QString nonce;
    };
    QSet<QString> myCDiscountCodes;
    QHash<QString, FnacGrant> myFnacGrants;
    QSet<QString> mySeenNonces;
};
