#pragma once

#include "KXSecretStoreBackend.h"

#include <QHash>

// Secrets kept in the process only: the store of the tests. Made
// unavailable it behaves like a desktop without a usable keychain.
class KXMemorySecretBackend : public KXSecretStoreBackend
{
public:
    bool writeSecret(const QString& key, const QString& secret) override;
    bool readSecret(const QString& key, QString* secret) override;
    bool removeSecret(const QString& key) override;

    void setAvailable(bool available) { myAvailable = available; }
    bool contains(const QString& key) const { return mySecrets.contains(key); }
    bool isEmpty() const { return mySecrets.isEmpty(); }

private:
    bool myAvailable = true;
    QHash<QString, QString> mySecrets;
};
