#pragma once

#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QUrl>

#include <functional>

// A small HTTP server on 127.0.0.1 for tests: answers each path with a
// fixed body (404 for unknown paths) and records the requests it got.
// A request handler, when set, is asked first and may answer any request
// itself, late or not at all; a head handler is asked as soon as a
// request's head has arrived, before its body, and may answer at once
// (for example reset the connection in the middle of an upload).
//
// Hostile answers cost the test no memory: a huge body is made as it is
// sent, a trickle sends one byte at a time.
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
        // How the answer goes out.
        enum class Mode {
            // Head and body at once.
            Whole,
            // The head, then hugeBytes of 'a' as the socket takes them,
            // without a length: the body ends when the connection closes.
            Huge,
            // The head, then the body trickleBytes at a time every
            // trickleIntervalMs.
            Trickle,
            // Never answers; the connection stays open.
            Silence,
            // Resets the connection (TCP RST) instead of answering.
            Reset,
        };

        int status = 200;
        QByteArray contentType;
        QByteArray body;
        // Written after this many milliseconds.
        int delayMs = 0;
        // Closes the connection without an answer.
        bool drop = false;
        // Sent as the Location header (with status 302, a redirect).
        QByteArray location;
        // Further header lines, name and value.
        QList<QPair<QByteArray, QByteArray>> headers;
        Mode mode = Mode::Whole;
        qint64 hugeBytes = qint64(1) << 30;
        int trickleIntervalMs = 1000;
        int trickleBytes = 1;
    };
    // Returns false to leave the request to the fixed bodies.
    using RequestHandler = std::function<bool(const Request& request, Response* response)>;
    // Gets the request without its body; returns false to wait for the body.
    using HeadHandler = std::function<bool(const Request& head, Response* response)>;

    KXTestHttpServer();
    QUrl baseUrl() const;
    // A small UTF-8 HTML page: the title also as its heading, then the body.
    static QByteArray htmlPage(const QString& title, const QString& body);
    void setResponse(const QByteArray& path, const QByteArray& body, const QByteArray& contentType = QByteArray())
    {
        myResponses.insert(path, qMakePair(body, contentType));
    }
    void setRequestHandler(const RequestHandler& handler) { myHandler = handler; }
    void setHeadHandler(const HeadHandler& handler) { myHeadHandler = handler; }
    QList<Request> requests() const { return myRequests; }

private:
    // What arrived of one connection's request.
    struct Incoming
    {
        QByteArray data;
        int headerEnd = -1;
        qint64 contentLength = 0;
        Request request;
        bool answered = false;
    };

    void answer(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Response& response);
    static void write(QTcpSocket* socket, const Response& response);
    static QByteArray head(const Response& response, bool withLength);
    static void streamHuge(QTcpSocket* socket, qint64 bytes);
    static void trickle(QTcpSocket* socket, const QByteArray& body, int intervalMs, int bytes);
    static void reset(QTcpSocket* socket);
    QHash<QByteArray, QPair<QByteArray, QByteArray>> myResponses;
    QHash<QTcpSocket*, Incoming> myIncoming;
    QList<Request> myRequests;
    RequestHandler myHandler;
    HeadHandler myHeadHandler;
};
