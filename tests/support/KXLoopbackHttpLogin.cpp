/*
 * Decides for each request whether a Basic login is still owed and, if so, builds the refusal.
 * apply() checks the settings and stores them together; demandsLogin() compares the request's
 * header with the one value they yield. Nothing is remembered between requests, so each one has to
 * bring the login again.
 */
#include "KXLoopbackHttpLogin.h"

bool KXLoopbackHttpLogin::apply(const QJsonObject& settings, QString* error)
{
    const QString as = settings.value(QStringLiteral("as")).toString(QStringLiteral("off"));
    Kind kind = Kind::Off;
    if (as == QLatin1String("server"))
        kind = Kind::Server;
    else if (as == QLatin1String("proxy"))
        kind = Kind::Proxy;
    else if (as != QLatin1String("off")) {
        *error = QStringLiteral("http_login: \"as\" is \"server\", \"proxy\" or \"off\", not \"%1\"").arg(as);
        return false;
    }
    const QString user = settings.value(QStringLiteral("user")).toString();
    // A user is required only when switching on; switching off passes without one and overwrites
    // the stored login.
    if (kind != Kind::Off && user.isEmpty()) {
        *error = QStringLiteral("http_login needs a user");
        return false;
    }
    myKind = kind;
    myUser = user;
    myPassword = settings.value(QStringLiteral("password")).toString();
    myRealm = settings.value(QStringLiteral("realm")).toString(QStringLiteral("Testshop"));
    return true;
}

bool KXLoopbackHttpLogin::demandsLogin(const KXTestHttpServer::Request& request, KXTestHttpServer::Response* response,
                                       QString* detail) const
{
    if (myKind == Kind::Off)
        return false;
    const QByteArray path = request.pathWithoutQuery();
    // The /control exemption holds for every method, the one for /orders only for GET.
    if (path == "/control" || (path == "/orders" && request.method == "GET"))
        return false;
    const bool proxy = myKind == Kind::Proxy;
    const QByteArray given = request.header(proxy ? "proxy-authorization" : "authorization");
    // User "a" with password "b" gives "Basic YTpi", the base64 of "a:b". The header must equal
    // this byte for byte.
    const QByteArray expected = "Basic " + (myUser + QLatin1Char(':') + myPassword).toUtf8().toBase64();
    // *detail is set here although no login is demanded; the two returns above leave it as it was.
    if (given == expected) {
        *detail = QStringLiteral("taken");
        return false;
    }
    *detail = given.isEmpty() ? QStringLiteral("asked") : QStringLiteral("refused");
    *response = KXTestHttpServer::Response();
    response->status = proxy ? 407 : 401;
    response->contentType = "text/plain; charset=utf-8";
    response->body = proxy ? "proxy login required" : "login required";
    const QByteArray challenge = "Basic realm=\"" + myRealm.toUtf8() + "\"";
    response->headers << qMakePair(QByteArray(proxy ? "Proxy-Authenticate" : "WWW-Authenticate"), challenge);
    return true;
}
