/*
 * Turns a download into one asynchronous GET request whose answer the network client writes to the
 * target file. The callback learns only whether the answer was ok, not the status or the error.
 */
#include "KXDownload.h"

#include "KXNetworkClient.h"

void KXDownload::toFile(const QUrl& source, const QString& target, qint64 capBytes, QObject* context,
                        const std::function<void(bool success)>& done, int silenceSeconds)
{
    KXNetworkRequest request;
    request.url = source;
    request.method = KXNetworkRequest::Method::Get;
    request.downloadFile = target;
    request.limits.answerCapBytes = capBytes;
    request.limits.silenceSeconds = silenceSeconds;
    KXNetworkClient::forCurrentThread()->start(request, context,
                                               [done](const KXNetworkAnswer& answer) { done(answer.isOk()); });
}
