/*
 * Plays the partners' login pages and later checks the tokens that came out of them. answerPage()
 * issues a random code, remembers it and redirects with it to the partner's closing page; redeem()
 * takes the token afterwards and strikes the code off when it fits. Codes, grants and seen nonces
 * are kept in the object, so issuing and redeeming need the same instance.
 */
#include "KXLoopbackPartners.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

namespace {
const QByteArray HTML_TYPE = "text/html; charset=utf-8";

QString randomText(int length)
{
    // I, O, l, 0 and 1 are left out as easily confused, and what remains needs no escaping in an
    // address.
    static const QString alphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet.at(QRandomGenerator::global()->bounded(alphabet.size()));
    return text;
}
}

bool KXLoopbackPartners::isPartnerPage(const QByteArray& path)
{
    // Whole paths are compared, so the query must already be cut off: "/sso?x=1" would not be
    // recognised.
    return path == "/cdiscount/login" || path == "/cdiscount/redirect.html" || path == "/fnac/login" ||
           path == "/fnac/redirect.html" || path == "/sso";
}

void KXLoopbackPartners::answerPage(const KXTestHttpServer::Request& request, const QUrl& baseUrl,
                                    KXTestHttpServer::Response* response, QJsonObject* details)
{
    response->contentType = HTML_TYPE;
    const QByteArray path = request.pathWithoutQuery();
    // Parsed from the full request path, since the variable path no longer has its query.
    const QUrlQuery query(QUrl(QString::fromUtf8(request.path)));
    if (path == "/cdiscount/login") {
        const QString code = randomText(24);
        myCDiscountCodes.insert(code);
        // Resolved as a relative address: a base path of "/shop/" gives
        // "/shop/cdiscount/redirect.html", but "/shop" without the final slash gives
        // "/cdiscount/redirect.html".
        QUrl target = baseUrl.resolved(QUrl(QStringLiteral("cdiscount/redirect.html")));
        target.setQuery(QUrlQuery{{QStringLiteral("code"), code}});
        response->status = 302;
        response->location = target.toEncoded();
        *details = {{QStringLiteral("partner"), QStringLiteral("cdiscount")}, {QStringLiteral("issued"), true}};
        return;
    }
    if (path == "/fnac/login") {
        const QString nonce = query.queryItemValue(QStringLiteral("nonce"), QUrl::FullyDecoded);
        *details = {{QStringLiteral("partner"), QStringLiteral("fnac")}};
        if (nonce.isEmpty() || mySeenNonces.contains(nonce)) {
            response->status = 400;
            response->body = KXTestHttpServer::htmlPage(QStringLiteral("Anmeldung nicht möglich"),
                                                        QStringLiteral("<p>Ungültige Anfrage.</p>"));
            details->insert(QStringLiteral("issued"), false);
            return;
        }
        // A nonce stays seen even after its code is redeemed, so loading the same login address
        // twice gives 400 the second time.
        mySeenNonces.insert(nonce);
        const QString code = randomText(24);
        const QString state = randomText(12);
        myFnacGrants.insert(code, FnacGrant{state, nonce});
        QUrl target = baseUrl.resolved(QUrl(QStringLiteral("fnac/redirect.html")));
        target.setQuery(QUrlQuery{{QStringLiteral("code"), code}, {QStringLiteral("state"), state}});
        response->status = 302;
        response->location = target.toEncoded();
        details->insert(QStringLiteral("issued"), true);
        return;
    }
    if (path == "/sso") {
        response->body = KXTestHttpServer::htmlPage(QStringLiteral("Mein Konto"),
                                                    QStringLiteral("<p>Ihre Kontodaten beim Händler.</p>"));
        return;
    }
    // Any path not handled above ends here, the two redirect pages among them, so isPartnerPage()
    // has to be asked first.
    response->body = KXTestHttpServer::htmlPage(QStringLiteral("Anmeldung abgeschlossen"),
                                                QStringLiteral("<p>Sie werden weitergeleitet.</p>"));
}

bool KXLoopbackPartners::redeem(const QString& partner, const QString& token)
{
    if (partner == QLatin1String("cdiscount"))
        return myCDiscountCodes.remove(token);
    if (partner != QLatin1String("fnac"))
        return false;
    // Text that is not a JSON object gives an empty code, and no grant is stored under one.
    const QJsonObject answer = QJsonDocument::fromJson(token.toUtf8()).object();
    const QString code = answer.value(QStringLiteral("code")).toString();
    const auto grant = myFnacGrants.constFind(code);
    // The end test must come first, as the others read through the iterator. A wrong state or
    // nonce leaves the grant in place, so the right token can still redeem it.
    if (grant == myFnacGrants.constEnd() || grant->state != answer.value(QStringLiteral("state")).toString() ||
        grant->nonce != answer.value(QStringLiteral("nonce")).toString())
        return false;
    myFnacGrants.erase(grant);
    return true;
}
