#pragma once

#include "KXNetworkingError.h"

#include <QByteArray>
#include <functional>

// How one server request ended and what came back. Only a complete answer
// carries a status; its body is empty when the request downloaded to a file.
struct KXNetworkAnswer
{
    enum class Outcome {
        // The whole answer arrived, whatever its HTTP status.
        Complete,
        // No connection, or it ended before the answer began.
        NotReachable,
        // The answer began but broke off, or was no HTTP.
        Broken,
        // More than the request's cap; aborted while reading.
        TooLarge,
        // No progress for the request's silence time-out.
        Silent,
        // Bytes came, but fewer than count as progress within the silence
        // time-out, or too slowly to end within the request's whole bound.
        Trickle,
        Cancelled,
        // The file to upload could not be read or the download not stored.
        FileError,
        // Not sent: a secret to an address that is neither https nor
        // loopback (refusedAddress names it). Also a login that a server
        // or proxy at such an address asked for (loginWithheld).
        Refused,
        // The server's certificate was not trusted, and the user did not
        // accept it with its errors.
        Untrusted,
        // The proxy between refused, closed, or could not be found or reached.
        ProxyFault,
    };

    Outcome outcome = Outcome::NotReachable;
    int httpStatus = 0;
    QByteArray contentType;
    QByteArray body;
    // The silence time-out that applied, in seconds.
    int silenceSeconds = 0;
    // A trickle: the time that ran out, and the bytes that moved in it.
    int trickleSeconds = 0;
    qint64 trickleBytes = 0;
    // The address a refused request would have gone to, without its query.
    QString refusedAddress;
    // Refused: the request went, but not the login asked for.
    bool loginWithheld = false;

    bool isComplete() const { return outcome == Outcome::Complete; }
    // Complete with status 200.
    bool isOk() const { return isComplete() && httpStatus == 200; }
    bool isRedirect() const { return isComplete() && httpStatus >= 300 && httpStatus < 400; }
    // No error for an answer with status 200; otherwise the fault in the
    // German words of codes 20 to 26 (severity 0: a retry may help): 20 no
    // answer at all (a cancel and a local file fault give 20 too; their
    // callers handle them first), 21 a broken answer or a redirect (named
    // as such), 22 any other status, 23 too large, 24 silent, 25 a secret
    // refused for an address without https; 26 and 27 a login the server
    // (401) or the proxy (407) did not take or that was not given, 28 a
    // certificate not trusted, 29 a proxy not reachable, 30 a trickle.
    KXNetworkingError transportError() const;
};

// Called once when a request ended.
using KXNetworkDone = std::function<void(const KXNetworkAnswer& answer)>;
