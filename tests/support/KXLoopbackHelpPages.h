#pragma once

#include "KXTestHttpServer.h"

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
    static void answerPage(const KXTestHttpServer::Request& request, KXTestHttpServer::Response* response);
};
