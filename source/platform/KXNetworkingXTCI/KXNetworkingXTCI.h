#pragma once

#include "KXNetworkingResult.h"
#include "KXSingleton.h"
#include "KXXTCIDeclaredOrder.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>

// Client of the order server. A request is an XML document sent as an
// HTTP POST to the server address "xtci" (UTF-8, "text/xml"); the answer's
// root <xtci_response> holds either <error code severity message
// coupon_code/> or <content>, which the result hands out. No server
// address, an HTTP status other than 200, an unreadable answer or none in
// time all give error 20 (no connection) with severity 0.
//
// An accepted order declaration is remembered with the files that its
// parts declare. bulkUpload() sends each of them not yet accepted as an
// HTTP POST to "upload" (the raw bytes; headers "X-Order-Id", "X-File-Name"
// percent-encoded, and a request key per order and file), answered like
// an XTCI request; a retry sends only what is still missing. An error of
// severity 1 is final (a retry cannot help: a file that is unreadable or
// not the size declared), others may be retried. sendOrderFinish() sends
// "orderfinish_request" for that order under the request key
// "finish-<order id>", so a repeated finish is answered, not acted on, twice.
class KXNetworkingXTCI : public QObject, public KXSingleton<KXNetworkingXTCI>
{
    Q_OBJECT
    friend class KXSingleton<KXNetworkingXTCI>;

public:
    // Sends the usage log of this run when usage data may be sent; without
    // a server address it stays in the log file.
    bool sendUsageData(bool withOrder);

    // The session of the logged-in account (kept by KXXTCISession); empty
    // when there is none.
    QString sessionId() const;
    void setSessionId(const QString& id);

    // Sends the request text and waits for the answer at most timeoutSeconds.
    // The session hint is not needed by this client (the text carries the
    // session). A non-empty request key goes along as the header
    // "X-Request-Key", so the server answers a repeated request with its
    // first answer instead of acting twice.
    KXNetworkingResult sendXTCIRequestAsAction(const QString& text, const QString& sessionHint, int timeoutSeconds,
                                               const QString& requestKey = QString());

    // Reads an answer body as described above.
    static KXNetworkingResult parseAnswer(const QByteArray& body);

    // Uploads the declared files of the last accepted declaration. Emits
    // startNewTask (steps are bytes), indicateProgress (relative) and
    // processingImage per file. A cancel stops before the next file and
    // gives no error.
    KXNetworkingError bulkUpload();
    // Finishes the declared order. The reached payment address goes along
    // when not empty. Fills the order id, the payment start, success and
    // failure addresses (empty when no payment follows) and the deposit
    // form address. The request key is "finish-<order id>" unless the
    // caller gives the one it keeps for the order.
    KXNetworkingResult sendOrderFinish(const QString& reachedPaymentUrl, QString* orderId, QString* startUrl,
                                       QString* successUrl, QString* failureUrl, QString* depositFormUrl,
                                       const QString& requestKey = QString());
    KXXTCIDeclaredOrder declaredOrder() const;
    // Drops the remembered declaration (a new order run begins).
    void forgetDeclaredOrder();

    static QString orderFinishRequest(const QString& orderId, const QString& reachedPaymentUrl);

public slots:
    void setCancelled(bool cancelled) { myCancelled = cancelled; }

signals:
    void startNewTask(QString theTaskName, int theTotalSteps, bool theShowRemainingTime, bool theShowSpeed);
    void indicateProgress(int steps);
    void processingImage(QString fileName);
    void slideShowMessage(QString message);
    void slideShowFinished();

private:
    KXNetworkingXTCI() = default;
    void rememberDeclaration(const QString& text, const KXNetworkingResult& result);
    KXNetworkingError uploadFile(const QString& orderId, int index, const KXXTCIDeclaredOrder::File& file);

    mutable QMutex myMutex;
    KXXTCIDeclaredOrder myDeclaredOrder;
    std::atomic<bool> myCancelled{false};
};
