#pragma once

#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QUrl>

// A small HTTP server on 127.0.0.1 for tests: answers each path with a
// fixed body (404 for unknown paths) and records the requests it got.
class KXTestHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray body;
    };

    KXTestHttpServer();
    QUrl baseUrl() const;
    void setResponse(const QByteArray& path, const QByteArray& body) { myResponses.insert(path, body); }
    QList<Request> requests() const { return myRequests; }

private:
    void answer(QTcpSocket* socket);
    QHash<QByteArray, QByteArray> myResponses;
    QList<Request> myRequests;
};
