#pragma once

#include <QString>

#include <functional>

// Where the secret store keeps its secrets. Every operation answers once
// through its done function, in the calling thread, whether it worked, so
// that a missing or locked keychain is a result, not a crash. A backend
// that has the answer at hand may call done before it returns; one that
// asks another process answers later and never makes its caller wait.
class KXSecretStoreBackend
{
public:
    using Done = std::function<void(bool ok)>;
    using Read = std::function<void(bool found, const QString& secret)>;

    virtual ~KXSecretStoreBackend() = default;

    virtual void writeSecret(const QString& key, const QString& secret, const Done& done) = 0;
    // found is false when the key holds nothing or the store cannot be read.
    virtual void readSecret(const QString& key, const Read& done) = 0;
    // ok is true also when the key held nothing.
    virtual void removeSecret(const QString& key, const Done& done) = 0;
};
