#pragma once

#include "KXNetworkingResult.h"
#include "KXSingleton.h"

#include <QObject>
#include <QString>

// Client of the order server. A request is an XML document sent as an
// HTTP POST to the server address "xtci" (UTF-8, "text/xml"); the answer's
// root <xtci_response> holds either <error code severity message
// coupon_code/> or <content>, which the result hands out. No server
// address, an HTTP status other than 200, an unreadable answer or none in
// time all give error 20 (no connection) with severity 0.
class KXNetworkingXTCI : public QObject, public KXSingleton<KXNetworkingXTCI>
{
    Q_OBJECT
    friend class KXSingleton<KXNetworkingXTCI>;

public:
    // Sends the usage log of this run when usage data may be sent; without
    // a server address it stays in the log file.
    bool sendUsageData(bool withOrder);

    // The session of the logged-in account; empty when there is none.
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

private:
    KXNetworkingXTCI() = default;
    QString mySessionId;
};
