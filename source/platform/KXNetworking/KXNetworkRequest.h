#pragma once

#include "KXNetworkLimits.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// What one server request sends and how much of an answer it takes. A POST
// sends its body from memory or, when uploadFile is set, streams that file
// from disk. With downloadFile set the answer goes to that file instead of
// memory: into a temporary file beside it, renamed only when the answer
// arrived whole with status 200.
//
// A request that carries a password, a token, a session id or a request
// key sets carriesSecret: the client then sends it only over https, or to
// a loopback address, and refuses it before anything leaves otherwise.
struct KXNetworkRequest
{
    enum class Method { Get, Post };
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    QUrl url;
    Method method = Method::Post;
    QByteArray contentType;
    QByteArray body;
    QString uploadFile;
    Headers headers;
    KXNetworkLimits limits;
    QString downloadFile;
    bool carriesSecret = false;
};
