#pragma once

#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QUrl>

#include <functional>

// A small HTTP server on 127.0.0.1 for tests: answers each path with a
// fixed body (404 for unknown paths) and records the requests it got.
// A request handler, when set, is asked first and may answer any request
// itself, late or not at all.
class KXTestHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray body;
        // Header names in lower case.
        QHash<QByteArray, QByteArray> headers;
        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
        QByteArray pathWithoutQuery() const { return path.left(path.indexOf('?') < 0 ? path.size() : path.indexOf('?')); }
    };
    struct Response
    {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        // Written after this many milliseconds.
        int delayMs = 0;
        // Closes the connection without an answer.
        bool drop = false;
        // Sent as the Location header (with status 302, a redirect).
        QByteArray location;
    };
    // Returns false to leave the request to the fixed bodies.
    using RequestHandler = std::function<bool(const Request& request, Response* response)>;

    KXTestHttpServer();
    QUrl baseUrl() const;
    // A small UTF-8 HTML page: the title also as its heading, then the body.
    static QByteArray htmlPage(const QString& title, const QString& body);
    void setResponse(const QByteArray& path, const QByteArray& body) { myResponses.insert(path, body); }
    void setRequestHandler(const RequestHandler& handler) { myHandler = handler; }
    QList<Request> requests() const { return myRequests; }

private:
    void answer(QTcpSocket* socket);
    static void write(QTcpSocket* socket, const Response& response);
    QHash<QByteArray, QByteArray> myResponses;
    QList<Request> myRequests;
    RequestHandler myHandler;
};
