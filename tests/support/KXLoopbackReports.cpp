/*
 * Acknowledges a posted text report with "ok" and notes its kind in the details; other methods get
 * status 405.
 */
#include "KXLoopbackReports.h"

void KXLoopbackReports::answer(const KXTestHttpServer::Request& request, KXTestHttpServer::Response* response,
                               QJsonObject* details)
{
    if (request.method != "POST") {
        response->status = 405;
        return;
    }
    const QString text = QString::fromUtf8(request.body).trimmed();
    // "Usagedata:1 C:1" gives "Usagedata"; an empty body gives an empty kind and is still
    // acknowledged.
    const QString kind = text.section(QLatin1Char(':'), 0, 0);
    details->insert(QStringLiteral("report"), kind == QLatin1String("Usagedata") ? text : kind);
    response->contentType = "text/plain; charset=utf-8";
    response->body = "ok";
}
