#include "KXNetworkClient.h"

#include "KXNetworkTransfer.h"

#include <QEventLoop>
#include <QPointer>
#include <QThreadStorage>

std::atomic<int> KXNetworkClient::ourLongestSilence{0};

namespace {
QThreadStorage<KXNetworkClient*> ourClients;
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
    transfer->start(&myNetwork, cancel);
    return transfer;
}

KXNetworkAnswer KXNetworkClient::send(const KXNetworkRequest& request, const KXNetworkCancel* cancel)
{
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
