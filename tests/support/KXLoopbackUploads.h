#pragma once

#include "KXLoopbackAnswer.h"
#include "KXTestHttpServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QUrl>

class KXLoopbackPayments;

// The loopback order server's accepted orders after their declaration:
// the files their parts declared, which of them arrived with the declared
// "filesize", and the order finish. An upload names its order and file in
// the headers "X-Order-Id" and "X-File-Name" (percent-encoded) and carries
// the bytes; with a file folder they are kept there, byte for byte, as
// "<order id>/<n>-<file's base name>" (n: the file's place among the
// order's declared names, sorted). The finish ("orderfinish_request") is
// refused while a declared file is missing; for a late web-form payment
// that has not been made it answers the payment addresses. Refusals:
//   41 order unknown, 42 file not declared, 43 size differs (severity 1),
//   44 finish while files are missing (severity 1), 13 the order was
//   finished before (severity 0; an upload or finish of it).
class KXLoopbackUploads
{
public:
    enum ErrorCode { UNKNOWN_ORDER = 41, UNDECLARED_FILE = 42, WRONG_SIZE = 43, FILES_MISSING = 44 };
    // What the declaration says besides its files.
    struct Declared
    {
        QString familyId;
        // Empty when the declaration came without a request key.
        QString requestKey;
        bool latePayment = false;
        // The client's own record of what the order holds
        // ("declared_content", as XML), answered when the order was
        // finished before; empty when the declaration had none.
        QString content;
    };

    // Keeps the arrived files' bytes in the folder; none: their size and
    // SHA-256 only.
    void setFileFolder(const QString& folder) { myFileFolder = folder; }
    // Remembers an accepted declaration; an order declared anew starts over
    // without files.
    void declare(const QString& orderId, const QDomElement& request, const Declared& declared);
    // Answers POST /upload; *details get what arrived (never the bytes).
    KXLoopbackAnswer upload(const KXTestHttpServer::Request& request, QJsonObject* details);
    KXLoopbackAnswer finish(const QDomElement& request, const QUrl& baseUrl, const KXLoopbackPayments& payments,
                            QJsonObject* details);

    // Declared file name -> size that arrived (-1: not yet).
    QMap<QString, qint64> arrivedFiles(const QString& orderId) const;
    bool isFinished(const QString& orderId) const { return myOrders.value(orderId).finished; }
    QString declaredContent(const QString& orderId) const { return myOrders.value(orderId).declared.content; }
    // The orders as GET /orders lists them:
    // {"orders": [{"id", "family_id", "state": "declared"|"finished",
    //  "request_key", "group", "files": [{"name", "size", "sha256", "path"}],
    //  "positions": [{"article", "quantity", "parts": [{"file", "quantity", "text"}]}]}]}
    // with the files that arrived ("path": the kept copy, empty without a
    // file folder) and the positions of the declaration the order holds
    // (a part's file by its base name, its text as declared).
    QJsonObject listing() const;

    QJsonObject state() const;
    // Takes a file that arrived only when its kept copy is whole; answers
    // the orders that lost a file so, whose files are due again.
    QStringList restore(const QJsonObject& state);
    // Removes kept copies that no order holds (of orders declared anew,
    // and what a killed server left behind); call once the state is saved.
    void removeUnheldFiles();

private:
    struct File
    {
        qint64 size = 0;
        QByteArray sha256;
    };
    struct Order
    {
        Declared declared;
        int group = 0;
        QMap<QString, qint64> declaredSizes;
        QMap<QString, File> arrived;
        bool formBased = false;
        bool finished = false;
        QJsonArray positions;
    };
    // Where the order's file is kept.
    QString keptPath(const QString& orderId, const Order& order, const QString& name) const;

    QMap<QString, Order> myOrders;
    QString myFileFolder;
    // Orders whose kept copies may be more than they hold.
    QSet<QString> myUntidyOrders;
};
