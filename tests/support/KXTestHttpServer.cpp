/*
 * Answers HTTP requests on a loopback port with scripted responses, including oversized, slow,
 * silent and reset ones. Each socket's bytes gather in its own entry of myIncoming until the head,
 * then the body, is complete. The request is then recorded and a response is picked: from the head
 * handler before the body is in, from the main handler, or from the fixed responses by path. That
 * response goes through respond(), which may drop or delay it, to write(), which sends it in its
 * mode. A connection serves one request.
 */
#include "KXTestHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <sys/socket.h>

namespace {
// What a hostile stream keeps queued on its socket at most.
const qint64 QUEUED_BYTES = 1024 * 1024;
// Starting from an empty queue, 16 chunks reach QUEUED_BYTES, and sending then waits until the
// socket has written some of them.
const int CHUNK_BYTES = 64 * 1024;
}

KXTestHttpServer::KXTestHttpServer()
{
    // Port 0 lets the system pick a free port, so servers in parallel tests do not collide;
    // baseUrl() reads the chosen one back.
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The pointer serves only as a key here, as the socket is already being destroyed.
            // Without the removal, a later socket at the same address would inherit the old entry.
            connect(socket, &QObject::destroyed, this, [this, socket] { myIncoming.remove(socket); });
        }
    });
}

QByteArray KXTestHttpServer::htmlPage(const QString& title, const QString& body)
{
    // Both texts go in unescaped, so the body may carry markup; the title fills both places of %1.
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body><h1>%1</h1>%2</body></html>\n")
        .arg(title, body)
        .toUtf8();
}

QUrl KXTestHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()));
}

void KXTestHttpServer::answer(QTcpSocket* socket)
{
    Incoming& incoming = myIncoming[socket];
    if (incoming.answered) {
        // Whatever else the client sends is not read.
        socket->readAll();
        return;
    }
    incoming.data += socket->readAll();
    // The head is parsed once, when its blank line arrives. For "GET /a HTTP/1.1\r\nHost:
    // x\r\n\r\n" headerEnd is 24 and the body starts at 28.
    if (incoming.headerEnd < 0) {
        incoming.headerEnd = incoming.data.indexOf("\r\n\r\n");
        if (incoming.headerEnd < 0)
            return;
        // Splitting at the line feed leaves a carriage return on each line, which trimmed() takes
        // off.
        const QList<QByteArray> lines = incoming.data.left(incoming.headerEnd).split('\n');
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray& line = lines.at(i);
            const int colon = line.indexOf(':');
            if (colon > 0)
                incoming.request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        incoming.request.method = requestLine.value(0);
        incoming.request.path = requestLine.value(1);
        // Text that is no number gives 0, so such a request is complete with its head.
        incoming.contentLength = incoming.request.header("content-length").toLongLong();
        Response early;
        // Runs before the body is awaited, so an upload can be refused early; the request is then
        // recorded without its body.
        if (myHeadHandler && myHeadHandler(incoming.request, &early)) {
            incoming.answered = true;
            incoming.data.clear();
            myRequests << incoming.request;
            respond(socket, early);
            return;
        }
    }
    if (incoming.data.size() < incoming.headerEnd + 4 + incoming.contentLength)
        return;
    incoming.answered = true;
    Request request = incoming.request;
    // Bytes beyond the declared length are cut off and discarded.
    request.body = incoming.data.mid(incoming.headerEnd + 4, int(incoming.contentLength));
    incoming.data.clear();
    myRequests << request;
    Response response;
    // A handler that returns false leaves the choice to the fixed responses. They overwrite
    // status, body and content type, while anything else it set, such as a delay, still applies.
    if (!myHandler || !myHandler(request, &response)) {
        const QByteArray path = request.pathWithoutQuery();
        const bool known = myResponses.contains(path);
        response.status = known ? 200 : 404;
        response.body = known ? myResponses.value(path).first : QByteArray("not found");
        response.contentType = myResponses.value(path).second;
    }
    respond(socket, response);
}

void KXTestHttpServer::respond(QTcpSocket* socket, const Response& response)
{
    // Checked before the delay, so a dropped request is closed at once without a byte.
    if (response.drop) {
        socket->disconnectFromHost();
        return;
    }
    if (response.delayMs <= 0) {
        write(socket, response);
        return;
    }
    // The socket is the timer's context: a client that gives up first
    // takes the pending answer with it.
    QTimer::singleShot(response.delayMs, socket, [socket, response] { write(socket, response); });
}

QByteArray KXTestHttpServer::head(const Response& response, bool withLength)
{
    QByteArray reason = "OK";
    if (response.status == 404)
        reason = "Not Found";
    else if (response.status == 302)
        reason = "Found";
    else if (response.status == 401)
        reason = "Unauthorized";
    else if (response.status == 407)
        reason = "Proxy Authentication Required";
    else if (response.status != 200)
        reason = "Error";
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason + "\r\n";
    if (!response.contentType.isEmpty())
        head += "Content-Type: " + response.contentType + "\r\n";
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    for (const QPair<QByteArray, QByteArray>& header : response.headers)
        head += header.first + ": " + header.second + "\r\n";
    // Without a length the client can tell the end of the body only by the close of the
    // connection.
    if (withLength)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    return head + "Connection: close\r\n\r\n";
}

void KXTestHttpServer::write(QTcpSocket* socket, const Response& response)
{
    switch (response.mode) {
    case Response::Mode::Whole:
        socket->write(head(response, true) + response.body);
        // Closes only after the queued bytes are written, so the response is not cut short.
        socket->disconnectFromHost();
        return;
    case Response::Mode::Huge:
        socket->write(head(response, false));
        streamHuge(socket, response.hugeBytes);
        return;
    case Response::Mode::Trickle:
        socket->write(head(response, true));
        trickle(socket, response.body, response.trickleIntervalMs, response.trickleBytes);
        return;
    // Sends nothing and leaves the connection open, so the client has to give up by itself.
    case Response::Mode::Silence:
        return;
    case Response::Mode::Reset:
        reset(socket);
        return;
    }
}

void KXTestHttpServer::streamHuge(QTcpSocket* socket, qint64 bytes)
{
    // Shared because refill is copied into the connection and must keep counting down after this
    // method returns.
    auto left = std::make_shared<qint64>(bytes);
    const QByteArray chunk(CHUNK_BYTES, 'a');
    const auto refill = [socket, left, chunk] {
        // The state check ends the loop once the client is gone, even with bytes left.
        while (*left > 0 && socket->bytesToWrite() < QUEUED_BYTES && socket->state() == QAbstractSocket::ConnectedState) {
            const qint64 size = qMin<qint64>(*left, chunk.size());
            socket->write(chunk.constData(), size);
            *left -= size;
        }
        if (*left == 0)
            socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, refill);
    refill();
}

void KXTestHttpServer::trickle(QTcpSocket* socket, const QByteArray& body, int intervalMs, int bytes)
{
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<int>(0);
    // The first piece goes out after one interval. A body of 5 bytes sent 2 at a time takes ticks
    // of 2, 2 and 1, and the fourth tick closes.
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent, bytes] {
        if (*sent < body.size()) {
            socket->write(body.mid(*sent, bytes));
            *sent += bytes;
            return;
        }
        timer->stop();
        socket->disconnectFromHost();
    });
    timer->start(intervalMs);
}

void KXTestHttpServer::reset(QTcpSocket* socket)
{
    // Lingering for no time makes the close a reset, not an orderly end.
    const struct linger immediately = {1, 0};
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &immediately, sizeof immediately);
    // Must follow the option, since it closes the descriptor; unlike disconnectFromHost() it
    // discards what is still queued.
    socket->abort();
}
