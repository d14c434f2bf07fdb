#pragma once

#include "KXNetworkAnswer.h"
#include "KXNetworkRequest.h"

#include <QByteArray>
#include <QUrl>

class KXNetworkCancel;

// One HTTP POST that the calling thread waits for: a bounded request of the
// thread's KXNetworkClient (answer cap, silence time-out, no redirects).
// A worker thread processes its events meanwhile; the GUI thread hands the
// request to a network thread and keeps the window answering, with
// "Abbrechen" once the wait lasts (KXNetworkClient::send).
class KXHttpPost
{
public:
    using Headers = KXNetworkRequest::Headers;
    // Whether the request holds a password, token, session id or request
    // key (see KXNetworkRequest::carriesSecret).
    enum class Carries { Nothing, Secret };

    // Sends the body from memory.
    static KXNetworkAnswer send(const QUrl& url, const QByteArray& body, const QByteArray& contentType,
                                const Headers& headers, const KXNetworkLimits& limits,
                                const KXNetworkCancel* cancel = nullptr, Carries carries = Carries::Nothing);
    // Streams the file from disk as the body.
    static KXNetworkAnswer sendFile(const QUrl& url, const QString& path, const QByteArray& contentType,
                                    const Headers& headers, const KXNetworkLimits& limits,
                                    const KXNetworkCancel* cancel = nullptr, Carries carries = Carries::Nothing);
};
