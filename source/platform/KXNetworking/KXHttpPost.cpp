/*
 * Builds a request and has the calling thread's network client send it, handing the answer back to
 * the caller. Both senders share post() for everything but the body, which is either bytes in
 * memory or the path of a file to stream.
 */
#include "KXHttpPost.h"

#include "KXNetworkClient.h"

namespace {
// Sets no method, so it relies on the default one of KXNetworkRequest.
KXNetworkRequest post(const QUrl& url, const QByteArray& contentType, const KXHttpPost::Headers& headers,
                      const KXNetworkLimits& limits, KXHttpPost::Carries carries)
{
    KXNetworkRequest request;
    request.url = url;
    request.contentType = contentType;
    request.headers = headers;
    request.limits = limits;
    // Only the caller's word counts: a token in the headers is not detected here, so Secret must
    // be passed for it.
    request.carriesSecret = carries == KXHttpPost::Carries::Secret;
    return request;
}
}

KXNetworkAnswer KXHttpPost::send(const QUrl& url, const QByteArray& body, const QByteArray& contentType,
                                 const Headers& headers, const KXNetworkLimits& limits, const KXNetworkCancel* cancel,
                                 Carries carries)
{
    KXNetworkRequest request = post(url, contentType, headers, limits, carries);
    request.body = body;
    return KXNetworkClient::forCurrentThread()->send(request, cancel);
}

KXNetworkAnswer KXHttpPost::sendFile(const QUrl& url, const QString& path, const QByteArray& contentType,
                                     const Headers& headers, const KXNetworkLimits& limits,
                                     const KXNetworkCancel* cancel, Carries carries)
{
    KXNetworkRequest request = post(url, contentType, headers, limits, carries);
    request.uploadFile = path;
    return KXNetworkClient::forCurrentThread()->send(request, cancel);
}
