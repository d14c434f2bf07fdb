#pragma once

#include "KXTestHttpServer.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

// The loopback order server's hostile answers: the next count requests of
// one kind get, unprocessed, an answer that a careful client refuses.
// Set by the /control switch
//   {"hostile": {"kind": K, "on": T, "count": N}}
// with T "calculation", "declaration", "upload" or "finish" (count 1 when
// left out; 0 ends it) and K one of
//   "malformed"     XML that never closes its root element
//   "entities"      an entity bomb: a DOCTYPE whose entities expand to 20 GB
//   "huge"          1 GB of 'a', made as it is sent, without a length
//   "trickle"       a good answer, one byte a second after the head
//   "silence"       reads the request, never answers
//   "reset"         resets the connection; an upload while it arrives
//   "http500"       status 500
//   "redirect"      302 to the same address
//   "content_type"  a good answer as "text/html"
class KXLoopbackHostility
{
public:
    enum class Kind { Malformed, Entities, Huge, Trickle, Silence, Reset, Http500, Redirect, ContentType };
    enum class Target { Calculation, Declaration, Upload, Finish };

    // False, leaving everything as it was, for an unknown kind or target.
    bool apply(const QJsonObject& hostile, QString* error);
    // For an XTCI request by its root element's name, or "upload": true
    // and the hostile *response when one is due, counting down.
    bool take(const QString& request, const QUrl& address, KXTestHttpServer::Response* response);
    // The kind of the answers set last.
    QString kindName() const { return kinds().key(myKind); }
    // The same for an upload whose head has arrived: only a reset acts
    // before the body.
    bool takeAtHead(KXTestHttpServer::Response* response);

private:
    static const QHash<QString, Kind>& kinds();
    static bool targetOf(const QString& request, Target* target);

    Kind myKind = Kind::Malformed;
    Target myTarget = Target::Calculation;
    int myLeft = 0;
};
