#pragma once

#include "KXTestHttpServer.h"

#include <QJsonObject>

// The text reports the program sends to its server (POST /report): the
// usage-data decision ("Usagedata:1 C:1"), satisfaction feedback and the
// like. Each is taken with status 200; the journal names its kind (the
// text before the first colon) and, for the usage-data decision, the
// whole line, which holds nothing personal.
class KXLoopbackReports
{
public:
    static bool isReportPath(const QByteArray& path) { return path == "/report"; }
    static void answer(const KXTestHttpServer::Request& request, KXTestHttpServer::Response* response,
                       QJsonObject* details);
};
