#pragma once

#include "KXNetworkCancel.h"
#include "KXNetworkLimits.h"
#include "KXNetworkingResult.h"
#include "KXSingleton.h"
#include "KXXTCIDeclaredOrder.h"

#include <QMutex>
#include <QObject>
#include <QString>

struct KXNetworkAnswer;

// Client of the order server. A request is an XML document sent as an
// HTTP POST to the server address "xtci" (UTF-8, "text/xml"); the answer's
// root <xtci_response> holds either <error code severity message
// coupon_code/> or <content>, which the result hands out. Every request is
// bounded (KXNetworkClient): its answer may hold ANSWER_CAP_BYTES, its
// server may stay silent for the seconds of its kind, a redirect is not
// followed. Faults of the transport give, each with severity 0: 20 no
// server address or no connection, 21 an answer that is no XML document of
// type text/xml or application/xml, that declares a document type or
// entities (refused before it is parsed), or a redirect, 22 an HTTP status
// other than 200, 23 an answer beyond the cap, 24 silence, 30 an answer
// that only trickles (beyond ANSWER_WHOLE_SECONDS as a whole).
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
// Uploads stream from disk; a cancel (setCancelled) ends the running
// request at once, an upload or any other (which then gives error 20).
class KXNetworkingXTCI : public QObject, public KXSingleton<KXNetworkingXTCI>
{
    Q_OBJECT
    friend class KXSingleton<KXNetworkingXTCI>;

public:
    // How long the order server may stay silent, per kind of request: at
    // most a minute, so that a person hears of a silent server within a
    // minute and a scripted run's patience per step stays within minutes
    // (KXOrderRetryPolicy). A server that needs longer for a declaration
    // or a finish loses nothing by it: the request key lets the next
    // attempt get the answer of what it did meanwhile.
    static constexpr int ACCOUNT_SILENCE_SECONDS = KXNetworkLimits::DEFAULT_SILENCE_SECONDS;
    static constexpr int CALCULATION_SILENCE_SECONDS = 60;
    static constexpr int DECLARATION_SILENCE_SECONDS = 60;
    static constexpr int UPLOAD_SILENCE_SECONDS = 60;
    static constexpr int FINISH_SILENCE_SECONDS = 60;
    // The longest an XTCI answer may take as a whole, however it trickles.
    static constexpr int ANSWER_WHOLE_SECONDS = 180;
    // The most an answer of the order server may hold.
    static constexpr qint64 ANSWER_CAP_BYTES = KXNetworkLimits::DOCUMENT_ANSWER_CAP_BYTES;

    // Sends the usage log of this run when usage data may be sent; without
    // a server address it stays in the log file.
    bool sendUsageData(bool withOrder);

    // The session of the logged-in account (kept by KXXTCISession); empty
    // when there is none.
    QString sessionId() const;
    void setSessionId(const QString& id);

    // Sends the request text and waits for the answer while the server
    // stays silent at most silenceSeconds (one of the values above). The
    // session hint is not needed by this client (the text carries the
    // session). A non-empty request key goes along as the header
    // "X-Request-Key", so the server answers a repeated request with its
    // first answer instead of acting twice.
    KXNetworkingResult sendXTCIRequestAsAction(const QString& text, const QString& sessionHint, int silenceSeconds,
                                               const QString& requestKey = QString());

    // Reads a whole answer as described above.
    static KXNetworkingResult readAnswer(const KXNetworkAnswer& answer);
    // Reads an answer body as described above.
    static KXNetworkingResult parseAnswer(const QByteArray& body);

    // Uploads the declared files of the last accepted declaration. Emits
    // startNewTask (steps are bytes), indicateProgress (relative) and
    // processingImage per file. A cancel ends the running upload at once,
    // sends no further file and gives no error.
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
    // Any thread may call it; a cancel stays set until it is taken back.
    void setCancelled(bool cancelled);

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
    KXNetworkCancel myCancel;
};
