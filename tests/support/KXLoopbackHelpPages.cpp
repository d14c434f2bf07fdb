#include "KXLoopbackHelpPages.h"

#include <QUrl>
#include <QUrlQuery>

bool KXLoopbackHelpPages::isHelpPage(const QByteArray& path)
{
    return path.startsWith("/videohelp") || path.startsWith("/producthelp") || path.startsWith("/partner/")
           || path == "/helplinks";
}

void KXLoopbackHelpPages::answerPage(const KXTestHttpServer::Request& request, KXTestHttpServer::Response* response,
                                     QJsonObject* details)
{
    response->contentType = "text/html; charset=utf-8";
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
    const QString title = path.startsWith("/videohelp")  ? QStringLiteral("Videohilfe")
                          : path.startsWith("/partner/") ? QStringLiteral("Partner")
                                                         : QStringLiteral("Produkthilfe");
    response->body = KXTestHttpServer::htmlPage(title, QStringLiteral("<ul>%1</ul>").arg(items));
}
