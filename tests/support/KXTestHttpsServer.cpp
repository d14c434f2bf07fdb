/*
 * Serves the test HTTP answers over TLS. The constructor has the openssl program write a throwaway
 * key and certificate and keeps both in memory, and each accepted connection is then given them
 * before its handshake starts. A failure on the way leaves the members null, which isReady()
 * reports, so a test asks it before using baseUrl().
 */
#include "KXTestHttpsServer.h"

#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QTemporaryDir>

namespace {
const int OPENSSL_TIMEOUT_MS = 30000;
}

KXTestHttpsServer::KXTestHttpsServer()
{
    // Deleted with its files when the constructor returns, so key and certificate are read into
    // members here.
    QTemporaryDir folder;
    const QString keyPath = folder.filePath(QStringLiteral("key.pem"));
    const QString certificatePath = folder.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), keyPath,
                   QStringLiteral("-out"), certificatePath});
    if (!openssl.waitForFinished(OPENSSL_TIMEOUT_MS) || openssl.exitCode() != 0)
        return;
    QFile keyFile(keyPath);
    QFile certificateFile(certificatePath);
    if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly))
        return;
    myKey = QSslKey(keyFile.readAll(), QSsl::Rsa);
    myCertificate = QSslCertificate(certificateFile.readAll());
}

QUrl KXTestHttpsServer::baseUrl() const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(serverPort()));
}

void KXTestHttpsServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(myCertificate);
    socket->setPrivateKey(myKey);
    // Clients are not asked for a certificate of their own.
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    // Queued like a plain connection, so that nextPendingConnection() can hand it out.
    addPendingConnection(socket);
    socket->startServerEncryption();
}
