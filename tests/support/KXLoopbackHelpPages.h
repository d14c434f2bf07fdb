#pragma once

#include "KXTestHttpServer.h"

#include <QJsonObject>

// The help pages of the loopback order server:
//   GET /videohelp/...?<query>    a page that lists each query item as
//   GET /producthelp/...?<query>  <li id="<key>">key=value</li>
//   GET /helplinks                a page with the links "pricelist:help"
//                                 and "Pricelist" (only the first opens the
//                                 price list)
class KXLoopbackHelpPages
{
public:
    static bool isHelpPage(const QByteArray& path);
    // The echoed query also goes into details (parameter name to value), so
    // that a journey finds it in the journal.
    static void answerPage(const KXTestHttpServer::Request& request, KXTestHttpServer::Response* response,
                           QJsonObject* details = nullptr);
};
