#include "KXNetworkClient.h"

#include "KXNetworkCancel.h"
#include "KXNetworkQuestions.h"
#include "KXNetworkTransfer.h"
#include "KXOwnThreadPool.h"
#include "KXResponsiveWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThreadPool>
#include <QThreadStorage>
#include <QtConcurrent>

std::atomic<int> KXNetworkClient::ourLongestSilence{0};

namespace {
QThreadStorage<KXNetworkClient*> ourClients;
QString ourWaitText;

// Threads of the GUI thread's requests, apart from the global pool, which
// photo work may keep busy.
// Their client (and its connections) goes with the thread, so the threads
// must end before the program's statics: KXOwnThreadPool::endAll().
QThreadPool* networkThreads()
{
    static KXOwnThreadPool* const pool = new KXOwnThreadPool(4);
    return pool;
}

QString waitText()
{
    return ourWaitText.isEmpty() ? QCoreApplication::translate("KXNetworkClient", "Verbindung zum Server ...")
                                 : ourWaitText;
}
}

KXNetworkClient::WaitText::WaitText(const QString& text) : myOuter(ourWaitText)
{
    ourWaitText = text;
}

KXNetworkClient::WaitText::~WaitText()
{
    ourWaitText = myOuter;
}

KXNetworkClient::KXNetworkClient()
{
    QObject::connect(&myNetwork, &QNetworkAccessManager::authenticationRequired, &myNetwork,
                     [this](QNetworkReply* reply, QAuthenticator* authenticator) {
                         for (KXNetworkTransfer* transfer : runningTransfers()) {
                             if (transfer->owns(reply))
                                 KXNetworkQuestions::answerLogin(transfer, authenticator);
                         }
                     });
    // Qt names the proxy only, not the request: every running one waits.
    QObject::connect(&myNetwork, &QNetworkAccessManager::proxyAuthenticationRequired, &myNetwork,
                     [this](const QNetworkProxy& proxy, QAuthenticator* authenticator) {
                         KXNetworkQuestions::answerProxyLogin(runningTransfers(), proxy, authenticator);
                     });
}

QList<KXNetworkTransfer*> KXNetworkClient::runningTransfers()
{
    QList<KXNetworkTransfer*> running;
    QList<QPointer<KXNetworkTransfer>> kept;
    for (const QPointer<KXNetworkTransfer>& transfer : qAsConst(myTransfers)) {
        if (transfer && transfer->isRunning()) {
            running << transfer;
            kept << transfer;
        }
    }
    myTransfers = kept;
    return running;
}

KXNetworkClient* KXNetworkClient::forCurrentThread()
{
    if (!ourClients.hasLocalData())
        ourClients.setLocalData(new KXNetworkClient());
    return ourClients.localData();
}

KXNetworkTransfer* KXNetworkClient::start(const KXNetworkRequest& request, QObject* context, const KXNetworkDone& done,
                                          const KXNetworkCancel* cancel)
{
    const int longest = ourLongestSilence;
    const int silence = longest > 0 ? qMin(longest, request.limits.silenceSeconds) : request.limits.silenceSeconds;
    auto* transfer = new KXNetworkTransfer(request, qMax(1, silence), context, done);
    runningTransfers();
    myTransfers << transfer;
    transfer->start(&myNetwork, cancel);
    return transfer;
}

KXNetworkAnswer KXNetworkClient::send(const KXNetworkRequest& request, const KXNetworkCancel* cancel)
{
    if (KXResponsiveWait::onGuiThread())
        return sendBesideTheWindow(request, cancel);
    return sendHere(request, cancel);
}

KXNetworkAnswer KXNetworkClient::sendBesideTheWindow(const KXNetworkRequest& request, const KXNetworkCancel* cancel)
{
    // Lives until the network thread's request ended (result() waits).
    KXNetworkCancel ended;
    if (cancel) {
        QObject::connect(cancel, &KXNetworkCancel::cancelled, &ended, &KXNetworkCancel::cancel, Qt::DirectConnection);
        if (cancel->isCancelled())
            ended.cancel();
    }
    KXNetworkCancel* const endedHere = &ended;
    const QFuture<KXNetworkAnswer> answer = QtConcurrent::run(
        networkThreads(), [request, endedHere] { return forCurrentThread()->sendHere(request, endedHere); });
    KXResponsiveWait wait(waitText());
    QObject::connect(&wait, &KXResponsiveWait::cancelled, &ended, &KXNetworkCancel::cancel, Qt::DirectConnection);
    wait.waitFor(answer);
    // After a cancel the request ends at once, answering "cancelled".
    return answer.result();
}

KXNetworkAnswer KXNetworkClient::sendHere(const KXNetworkRequest& request, const KXNetworkCancel* cancel)
{
    // Never the GUI thread's loop: send() hands that thread's requests to a
    // network thread. The transfer's answer cap, silence time-out and cancel
    // end this loop.
    QEventLoop loop;
    KXNetworkAnswer answer;
    bool done = false;
    const QPointer<KXNetworkTransfer> transfer = start(
        request, &loop,
        [&](const KXNetworkAnswer& ended) {
            answer = ended;
            done = true;
            loop.quit();
        },
        cancel);
    if (!done)
        loop.exec();
    // A loop that the application's quit ended at once: the request ends here.
    if (!done && transfer)
        transfer->abort();
    return answer;
}
