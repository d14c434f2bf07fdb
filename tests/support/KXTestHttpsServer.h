#pragma once

#include "KXTestHttpServer.h"

#include <QSslCertificate>
#include <QSslKey>

// The test HTTP server over TLS, on 127.0.0.1, with a self-signed
// certificate for that address made when the server starts (openssl).
// isReady() is false when no certificate could be made.
class KXTestHttpsServer : public KXTestHttpServer
{
    Q_OBJECT

public:
    KXTestHttpsServer();
    bool isReady() const { return !myCertificate.isNull() && !myKey.isNull() && isListening(); }
    QUrl baseUrl() const;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QSslCertificate myCertificate;
    QSslKey myKey;
};
