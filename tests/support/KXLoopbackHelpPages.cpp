/*
 * Answers the help paths from pages in the Qt resources, from video files on disk or with HTML put
 * together here. The answer starts out as HTML, and the style sheet and the videos change the
 * content type. Topic and video names come from the request and must match a pattern before a file
 * of that name is opened. The last branch takes whatever path is left as a partner page, so
 * callers ask isHelpPage() first.
 */
#include "KXLoopbackHelpPages.h"

#include "KXArticleCatalogue.h"
#include "KXOrderOffers.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {
const QByteArray HTML = "text/html; charset=utf-8";
const QByteArray STYLE_SHEET = "style.css";
}

// The pages are compiled into this static library (outside any namespace,
// as the resource's initializer is declared there).
static void initBundledPages()
{
    // The static's initializer runs once, however often this is called. The explicit call is
    // needed because a linker may drop a static library's resource initializer, and the pages
    // would then not be found.
    static const bool done = [] {
        Q_INIT_RESOURCE(helppages);
        return true;
    }();
    Q_UNUSED(done);
}

// Expects the path without its query, as "/helplinks" is compared as a whole. A bare "/help" is no
// help page, since that prefix includes the slash.
bool KXLoopbackHelpPages::isHelpPage(const QByteArray& path)
{
    return path.startsWith("/help/") || path.startsWith("/videohelp") || path.startsWith("/producthelp")
           || path.startsWith("/partner/") || path == "/helplinks";
}

// A missing file and an empty one look alike to the caller; answerTopic() takes both as an unknown
// topic.
QByteArray KXLoopbackHelpPages::bundled(const QString& name)
{
    initBundledPages();
    QFile file(QStringLiteral(":/loopback-help/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray KXLoopbackHelpPages::shippingCostsPage()
{
    // The shop's own figures: the bundled catalogue's shipment methods,
    // each with the price of its fee article.
    KXArticleCatalogue::instance();
    QString rows;
    const KXShipmentMethodList methods = KXOrderOffers::instance()->shipmentMethods();
    for (const KXShipmentMethod& method : methods) {
        const int feeArticle = KXOrderOffers::instance()->shipmentFeeArticle(method.id());
        // Fee article 0 stands for a method without a fee, which is then listed as "ohne
        // Aufpreis", like a fee article priced at 0.
        const qint64 cents = feeArticle ? KXArticleCatalogue::instance()->article(feeArticle).price().cents() : 0;
        // The cents are padded to two digits: 490 gives "4,90 €" and 405 gives "4,05 €".
        const QString price = cents > 0 ? QStringLiteral("%1,%2 €").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'))
                                        : QStringLiteral("ohne Aufpreis");
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(method.name().toHtmlEscaped(), price);
    }
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\"><title>Versandkosten"
                          "</title><link rel=\"stylesheet\" href=\"style.css\"></head><body><h1>Versandkosten</h1>"
                          "<p>So viel kostet der Versand Ihrer Bestellung, alle Preise inkl. MwSt.:</p>"
                          "<table>%1</table><p>Einen Expresszuschlag nennt die Kasse, bevor Sie bestellen.</p>"
                          "</body></html>\n")
        .arg(rows)
        .toUtf8();
}

void KXLoopbackHelpPages::answerTopic(const QByteArray& topic, KXTestHttpServer::Response* response)
{
    // Comes before the lookup of bundled pages because this page is built from the catalogue at
    // each request.
    if (topic == "versandkosten") {
        response->body = shippingCostsPage();
        return;
    }
    // Topic names are the program's help ids: letters, digits, "_" and "-".
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_-]+$"));
    // "/help/" without a topic shows the index.
    const QString wanted = QString::fromUtf8(topic.isEmpty() ? QByteArray("index") : topic);
    // A name with a dot or a slash fails the pattern, so a topic cannot lead into another folder
    // of the resources.
    const QByteArray page = name.match(wanted).hasMatch() ? bundled(wanted + QStringLiteral(".html")) : QByteArray();
    if (!page.isEmpty()) {
        response->body = page;
        return;
    }
    response->status = 404;
    response->body = bundled(QStringLiteral("nicht-gefunden.html"));
}

// Relative to the program's own folder, not the working directory, so a QCoreApplication must
// exist by the time of the call.
QString KXLoopbackHelpPages::videoFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../loopback-data/videohelp");
}

void KXLoopbackHelpPages::answerVideo(const QByteArray& name, KXTestHttpServer::Response* response)
{
    // Only the folder's own videos: a plain name, no way up.
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9-]+\\.webm$"));
    // Creating the QFile opens nothing. The pattern is tested first in the condition below, so a
    // name like "First.webm", with its capital letter, never reaches open().
    QFile video(videoFolder() + QLatin1Char('/') + QString::fromUtf8(name));
    if (!plain.match(QString::fromUtf8(name)).hasMatch() || !video.open(QIODevice::ReadOnly)) {
        response->status = 404;
        response->body = bundled(QStringLiteral("nicht-gefunden.html"));
        return;
    }
    // Set only once the video is open; the 404 above keeps the HTML type from answerPage(), which
    // fits its page.
    response->contentType = "video/webm";
    response->body = video.readAll();
}

void KXLoopbackHelpPages::answerPage(const KXTestHttpServer::Request& request, KXTestHttpServer::Response* response,
                                     QJsonObject* details)
{
    response->contentType = HTML;
    const QByteArray path = request.pathWithoutQuery();
    if (path == "/helplinks") {
        response->body = KXTestHttpServer::htmlPage(QStringLiteral("Links"),
                                                    QStringLiteral("<p><a id=\"pricelist\" href=\"pricelist:help\">"
                                                                   "Preisliste</a></p><p><a id=\"other\" "
                                                                   "href=\"Pricelist\">Andere Liste</a></p>"));
        return;
    }
    const QUrl url(QString::fromUtf8(request.path));
    QString items;
    // Runs before the branches, so the query reaches details for the other help pages too, though
    // only the partner page shows it. A repeated key gets an entry for each value in the list,
    // while details keeps the last one.
    for (const auto& item : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        // Both texts go into one arg() call, which fills the places in a single pass; a key
        // containing "%2" is thus left as it is.
        items += QStringLiteral("<li id=\"%1\">%1=%2</li>")
                     .arg(item.first.toHtmlEscaped(), item.second.toHtmlEscaped());
        if (details)
            details->insert(item.first, item.second);
    }
    // Has to come first: "/help/style.css" also starts with "/help/", and as a topic its dot would
    // make it a 404.
    if (path.endsWith("/" + STYLE_SHEET)) {
        response->contentType = "text/css; charset=utf-8";
        response->body = bundled(QString::fromLatin1(STYLE_SHEET));
    } else if (path.startsWith("/help/")) {
        // Cuts off the prefix, so "/help/agb" asks for the topic "agb".
        answerTopic(path.mid(int(qstrlen("/help/"))), response);
    } else if (path.startsWith("/videohelp/") && path.endsWith(".webm")) {
        // Tested before the plain "/videohelp" branch, which would answer a video's path with the
        // page that plays it.
        answerVideo(path.mid(int(qstrlen("/videohelp/"))), response);
    } else if (path.startsWith("/videohelp")) {
        response->body = bundled(QStringLiteral("videohilfe.html"));
    } else if (path.startsWith("/producthelp")) {
        response->body = bundled(QStringLiteral("produkthilfe.html"));
    } else {
        response->body = KXTestHttpServer::htmlPage(QStringLiteral("Partner"), QStringLiteral("<ul>%1</ul>").arg(items));
    }
}
