#pragma once

#include "KXSingleton.h"

#include <QString>

#include <memory>

class KXSecretStoreBackend;

// Keeps secrets (saved passwords, tokens) out of settings, logs and
// temporary files: they go to the desktop keychain only. A failure is
// answered, never hidden: the caller tells the user that nothing was saved.
// Tests put an in-memory backend in place with setBackend.
class KXSecretStore : public KXSingleton<KXSecretStore>
{
    friend class KXSingleton<KXSecretStore>;

public:
    // False when the keychain is unavailable: the secret was not saved.
    bool storeSecret(const QString& key, const QString& secret);
    // False when nothing is stored under the key or the keychain cannot be read.
    bool loadSecret(const QString& key, QString* secret);
    // True when nothing is stored under the key afterwards.
    bool removeSecret(const QString& key);

    // Replaces where secrets are kept; null brings back the desktop keychain.
    void setBackend(std::unique_ptr<KXSecretStoreBackend> backend);
    KXSecretStoreBackend* backend();

private:
    KXSecretStore();
    ~KXSecretStore() override;
    std::unique_ptr<KXSecretStoreBackend> myBackend;
};
