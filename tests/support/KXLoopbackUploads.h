#pragma once

#include "KXLoopbackAnswer.h"
#include "KXTestHttpServer.h"

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QUrl>

class KXLoopbackPayments;

// The loopback order server's accepted orders after their declaration:
// the files their parts declared, which of them arrived with the declared
// "filesize", and the order finish. An upload names its order and file in
// the headers "X-Order-Id" and "X-File-Name" (percent-encoded) and carries
// the bytes. The finish ("orderfinish_request") is refused while a
// declared file is missing; for a late web-form payment that has not been
// made it answers the payment addresses. Refusals of uploads:
//   41 order unknown, 42 file not declared, 43 size differs (severity 1),
//   44 finish while files are missing (severity 1).
class KXLoopbackUploads
{
public:
    enum ErrorCode { UNKNOWN_ORDER = 41, UNDECLARED_FILE = 42, WRONG_SIZE = 43, FILES_MISSING = 44 };

    // Remembers an accepted declaration.
    void declare(const QString& orderId, const QDomElement& request, bool latePayment);
    // Answers POST /upload; *details get what arrived (never the bytes).
    KXLoopbackAnswer upload(const KXTestHttpServer::Request& request, QJsonObject* details);
    KXLoopbackAnswer finish(const QDomElement& request, const QUrl& baseUrl, const KXLoopbackPayments& payments,
                            QJsonObject* details);

    // Declared file name -> size that arrived (-1: not yet).
    QMap<QString, qint64> arrivedFiles(const QString& orderId) const;
    bool isFinished(const QString& orderId) const { return myOrders.value(orderId).finished; }

private:
    struct Order
    {
        QMap<QString, qint64> declaredSizes;
        QMap<QString, qint64> arrivedSizes;
        bool latePayment = false;
        bool formBased = false;
        bool finished = false;
    };
    QHash<QString, Order> myOrders;
};
