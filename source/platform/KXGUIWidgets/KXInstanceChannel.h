#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// The local socket of a data folder through which a later start of the
// program hands its start-up arguments (files, folders, addresses) to the
// program that already runs with that folder. The socket lies in the data
// folder as "tav.socket" (or, when that path is too long for a socket, in
// the temporary folder under a name drawn from the data folder's path).
//
// A later start sends its arguments as one QDataStream message; the
// running program answers with one byte once it has read them, and acts on
// them only when the later start replies with one byte in turn: a later
// start that gave up waiting (a program that hung for a while) has told its
// user so, and its arguments are not taken late. A message larger than
// MAX_MESSAGE_BYTES, or one that is not complete within READ_TIMEOUT_MS,
// is dropped unanswered.
class KXInstanceChannel : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 MAX_MESSAGE_BYTES = 1024 * 1024;
    static constexpr int READ_TIMEOUT_MS = 10000;
    // How long a later start waits for the running program's answer.
    static constexpr int ANSWER_TIMEOUT_MS = 10000;

    explicit KXInstanceChannel(QObject* parent = nullptr);
    ~KXInstanceChannel() override;

    static QString socketName(const QString& dataFolder);
    // The running program: listens on the folder's socket. Whoever holds
    // the folder's lock may call it; a socket left by a program that is
    // gone is replaced.
    bool listen(const QString& dataFolder);
    // A later start: true when the running program took the arguments
    // within the time-out. It waits on its socket, before this start has
    // any window, for at most timeoutMs in all.
    static bool handOver(const QString& dataFolder, const QStringList& arguments,
                         int timeoutMs = ANSWER_TIMEOUT_MS);

signals:
    // In the running program: the arguments of a later start, each file and
    // folder an absolute path.
    void argumentsArrived(const QStringList& arguments);

private:
    void takeConnection();
    void readMessage(QLocalSocket* socket);
    void readConfirmation(QLocalSocket* socket);

    QLocalServer* myServer = nullptr;
    // The arguments read from each connection, until its later start
    // confirms that it still waits.
    QHash<QLocalSocket*, QStringList> myTaken;
};
