#include "KXNetworkingXTCI.h"

#include "KXHttpPost.h"
#include "KXLogger.h"
#include "KXServerAddress.h"
#include "KXXTCIRequestBuilder.h"
#include "KXXTCISession.h"

#include <QDomDocument>
#include <QFile>
#include <QMutexLocker>
#include <climits>

namespace {
const int NO_CONNECTION = 20;
// No declared order to upload or finish.
const int NO_ORDER = 95;
// A declared file cannot be read.
const int FILE_UNREADABLE = 40;
const int FINAL_SEVERITY = 1;
const int UPLOAD_TIMEOUT_SECONDS = 600;
const int FINISH_TIMEOUT_SECONDS = 300;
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
    return KXXTCISession::instance()->sessionID();
}

void KXNetworkingXTCI::setSessionId(const QString& id)
{
    if (id.isEmpty())
        KXXTCISession::instance()->close();
    else
        KXXTCISession::instance()->open(id, true);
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
    const KXNetworkingResult result = parseAnswer(answer.body);
    rememberDeclaration(text, result);
    return result;
}

void KXNetworkingXTCI::rememberDeclaration(const QString& text, const KXNetworkingResult& result)
{
    if (!result.isSuccess() || !text.contains(QLatin1String("<orderdeclaration_request")))
        return;
    QDomDocument request;
    if (!request.setContent(text) || request.documentElement().tagName() != QLatin1String("orderdeclaration_request"))
        return;
    const KXXTCIDeclaredOrder order = KXXTCIDeclaredOrder::fromDeclaration(request.documentElement(), result.contentNode());
    if (!order.isValid())
        return;
    QMutexLocker lock(&myMutex);
    // A replayed answer names the same order: keep what was uploaded.
    if (order.orderId() != myDeclaredOrder.orderId())
        myDeclaredOrder = order;
}

KXXTCIDeclaredOrder KXNetworkingXTCI::declaredOrder() const
{
    QMutexLocker lock(&myMutex);
    return myDeclaredOrder;
}

void KXNetworkingXTCI::forgetDeclaredOrder()
{
    QMutexLocker lock(&myMutex);
    myDeclaredOrder = KXXTCIDeclaredOrder();
}

KXNetworkingError KXNetworkingXTCI::bulkUpload()
{
    myCancelled = false;
    const KXXTCIDeclaredOrder order = declaredOrder();
    if (!order.isValid())
        return KXNetworkingError(NO_ORDER, tr("Es wurde keine Bestellung angemeldet."), QString(), FINAL_SEVERITY);
    // Steps are bytes while they fit the progress bar, else kilobytes.
    const qint64 unit = order.bytesLeft() > INT_MAX ? 1024 : 1;
    emit startNewTask(tr("Bilder übertragen"), int(order.bytesLeft() / unit), true, true);
    for (int index = 0; index < order.files().size(); ++index) {
        const KXXTCIDeclaredOrder::File& file = order.files().at(index);
        if (file.uploaded)
            continue;
        if (myCancelled)
            return KXNetworkingError();
        emit processingImage(file.name);
        const KXNetworkingError error = uploadFile(order.orderId(), index, file);
        if (error.errorOccurred())
            return error;
        {
            QMutexLocker lock(&myMutex);
            if (myDeclaredOrder.orderId() == order.orderId())
                myDeclaredOrder.markUploaded(index);
        }
        emit indicateProgress(int(file.declaredSize / unit));
    }
    return KXNetworkingError();
}

KXNetworkingError KXNetworkingXTCI::uploadFile(const QString& orderId, int index, const KXXTCIDeclaredOrder::File& file)
{
    const QUrl url = KXServerAddress::url(QStringLiteral("upload"));
    if (url.isEmpty())
        return KXNetworkingError(NO_CONNECTION);
    QFile source(file.name);
    if (!source.open(QIODevice::ReadOnly))
        return KXNetworkingError(FILE_UNREADABLE, tr("Die Datei %1 kann nicht gelesen werden.").arg(file.name), QString(),
                                 FINAL_SEVERITY);
    KXHttpPost::Headers headers;
    headers << qMakePair(QByteArray("X-Order-Id"), orderId.toUtf8())
            << qMakePair(QByteArray("X-File-Name"), file.name.toUtf8().toPercentEncoding())
            << qMakePair(QByteArray("X-Request-Key"), QStringLiteral("upload-%1-%2").arg(orderId).arg(index).toUtf8());
    const KXHttpPost::Answer answer =
        KXHttpPost::send(url, source.readAll(), "application/octet-stream", headers, UPLOAD_TIMEOUT_SECONDS);
    if (!answer.answered || answer.httpStatus != 200)
        return KXNetworkingError(NO_CONNECTION);
    return parseAnswer(answer.body).error();
}

QString KXNetworkingXTCI::orderFinishRequest(const QString& orderId, const QString& reachedPaymentUrl)
{
    QDomDocument document = KXXTCIRequestBuilder::buildDocument(QStringLiteral("orderfinish_request"));
    QDomElement root = document.createElement(QStringLiteral("orderfinish_request"));
    document.appendChild(root);
    KXXTCIRequestBuilder::buildSessionIDElement(root);
    QDomElement order = document.createElement(QStringLiteral("order"));
    order.setAttribute(QStringLiteral("id"), orderId);
    root.appendChild(order);
    if (!reachedPaymentUrl.isEmpty()) {
        QDomElement payment = document.createElement(QStringLiteral("payment"));
        payment.setAttribute(QStringLiteral("url"), reachedPaymentUrl);
        root.appendChild(payment);
    }
    return document.toString(1);
}

KXNetworkingResult KXNetworkingXTCI::sendOrderFinish(const QString& reachedPaymentUrl, QString* orderId,
                                                     QString* startUrl, QString* successUrl, QString* failureUrl,
                                                     QString* depositFormUrl, const QString& requestKey)
{
    const KXXTCIDeclaredOrder order = declaredOrder();
    emit startNewTask(tr("Bestellung abschließen"), 100, false, false);
    emit slideShowMessage(tr("Die Bestellung wird abgeschlossen ..."));
    emit indicateProgress(0);
    KXNetworkingResult result;
    if (!order.isValid())
        result = KXNetworkingResult(
            KXNetworkingError(NO_ORDER, tr("Es wurde keine Bestellung angemeldet."), QString(), FINAL_SEVERITY),
            QDomElement());
    else
        result = sendXTCIRequestAsAction(orderFinishRequest(order.orderId(), reachedPaymentUrl), QString(),
                                         FINISH_TIMEOUT_SECONDS,
                                         requestKey.isEmpty() ? QStringLiteral("finish-%1").arg(order.orderId()) : requestKey);
    const QDomElement content = result.contentNode();
    const auto text = [&content](const char* name) { return content.firstChildElement(QLatin1String(name)).text(); };
    if (orderId)
        *orderId = result.isSuccess() && !text("order_id").isEmpty() ? text("order_id") : order.orderId();
    if (startUrl)
        *startUrl = text("form_based_payment_url");
    if (successUrl)
        *successUrl = text("url_success");
    if (failureUrl)
        *failureUrl = text("url_failure");
    if (depositFormUrl)
        *depositFormUrl = text("deposit_form_url");
    emit indicateProgress(100);
    emit slideShowFinished();
    return result;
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
