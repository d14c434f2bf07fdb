#include "KXTestHttpServer.h"

#include <QTcpSocket>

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

QUrl KXTestHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()));
}

void KXTestHttpServer::answer(QTcpSocket* socket)
{
    QByteArray data = socket->property("buffer").toByteArray() + socket->readAll();
    const int headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        socket->setProperty("buffer", data);
        return;
    }
    const QByteArray header = data.left(headerEnd);
    int contentLength = 0;
    for (const QByteArray& line : header.split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            contentLength = line.mid(15).trimmed().toInt();
    }
    if (data.size() < headerEnd + 4 + contentLength) {
        socket->setProperty("buffer", data);
        return;
    }
    const QList<QByteArray> requestLine = header.left(header.indexOf('\r')).split(' ');
    Request request;
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    request.body = data.mid(headerEnd + 4, contentLength);
    myRequests << request;
    const QByteArray path = request.path.left(request.path.indexOf('?') < 0 ? request.path.size() : request.path.indexOf('?'));
    const bool known = myResponses.contains(path);
    const QByteArray body = known ? myResponses.value(path) : QByteArray("not found");
    socket->write((known ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                  QByteArray("Content-Length: ") + QByteArray::number(body.size()) +
                  "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}
