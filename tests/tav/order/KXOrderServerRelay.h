#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <vector>

class QTcpSocket;

// Passes the order requests of a client on to the order server on another
// port of 127.0.0.1 and their answers back, one request per connection as
// the client sends them, and has the server restarted once at a chosen
// moment of the order: when a request of the kind arrives, before it is
// passed on (Received); once the server has answered it, the answer never
// reaching the client, whose connection is then closed as a dying server's
// would be (Processed); or once the answer has gone to the client, before
// the client's next request reaches the server (Answered). The restart
// runs before anything else goes on, so the moment is exactly that one
// however fast or slow the programs are. Requests and answers are told
// apart by their Content-Length, which the client and the server send.
// Runs in the event loop of the thread that made it.
class KXOrderServerRelay : public QObject
{
    Q_OBJECT

public:
    enum class Request { Declaration, Upload, Finish, Other };
    enum class Stage { Received, Processed, Answered };
    struct Moment
    {
        Request request = Request::Declaration;
        // Of an upload: the index of the file in its order (0 the first).
        int upload = 0;
        Stage stage = Stage::Received;
    };
    // Stops the server and starts it anew on the same port; false when it
    // did not come back.
    using Restart = std::function<bool()>;

    KXOrderServerRelay(quint16 serverPort, const Moment& moment, const Restart& restart);
    ~KXOrderServerRelay() override;

    quint16 port() const { return myListener.serverPort(); }
    // Whether the moment came and the restart ran, and whether it succeeded.
    bool reached() const { return myReached; }
    bool restarted() const { return myRestarted; }

private:
    struct Exchange;

    void accept();
    void readRequest(Exchange* exchange);
    void passOn(Exchange* exchange);
    void answer(Exchange* exchange);
    // The server closed the connection or failed: the answer it gave, if any.
    void serverDone(Exchange* exchange);
    bool isTheMoment(const Exchange& exchange, Stage stage) const;
    void restartServer();
    void end(Exchange* exchange);

    // Every request with its answer; the sockets of each are children of
    // the listener, which goes first.
    std::vector<std::unique_ptr<Exchange>> myExchanges;
    QTcpServer myListener;
    quint16 myServerPort;
    Moment myMoment;
    Restart myRestart;
    bool myReached = false;
    bool myRestarted = false;
};
