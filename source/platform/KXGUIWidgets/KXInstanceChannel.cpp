#include "KXInstanceChannel.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QUrl>

namespace {
// Tells a message of this program from whatever else may knock.
const quint32 MAGIC = 0x74617631; // "tav1"
const char ANSWER = 'k';
// The later start's reply to the answer: it still waits and ends now. A
// later start that gave up (and told its user so) sends none, and its
// arguments are dropped.
const char CONFIRM = 'y';
// sun_path holds 108 bytes with its closing zero.
const int MAX_SOCKET_PATH = 107;

// Files and folders as absolute paths: the running program has another
// working folder. Addresses ("tav-…:") stay as they are.
QStringList absoluteArguments(const QStringList& arguments)
{
    QStringList absolute;
    for (const QString& argument : arguments) {
        const QUrl url(argument, QUrl::TolerantMode);
        if (url.scheme().startsWith(QLatin1String("tav-")) || argument.isEmpty())
            absolute << argument;
        else
            absolute << QFileInfo(argument).absoluteFilePath();
    }
    return absolute;
}
}

KXInstanceChannel::KXInstanceChannel(QObject* parent) : QObject(parent) {}

KXInstanceChannel::~KXInstanceChannel()
{
    if (myServer)
        myServer->close();
}

QString KXInstanceChannel::socketName(const QString& dataFolder)
{
    const QString folder = QDir(dataFolder).absolutePath();
    const QString inFolder = folder + QStringLiteral("/tav.socket");
    if (inFolder.toLocal8Bit().size() <= MAX_SOCKET_PATH)
        return inFolder;
    const QByteArray digest = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QDir::temp().absoluteFilePath(QStringLiteral("tav-%1.socket").arg(QString::fromLatin1(digest)));
}

bool KXInstanceChannel::listen(const QString& dataFolder)
{
    const QString name = socketName(dataFolder);
    delete myServer;
    myServer = new QLocalServer(this);
    // Only this user's programs may hand files over.
    myServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(myServer, &QLocalServer::newConnection, this, &KXInstanceChannel::takeConnection);
    if (myServer->listen(name))
        return true;
    // Left by a program that is gone: the caller holds the folder's lock.
    QLocalServer::removeServer(name);
    return myServer->listen(name);
}

void KXInstanceChannel::takeConnection()
{
    while (QLocalSocket* socket = myServer->nextPendingConnection()) {
        auto* timeout = new QTimer(socket);
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, socket, &QLocalSocket::abort);
        timeout->start(READ_TIMEOUT_MS);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readMessage(socket);
    }
}

void KXInstanceChannel::readMessage(QLocalSocket* socket)
{
    if (myTaken.contains(socket)) {
        readConfirmation(socket);
        return;
    }
    if (socket->bytesAvailable() > MAX_MESSAGE_BYTES) {
        socket->abort();
        return;
    }
    QDataStream stream(socket);
    stream.setVersion(QDataStream::Qt_5_15);
    stream.startTransaction();
    quint32 magic = 0;
    quint32 length = 0;
    stream >> magic >> length;
    if (stream.status() == QDataStream::Ok && (magic != MAGIC || length > MAX_MESSAGE_BYTES)) {
        socket->abort();
        return;
    }
    QStringList arguments;
    stream >> arguments;
    if (!stream.commitTransaction())
        return;
    myTaken.insert(socket, absoluteArguments(arguments));
    // A reply may still wait in the buffer when the end is seen.
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
        readConfirmation(socket);
        myTaken.remove(socket);
    });
    socket->write(&ANSWER, 1);
    socket->flush();
    readConfirmation(socket);
}

void KXInstanceChannel::readConfirmation(QLocalSocket* socket)
{
    if (!myTaken.contains(socket) || socket->bytesAvailable() < 1)
        return;
    char confirmation = 0;
    const bool confirmed = socket->read(&confirmation, 1) == 1 && confirmation == CONFIRM;
    const QStringList arguments = myTaken.take(socket);
    socket->disconnectFromServer();
    if (confirmed)
        emit argumentsArrived(arguments);
}

bool KXInstanceChannel::handOver(const QString& dataFolder, const QStringList& arguments, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    const auto left = [&clock, timeoutMs] { return qMax(1, timeoutMs - int(clock.elapsed())); };
    QLocalSocket socket;
    socket.connectToServer(socketName(dataFolder));
    if (!socket.waitForConnected(left()))
        return false;
    QByteArray message;
    {
        QDataStream stream(&message, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_15);
        QByteArray list;
        QDataStream listStream(&list, QIODevice::WriteOnly);
        listStream.setVersion(QDataStream::Qt_5_15);
        listStream << absoluteArguments(arguments);
        stream << MAGIC << quint32(list.size());
        message += list;
    }
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(left()))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (clock.elapsed() >= timeoutMs || !socket.waitForReadyRead(left()))
            return false;
    }
    char answer = 0;
    if (socket.read(&answer, 1) != 1 || answer != ANSWER)
        return false;
    socket.write(&CONFIRM, 1);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(left()))
            return false;
    }
    return true;
}
