#pragma once

#include "KXNetworkAnswer.h"
#include "KXNetworkRequest.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>
#include <atomic>

class KXNetworkCancel;
class KXNetworkTransfer;

// The one client for server requests: one per thread, each with its own
// QNetworkAccessManager. Every request is bounded (KXNetworkTransfer): its
// answer is read as it arrives up to the request's cap, its silence
// time-out counts time without progress, a redirect is never followed, and
// a cancel ends it at once. Uploads stream from their file, downloads go to
// a temporary file that is renamed when complete.
//
// start() is the asynchronous call. send() waits for the answer: a worker
// thread in its own event loop; the GUI thread hands the request to a
// network thread and keeps the window answering meanwhile
// (KXResponsiveWait), with a modal dialog offering "Abbrechen" once the
// wait lasts; a cancel there ends the request at once.
//
// A server's or proxy's request for a login, and a certificate with errors,
// are asked of the user (KXNetworkQuestions); meanwhile the request waits.
class KXNetworkClient
{
public:
    // Created on first use in each thread, ended with its thread.
    static KXNetworkClient* forCurrentThread();

    // Starts the request in this thread. done is called once, never inside
    // start(), in this thread; when context is given and destroyed first,
    // the request ends without calling done. A cancel, when given, ends the
    // request at once from any thread. The transfer returned lives until
    // done was called.
    KXNetworkTransfer* start(const KXNetworkRequest& request, QObject* context, const KXNetworkDone& done,
                             const KXNetworkCancel* cancel = nullptr);
    KXNetworkAnswer send(const KXNetworkRequest& request, const KXNetworkCancel* cancel = nullptr);

    // What the GUI thread's wait dialog says while it lives (a networking
    // controller names its action); nested scopes restore the outer text.
    class WaitText
    {
    public:
        explicit WaitText(const QString& text);
        ~WaitText();
        WaitText(const WaitText&) = delete;
        WaitText& operator=(const WaitText&) = delete;

    private:
        QString myOuter;
    };

    // Caps every request's silence time-out at this many seconds (0: no
    // cap), so that tests of a silent server need not wait minutes.
    static void setLongestSilence(int seconds) { ourLongestSilence = seconds; }
    static int longestSilence() { return ourLongestSilence; }

private:
    KXNetworkClient();
    // The transfers of this client still running, oldest first.
    QList<KXNetworkTransfer*> runningTransfers();
    KXNetworkAnswer sendHere(const KXNetworkRequest& request, const KXNetworkCancel* cancel);
    static KXNetworkAnswer sendBesideTheWindow(const KXNetworkRequest& request, const KXNetworkCancel* cancel);

    QNetworkAccessManager myNetwork;
    QList<QPointer<KXNetworkTransfer>> myTransfers;
    static std::atomic<int> ourLongestSilence;
};
