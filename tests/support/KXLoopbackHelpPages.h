#pragma once

#include "KXTestHttpServer.h"

#include <QJsonObject>

// The help pages of the loopback order server, German pages bundled with
// it (help/*.html):
//   GET /help/<topic>             the page of a help topic or of the
//                                 provider's legal texts ("datenschutz",
//                                 "agb", "impressum") and of its shipping
//                                 costs ("versandkosten"); "index" lists
//                                 the help topics, which are the program's
//                                 help ids; 404 with a German page that
//                                 links the index for an unknown topic
//   GET /videohelp/...?<query>    the video help page, which plays
//   GET /videohelp/<name>.webm    a video the build made into
//                                 loopback-data/videohelp/ beside the
//                                 program's folder (404 without it)
//   GET /producthelp/...?<query>  the product details page
//   GET /partner/...?<query>      a page that lists each query item as
//                                 <li id="<key>">key=value</li>
//   GET /helplinks                a page with the links "pricelist:help"
//                                 and "Pricelist" (only the first opens the
//                                 price list)
// "style.css" below each of them is the pages' style sheet.
class KXLoopbackHelpPages
{
public:
    static bool isHelpPage(const QByteArray& path);
    // The query also goes into details (parameter name to value), so that a
    // journey or test finds it in the journal.
    static void answerPage(const KXTestHttpServer::Request& request, KXTestHttpServer::Response* response,
                           QJsonObject* details = nullptr);

    // Where the videos of the video help lie.
    static QString videoFolder();

private:
    // The shipping costs ("/help/versandkosten") of the bundled catalogue.
    static QByteArray shippingCostsPage();
    static void answerVideo(const QByteArray& name, KXTestHttpServer::Response* response);
    // The bundled file, empty when there is none.
    static QByteArray bundled(const QString& name);
    static void answerTopic(const QByteArray& topic, KXTestHttpServer::Response* response);
};
