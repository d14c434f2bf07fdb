#include "KXLoopbackHelpPages.h"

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
    static const bool done = [] {
        Q_INIT_RESOURCE(helppages);
        return true;
    }();
    Q_UNUSED(done);
}

bool KXLoopbackHelpPages::isHelpPage(const QByteArray& path)
{
    return path.startsWith("/help/") || path.startsWith("/videohelp") || path.startsWith("/producthelp")
           || path.startsWith("/partner/") || path == "/helplinks";
}

QByteArray KXLoopbackHelpPages::bundled(const QString& name)
{
    initBundledPages();
    QFile file(QStringLiteral(":/loopback-help/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void KXLoopbackHelpPages::answerTopic(const QByteArray& topic, KXTestHttpServer::Response* response)
{
    // Topic names are the program's help ids: letters, digits, "_" and "-".
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_-]+$"));
    const QString wanted = QString::fromUtf8(topic.isEmpty() ? QByteArray("index") : topic);
    const QByteArray page = name.match(wanted).hasMatch() ? bundled(wanted + QStringLiteral(".html")) : QByteArray();
    if (!page.isEmpty()) {
        response->body = page;
        return;
    }
    response->status = 404;
    response->body = bundled(QStringLiteral("nicht-gefunden.html"));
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
    for (const auto& item : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        items += QStringLiteral("<li id=\"%1\">%1=%2</li>")
                     .arg(item.first.toHtmlEscaped(), item.second.toHtmlEscaped());
        if (details)
            details->insert(item.first, item.second);
    }
    if (path.endsWith("/" + STYLE_SHEET)) {
        response->contentType = "text/css; charset=utf-8";
        response->body = bundled(QString::fromLatin1(STYLE_SHEET));
    } else if (path.startsWith("/help/")) {
        answerTopic(path.mid(int(qstrlen("/help/"))), response);
    } else if (path.startsWith("/videohelp")) {
        response->body = bundled(QStringLiteral("videohilfe.html"));
    } else if (path.startsWith("/producthelp")) {
        response->body = bundled(QStringLiteral("produkthilfe.html"));
    } else {
        response->body = KXTestHttpServer::htmlPage(QStringLiteral("Partner"), QStringLiteral("<ul>%1</ul>").arg(items));
    }
}
