#pragma once

#include <QString>

// Where the secret store keeps its secrets. Every operation answers whether
// it worked, so that a missing or locked keychain is a result, not a crash.
class KXSecretStoreBackend
{
public:
    virtual ~KXSecretStoreBackend() = default;

    virtual bool writeSecret(const QString& key, const QString& secret) = 0;
    // False when the key holds nothing or the store cannot be read.
    virtual bool readSecret(const QString& key, QString* secret) = 0;
    // True also when the key held nothing.
    virtual bool removeSecret(const QString& key) = 0;
};
