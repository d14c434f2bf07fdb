#include "KXTestHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

KXTestHttpServer::KXTestHttpServer()
{
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QByteArray KXTestHttpServer::htmlPage(const QString& title, const QString& body)
{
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
    if (socket->property("answered").toBool())
        return;
    QByteArray data = socket->property("buffer").toByteArray() + socket->readAll();
    const int headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        socket->setProperty("buffer", data);
        return;
    }
    const QByteArray header = data.left(headerEnd);
    Request request;
    int contentLength = 0;
    const QList<QByteArray> lines = header.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const int colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    contentLength = request.header("content-length").toInt();
    if (data.size() < headerEnd + 4 + contentLength) {
        socket->setProperty("buffer", data);
        return;
    }
    socket->setProperty("answered", true);
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    request.body = data.mid(headerEnd + 4, contentLength);
    myRequests << request;
    Response response;
    if (!myHandler || !myHandler(request, &response)) {
        const QByteArray path = request.pathWithoutQuery();
        const bool known = myResponses.contains(path);
        response.status = known ? 200 : 404;
        response.body = known ? myResponses.value(path) : QByteArray("not found");
    }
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

void KXTestHttpServer::write(QTcpSocket* socket, const Response& response)
{
    QByteArray reason = "OK";
    if (response.status == 404)
        reason = "Not Found";
    else if (response.status == 302)
        reason = "Found";
    else if (response.status != 200)
        reason = "Error";
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason + "\r\n";
    if (!response.contentType.isEmpty())
        head += "Content-Type: " + response.contentType + "\r\n";
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head + response.body);
    socket->disconnectFromHost();
}
