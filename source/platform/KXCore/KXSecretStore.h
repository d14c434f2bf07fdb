#pragma once

#include "KXSingleton.h"

#include <QString>

#include <functional>
#include <memory>

class KXSecretStoreBackend;
class QObject;

// Keeps secrets (saved passwords, tokens) out of settings, logs and
// temporary files: they go to the desktop keychain only. A failure is
// answered, never hidden: the caller tells the user that nothing was saved.
//
// Every operation is asynchronous: it returns at once, and its done
// function is called once in the calling thread (possibly before the call
// returns, when the answer is at hand), unless the context given is gone
// by then. A keychain that has not answered after ANSWER_BOUND_MS counts
// as failed. Tests put an in-memory backend in place with setBackend.
class KXSecretStore : public KXSingleton<KXSecretStore>
{
    friend class KXSingleton<KXSecretStore>;

public:
    using Done = std::function<void(bool ok)>;
    using Loaded = std::function<void(bool found, const QString& secret)>;

    static constexpr int ANSWER_BOUND_MS = 60000;

    // ok is false when the keychain is unavailable: the secret was not saved.
    void storeSecret(const QString& key, const QString& secret, QObject* context, const Done& done);
    // found is false when nothing is stored under the key or the keychain
    // cannot be read.
    void loadSecret(const QString& key, QObject* context, const Loaded& done);
    // ok is true when nothing is stored under the key afterwards.
    void removeSecret(const QString& key, QObject* context = nullptr, const Done& done = Done());

    // The note for a login that was not saved because its password could
    // not go to the keychain.
    static QString loginNotSavedText();

    // Replaces where secrets are kept; null brings back the desktop keychain.
    void setBackend(std::unique_ptr<KXSecretStoreBackend> backend);
    KXSecretStoreBackend* backend();

private:
    KXSecretStore();
    ~KXSecretStore() override;
    std::unique_ptr<KXSecretStoreBackend> myBackend;
};
