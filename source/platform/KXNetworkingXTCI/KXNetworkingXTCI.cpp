/*
 * Carries both kinds of order server traffic, XML requests and raw file uploads, and turns their
 * answers into one result form through readAnswer() and parseAnswer(). A successful declaration
 * sent through sendXTCIRequestAsAction() leaves its order in myDeclaredOrder, which bulkUpload()
 * and sendOrderFinish() need later; without it both end with NO_ORDER. That order is guarded by
 * myMutex and worked on as a copy, so the lock is not held while a request runs. The cancel flag
 * is shared by the requests, so it has to be taken back before a new run.
 */
#include "KXNetworkingXTCI.h"

#include "KXHttpPost.h"
#include "KXLogger.h"
#include "KXServerAddress.h"
#include "KXXTCIRequestBuilder.h"
#include "KXXTCISession.h"

#include <QDomDocument>
#include <QFile>
#include <QMutexLocker>
#include <QXmlStreamReader>
#include <climits>

namespace {
// No declared order to upload or finish.
const int NO_ORDER = 95;
// A declared file cannot be read.
const int FILE_UNREADABLE = 40;
const int FINAL_SEVERITY = 1;
// The charset has to match the toUtf8() in sendXTCIRequestAsAction().
const QByteArray XML_TYPE = "text/xml; charset=utf-8";

KXNetworkingResult failed(int code)
{
    return KXNetworkingResult(KXNetworkingError(code), QDomElement());
}

bool isXmlType(const QByteArray& contentType)
{
    // Parameters and letter case do not count: "Text/XML; charset=UTF-8" becomes "text/xml". A
    // missing type gives an empty text and is refused.
    const QByteArray type = contentType.split(';').value(0).trimmed().toLower();
    return type == "text/xml" || type == "application/xml";
}

// A document type may declare entities that expand a few bytes into
// gigabytes; the answers of the order server never need one. Read up to
// the root element only, without expanding anything.
bool declaresDocumentType(const QByteArray& body)
{
    QXmlStreamReader reader(body);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD)
            return true;
        if (token == QXmlStreamReader::StartElement)
            return false;
    }
    // An empty body, or one that breaks off before its root, ends here; setContent() in
    // parseAnswer() then refuses it.
    return false;
}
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

// An id set here counts as logged in, unlike the session that a registration opens first.
void KXNetworkingXTCI::setSessionId(const QString& id)
{
    if (id.isEmpty())
        KXXTCISession::instance()->close();
    else
        KXXTCISession::instance()->open(id, true);
}

void KXNetworkingXTCI::setCancelled(bool cancelled)
{
    if (cancelled)
        myCancel.cancel();
    else
        myCancel.reset();
}

KXNetworkingResult KXNetworkingXTCI::sendXTCIRequestAsAction(const QString& text, const QString&, int silenceSeconds,
                                                             const QString& requestKey)
{
    const QUrl url = KXServerAddress::url(QStringLiteral("xtci"));
    if (url.isEmpty())
        return failed(KXNetworkingError::SERVER_NOT_REACHABLE);
    KXHttpPost::Headers headers;
    if (!requestKey.isEmpty())
        headers << qMakePair(QByteArray("X-Request-Key"), requestKey.toUtf8());
    const KXNetworkLimits limits{ANSWER_CAP_BYTES, silenceSeconds, ANSWER_WHOLE_SECONDS};
    const KXNetworkAnswer answer =
        KXHttpPost::send(url, text.toUtf8(), XML_TYPE, headers, limits, &myCancel, KXHttpPost::Carries::Secret);
    const KXNetworkingResult result = readAnswer(answer);
    // Called for every request; it picks out the successful declarations itself.
    rememberDeclaration(text, result);
    return result;
}

void KXNetworkingXTCI::rememberDeclaration(const QString& text, const KXNetworkingResult& result)
{
    // A cheap text search spares other requests a second parse. It may also match inside a comment
    // or a longer name, so the root's tag name decides below.
    if (!result.isSuccess() || !text.contains(QLatin1String("<orderdeclaration_request")))
        return;
    QDomDocument request;
    if (!request.setContent(text) || request.documentElement().tagName() != QLatin1String("orderdeclaration_request"))
        return;
    const KXXTCIDeclaredOrder order = KXXTCIDeclaredOrder::fromDeclaration(request.documentElement(), result.contentNode());
    // An order that is not valid leaves the one remembered earlier in place.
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
    // The cancel flag is the caller's (setCancelled): one set just before
    // the upload starts still holds.
    const KXXTCIDeclaredOrder order = declaredOrder();
    if (!order.isValid())
        return KXNetworkingError(NO_ORDER, tr("Es wurde keine Bestellung angemeldet."), QString(), FINAL_SEVERITY);
    // Steps are bytes while they fit the progress bar, else kilobytes.
    const qint64 unit = order.bytesLeft() > INT_MAX ? 1024 : 1;
    emit startNewTask(tr("Bilder übertragen"), int(order.bytesLeft() / unit), true, true);
    // The index counts uploaded files too, so a file keeps its request key over retries: if file 0
    // of order 42 has arrived, a retry still sends file 1 as "upload-42-1".
    for (int index = 0; index < order.files().size(); ++index) {
        const KXXTCIDeclaredOrder::File& file = order.files().at(index);
        if (file.uploaded)
            continue;
        if (myCancel.isCancelled())
            return KXNetworkingError();
        emit processingImage(file.name);
        const KXNetworkingError error = uploadFile(order.orderId(), index, file);
        // What a cancel interrupted has not arrived.
        if (myCancel.isCancelled())
            return KXNetworkingError();
        if (error.errorOccurred())
            return error;
        {
            // The declaration may have been replaced or dropped during the upload, so the mark is
            // set only if the order is still the same. The lock ends before the signal below,
            // because a directly connected slot that calls declaredOrder() would otherwise block
            // on this mutex.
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
        return KXNetworkingError(KXNetworkingError::SERVER_NOT_REACHABLE);
    const KXNetworkingError unreadable(FILE_UNREADABLE, tr("Die Datei %1 kann nicht gelesen werden.").arg(file.name),
                                       QString(), FINAL_SEVERITY);
    // Opened only as a test before anything is sent; the temporary closes the file again. It can
    // still become unreadable before sendFile() reads it, which the FileError case below reports
    // with the same error.
    if (!QFile(file.name).open(QIODevice::ReadOnly))
        return unreadable;
    KXHttpPost::Headers headers;
    // Percent-encoding keeps the file name header plain ASCII: "ä" is sent as "%C3%A4".
    headers << qMakePair(QByteArray("X-Order-Id"), orderId.toUtf8())
            << qMakePair(QByteArray("X-File-Name"), file.name.toUtf8().toPercentEncoding())
            << qMakePair(QByteArray("X-Request-Key"), QStringLiteral("upload-%1-%2").arg(orderId).arg(index).toUtf8());
    // Streamed from disk: the file is read as it is sent.
    const KXNetworkAnswer answer = KXHttpPost::sendFile(url, file.name, "application/octet-stream", headers,
                                                        {ANSWER_CAP_BYTES, UPLOAD_SILENCE_SECONDS}, &myCancel,
                                                        KXHttpPost::Carries::Secret);
    if (answer.outcome == KXNetworkAnswer::Outcome::FileError)
        return unreadable;
    return readAnswer(answer).error();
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
    // Without a reached address the payment element is left out altogether, not sent empty.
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
    // Both branches only set the result, so the outputs are filled and the closing signals sent
    // after a failure too.
    if (!order.isValid())
        result = KXNetworkingResult(
            KXNetworkingError(NO_ORDER, tr("Es wurde keine Bestellung angemeldet."), QString(), FINAL_SEVERITY),
            QDomElement());
    else
        result = sendXTCIRequestAsAction(orderFinishRequest(order.orderId(), reachedPaymentUrl), QString(),
                                         FINISH_SILENCE_SECONDS,
                                         requestKey.isEmpty() ? QStringLiteral("finish-%1").arg(order.orderId()) : requestKey);
    const QDomElement content = result.contentNode();
    // A missing element, or the null content of a failed request, gives an empty text, which
    // clears the caller's address.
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

KXNetworkingResult KXNetworkingXTCI::readAnswer(const KXNetworkAnswer& answer)
{
    // Checked before the content type, so that an HTML error page with status 404 is reported as
    // an HTTP status fault, not as an unreadable answer.
    const KXNetworkingError transportError = answer.transportError();
    if (transportError.errorOccurred())
        return KXNetworkingResult(transportError, QDomElement());
    if (!isXmlType(answer.contentType))
        return failed(KXNetworkingError::ANSWER_UNREADABLE);
    return parseAnswer(answer.body);
}

KXNetworkingResult KXNetworkingXTCI::parseAnswer(const QByteArray& body)
{
    // Has to come before setContent(), which would already process the entities.
    if (declaresDocumentType(body))
        return failed(KXNetworkingError::ANSWER_UNREADABLE);
    QDomDocument document;
    if (!document.setContent(body) || document.documentElement().tagName() != QLatin1String("xtci_response"))
        return failed(KXNetworkingError::ANSWER_UNREADABLE);
    const QDomElement root = document.documentElement();
    const QDomElement content = root.firstChildElement(QStringLiteral("content"));
    const QDomElement error = root.firstChildElement(QStringLiteral("error"));
    if (error.isNull())
        return KXNetworkingResult(KXNetworkingError(), content);
    // The content goes along even with an error, since perform() keeps it for code 7. A missing or
    // non-numeric severity reads as 0, so such an error does not count as final.
    return KXNetworkingResult(KXNetworkingError(error.attribute(QStringLiteral("code")).toInt(),
                                                error.attribute(QStringLiteral("message")),
                                                error.attribute(QStringLiteral("coupon_code")),
                                                error.attribute(QStringLiteral("severity")).toInt()),
                              content);
}
