#pragma once

#include "KXTestHttpServer.h"

#include <QJsonObject>
#include <QString>

// The order server asking for an HTTP login (Basic) before it answers
// anything: as the server itself (status 401 with "WWW-Authenticate") or as
// a proxy in between (status 407 with "Proxy-Authenticate"). Set by the
// scenario's key or the control switch
//   {"http_login": {"as": "server" | "proxy", "user": "kunde",
//                   "password": "geheim", "realm": "Testshop"}}
// ("as": "off", or an empty object, ends it). POST /control and GET /orders
// need no login: they are the tests' and journeys' own looks. The journal
// names what happened in details "http_login" ("asked": no login came,
// "refused": a wrong one, "taken"), never the login itself.
class KXLoopbackHttpLogin
{
public:
    // False, leaving everything as it was, for settings it cannot use.
    bool apply(const QJsonObject& settings, QString* error);
    bool isOn() const { return myKind != Kind::Off; }
    // True with the refusal in *response when the request lacks the login;
    // *detail says what happened (also for a login taken).
    bool demandsLogin(const KXTestHttpServer::Request& request, KXTestHttpServer::Response* response,
                      QString* detail) const;

private:
    enum class Kind { Off, Server, Proxy };
    Kind myKind = Kind::Off;
    QString myUser;
    QString myPassword;
    QString myRealm;
};
