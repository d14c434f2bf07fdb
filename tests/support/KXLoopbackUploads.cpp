#include "KXLoopbackUploads.h"

#include "KXLoopbackPayments.h"

namespace {
void collectFiles(const QDomElement& element, QMap<QString, qint64>* sizes)
{
    const QString name = element.attribute(QStringLiteral("filename"));
    if (!name.isEmpty())
        sizes->insert(name, element.attribute(QStringLiteral("filesize")).toLongLong());
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        collectFiles(child, sizes);
}
}

void KXLoopbackUploads::declare(const QString& orderId, const QDomElement& request, bool latePayment)
{
    Order order;
    collectFiles(request, &order.declaredSizes);
    order.latePayment = latePayment;
    order.formBased = request.attribute(QStringLiteral("form_based_payment")) == QLatin1String("1");
    myOrders.insert(orderId, order);
}

KXLoopbackAnswer KXLoopbackUploads::upload(const KXTestHttpServer::Request& request, QJsonObject* details)
{
    KXLoopbackAnswer answer(QStringLiteral("upload"));
    const QString orderId = QString::fromUtf8(request.header("x-order-id"));
    const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(request.header("x-file-name")));
    const qint64 size = request.body.size();
    details->insert(QStringLiteral("order_id"), orderId);
    details->insert(QStringLiteral("file"), name);
    details->insert(QStringLiteral("size"), size);
    if (!myOrders.contains(orderId)) {
        answer.setError(UNKNOWN_ORDER, 1, QStringLiteral("Unbekannte Bestellung %1").arg(orderId));
        return answer;
    }
    Order& order = myOrders[orderId];
    if (!order.declaredSizes.contains(name)) {
        answer.setError(UNDECLARED_FILE, 1, QStringLiteral("Die Datei %1 wurde nicht angemeldet.").arg(name));
        return answer;
    }
    const qint64 declared = order.declaredSizes.value(name);
    if (declared != size) {
        details->insert(QStringLiteral("declared_size"), declared);
        answer.setError(WRONG_SIZE, 1,
                        QStringLiteral("Die Datei %1 hat %2 Bytes statt %3.").arg(name).arg(size).arg(declared));
        return answer;
    }
    order.arrivedSizes.insert(name, size);
    answer.addContentElement(QStringLiteral("file"), name);
    return answer;
}

KXLoopbackAnswer KXLoopbackUploads::finish(const QDomElement& request, const QUrl& baseUrl,
                                          const KXLoopbackPayments& payments, QJsonObject* details)
{
    KXLoopbackAnswer answer(request.tagName());
    const QString orderId = request.firstChildElement(QStringLiteral("order")).attribute(QStringLiteral("id"));
    details->insert(QStringLiteral("order_id"), orderId);
    if (!myOrders.contains(orderId)) {
        answer.setError(UNKNOWN_ORDER, 1, QStringLiteral("Unbekannte Bestellung %1").arg(orderId));
        return answer;
    }
    Order& order = myOrders[orderId];
    int missing = 0;
    for (auto it = order.declaredSizes.cbegin(); it != order.declaredSizes.cend(); ++it)
        missing += order.arrivedSizes.contains(it.key()) ? 0 : 1;
    if (missing > 0) {
        details->insert(QStringLiteral("missing_files"), missing);
        answer.setError(FILES_MISSING, 1, QStringLiteral("Es fehlen noch %1 Dateien.").arg(missing));
        return answer;
    }
    order.finished = true;
    answer.setOrderId(orderId);
    const QString reachedUrl = request.firstChildElement(QStringLiteral("payment")).attribute(QStringLiteral("url"));
    const bool paid = payments.isPaid(orderId) || payments.authorises(orderId, reachedUrl);
    details->insert(QStringLiteral("paid"), paid);
    const bool paymentFollows = order.formBased && order.latePayment && !paid;
    const QString base = baseUrl.toString();
    answer.addContentElement(QStringLiteral("order_id"), orderId);
    answer.addContentElement(QStringLiteral("form_based_payment_url"),
                             paymentFollows ? base + QStringLiteral("pay?order=") + orderId : QString());
    answer.addContentElement(QStringLiteral("url_success"), paymentFollows ? base + QStringLiteral("pay/success") : QString());
    answer.addContentElement(QStringLiteral("url_failure"), paymentFollows ? base + QStringLiteral("pay/failure") : QString());
    answer.addContentElement(QStringLiteral("deposit_form_url"), base + QStringLiteral("deposit?order=") + orderId);
    return answer;
}

QMap<QString, qint64> KXLoopbackUploads::arrivedFiles(const QString& orderId) const
{
    const Order order = myOrders.value(orderId);
    QMap<QString, qint64> files;
    for (auto it = order.declaredSizes.cbegin(); it != order.declaredSizes.cend(); ++it)
        files.insert(it.key(), order.arrivedSizes.value(it.key(), -1));
    return files;
}
