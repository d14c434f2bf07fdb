/*
 * Relays HTTP between a client and a local server over TCP and runs a restart callback at one
 * chosen point. accept makes an Exchange for a new connection; readRequest gathers and classifies
 * the request, passOn sends it to the server, and answer or end finishes the client's side.
 * serverDone handles a server that closes or fails and picks between those two. The flags passedOn
 * and answered keep late signals from sending anything twice, and myReached keeps the restart to
 * one run.
 */
#include "KXOrderServerRelay.h"

#include <QHostAddress>
#include <QTcpSocket>


namespace {
const int WRITE_WAIT_MS = 10000;

// The length of the complete HTTP message at the start of the bytes (head
// and a body of its Content-Length), -1 while it is incomplete.
int completeLength(const QByteArray& message)
{
    const int headEnd = message.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return -1;
    // Without a Content-Length the body counts as empty, so the message is complete at the blank
    // line. With the blank line found at 40 and a length of 5, the total is 40 + 4 + 5 = 49 bytes.
    int bodyLength = 0;
    for (const QByteArray& line : message.left(headEnd).split('\n')) {
        const QByteArray lower = line.trimmed().toLower();
        if (lower.startsWith("content-length:"))
            bodyLength = lower.mid(int(qstrlen("content-length:"))).trimmed().toInt();
    }
    const int total = headEnd + 4 + bodyLength;
    return message.size() >= total ? total : -1;
}

QByteArray headerValue(const QByteArray& message, const QByteArray& name)
{
    const QByteArray head = message.left(message.indexOf("\r\n\r\n"));
    const QByteArray prefix = name.toLower() + ':';
    for (const QByteArray& line : head.split('\n')) {
        if (line.trimmed().toLower().startsWith(prefix))
            return line.trimmed().mid(prefix.size()).trimmed();
    }
    return QByteArray();
}
}

struct KXOrderServerRelay::Exchange
{
    QTcpSocket* client = nullptr;
    QTcpSocket* server = nullptr;
    QByteArray request;
    QByteArray answer;
    Request kind = Request::Other;
    int upload = -1;
    bool passedOn = false;
    bool answered = false;
};

KXOrderServerRelay::KXOrderServerRelay(quint16 serverPort, const Moment& moment, const Restart& restart)
    : myServerPort(serverPort), myMoment(moment), myRestart(restart)
{
    connect(&myListener, &QTcpServer::newConnection, this, &KXOrderServerRelay::accept);
    myListener.listen(QHostAddress::LocalHost, 0);
}

KXOrderServerRelay::~KXOrderServerRelay()
{
    // Sockets closed by their end report nothing to a relay on its way out.
    for (const std::unique_ptr<Exchange>& exchange : myExchanges) {
        exchange->client->disconnect();
        if (exchange->server)
            exchange->server->disconnect();
    }
}

void KXOrderServerRelay::accept()
{
    while (QTcpSocket* client = myListener.nextPendingConnection()) {
        // Held by unique_ptr so that the address captured by the callbacks stays the same when the
        // vector grows.
        myExchanges.push_back(std::make_unique<Exchange>());
        Exchange* exchange = myExchanges.back().get();
        exchange->client = client;
        connect(client, &QTcpSocket::readyRead, this, [this, exchange] { readRequest(exchange); });
    }
}

void KXOrderServerRelay::readRequest(Exchange* exchange)
{
    exchange->request += exchange->client->readAll();
    // readyRead can come for a mere piece of the request; passedOn stops bytes that arrive later
    // from forwarding it a second time.
    if (exchange->passedOn || completeLength(exchange->request) < 0)
        return;
    const QByteArray requestLine = exchange->request.left(exchange->request.indexOf("\r\n"));
    const QByteArray path = requestLine.split(' ').value(1);
    // The path is looked at first, so the bytes of an uploaded file are not searched for the XML
    // names.
    if (path.startsWith("/upload")) {
        exchange->kind = Request::Upload;
        // The request key "upload-<order id>-<index>" names the file.
        const QByteArray key = headerValue(exchange->request, "X-Request-Key");
        // For "upload-4711-2" the last hyphen is at 11, so the text from 12 on gives index 2.
        exchange->upload = key.mid(key.lastIndexOf('-') + 1).toInt();
    } else if (exchange->request.contains("<orderdeclaration_request")) {
        exchange->kind = Request::Declaration;
    } else if (exchange->request.contains("<orderfinish_request")) {
        exchange->kind = Request::Finish;
    }
    if (isTheMoment(*exchange, Stage::Received))
        restartServer();
    passOn(exchange);
}

void KXOrderServerRelay::passOn(Exchange* exchange)
{
    exchange->passedOn = true;
    exchange->server = new QTcpSocket(exchange->client);
    QTcpSocket* server = exchange->server;
    connect(server, &QTcpSocket::connected, this, [exchange] { exchange->server->write(exchange->request); });
    connect(server, &QTcpSocket::readyRead, this, [this, exchange] {
        exchange->answer += exchange->server->readAll();
        if (completeLength(exchange->answer) >= 0)
            answer(exchange);
    });
    // The server closes the connection after its answer; without one the
    // client sees its connection closed, as with a server gone.
    connect(server, &QTcpSocket::disconnected, this, [this, exchange] { serverDone(exchange); });
    // A close by the server can raise both an error and a disconnect, so serverDone may run twice
    // for one exchange; answered makes the second run do nothing.
    connect(server, &QAbstractSocket::errorOccurred, this, [this, exchange] { serverDone(exchange); });
    server->connectToHost(QHostAddress::LocalHost, myServerPort);
}

void KXOrderServerRelay::answer(Exchange* exchange)
{
    if (exchange->answered)
        return;
    // Set before the restart: a server going down closes this connection too, and serverDone must
    // then find nothing left to do.
    exchange->answered = true;
    if (isTheMoment(*exchange, Stage::Processed)) {
        restartServer();
        end(exchange);
        return;
    }
    QTcpSocket* client = exchange->client;
    const bool answeredMoment = isTheMoment(*exchange, Stage::Answered);
    client->write(exchange->answer);
    // write just fills the socket's buffer. The bytes are pushed out here, without the event loop,
    // because the restart below would otherwise hold them back; a timeout or an error ends the
    // wait.
    while (client->bytesToWrite() > 0 && client->waitForBytesWritten(WRITE_WAIT_MS)) {
    }
    client->disconnectFromHost();
    if (answeredMoment)
        restartServer();
}

void KXOrderServerRelay::serverDone(Exchange* exchange)
{
    if (exchange->answered)
        return;
    // Bytes may still be unread when the connection ends, so they are added before deciding
    // whether the answer is whole.
    exchange->answer += exchange->server->readAll();
    if (completeLength(exchange->answer) >= 0)
        answer(exchange);
    else
        end(exchange);
}

bool KXOrderServerRelay::isTheMoment(const Exchange& exchange, Stage stage) const
{
    return !myReached && stage == myMoment.stage && exchange.kind == myMoment.request &&
           (exchange.kind != Request::Upload || exchange.upload == myMoment.upload);
}

void KXOrderServerRelay::restartServer()
{
    // Set before the callback, so a request handled while it runs cannot start another restart.
    myReached = true;
    myRestarted = myRestart();
}

void KXOrderServerRelay::end(Exchange* exchange)
{
    // Marked first, so that later signals of the server socket no longer write to the aborted
    // client.
    exchange->answered = true;
    exchange->client->abort();
}
