#include "KXNetworkingXTCI.h"

#include "KXHttpPost.h"
#include "KXLogger.h"
#include "KXServerAddress.h"

#include <QDomDocument>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex ourSessionMutex;
const int NO_CONNECTION = 20;
}

bool KXNetworkingXTCI::sendUsageData(bool withOrder)
{
    if (KXServerAddress::baseUrl().isEmpty())
        return false;
    KXLogger::instance()->log(QStringLiteral("USAGEDATA ORDER:%1").arg(withOrder ? 1 : 0));
    return true;
}

QString KXNetworkingXTCI::sessionId() const
{
    QMutexLocker locker(&ourSessionMutex);
    return mySessionId;
}

void KXNetworkingXTCI::setSessionId(const QString& id)
{
    QMutexLocker locker(&ourSessionMutex);
    mySessionId = id;
}

KXNetworkingResult KXNetworkingXTCI::sendXTCIRequestAsAction(const QString& text, const QString&, int timeoutSeconds,
                                                             const QString& requestKey)
{
    const QUrl url = KXServerAddress::url(QStringLiteral("xtci"));
    if (url.isEmpty())
        return KXNetworkingResult(KXNetworkingError(NO_CONNECTION), QDomElement());
    KXHttpPost::Headers headers;
    if (!requestKey.isEmpty())
        headers << qMakePair(QByteArray("X-Request-Key"), requestKey.toUtf8());
    const KXHttpPost::Answer answer =
        KXHttpPost::send(url, text.toUtf8(), "text/xml; charset=utf-8", headers, timeoutSeconds);
    if (!answer.answered || answer.httpStatus != 200)
        return KXNetworkingResult(KXNetworkingError(NO_CONNECTION), QDomElement());
    return parseAnswer(answer.body);
}

KXNetworkingResult KXNetworkingXTCI::parseAnswer(const QByteArray& body)
{
    QDomDocument document;
    if (!document.setContent(body) || document.documentElement().tagName() != QLatin1String("xtci_response"))
        return KXNetworkingResult(KXNetworkingError(NO_CONNECTION), QDomElement());
    const QDomElement root = document.documentElement();
    const QDomElement content = root.firstChildElement(QStringLiteral("content"));
    const QDomElement error = root.firstChildElement(QStringLiteral("error"));
    if (error.isNull())
        return KXNetworkingResult(KXNetworkingError(), content);
    return KXNetworkingResult(KXNetworkingError(error.attribute(QStringLiteral("code")).toInt(),
                                                error.attribute(QStringLiteral("message")),
                                                error.attribute(QStringLiteral("coupon_code")),
                                                error.attribute(QStringLiteral("severity")).toInt()),
                              content);
}
