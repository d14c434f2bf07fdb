#include "KXSecretStore.h"

#include "KXKeychainSecretBackend.h"

namespace {
const QString KEYCHAIN_SERVICE = QStringLiteral("tav");
}

KXSecretStore::KXSecretStore() = default;
KXSecretStore::~KXSecretStore() = default;

bool KXSecretStore::storeSecret(const QString& key, const QString& secret)
{
    return !key.isEmpty() && backend()->writeSecret(key, secret);
}

bool KXSecretStore::loadSecret(const QString& key, QString* secret)
{
    return !key.isEmpty() && backend()->readSecret(key, secret);
}

bool KXSecretStore::removeSecret(const QString& key)
{
    return !key.isEmpty() && backend()->removeSecret(key);
}

void KXSecretStore::setBackend(std::unique_ptr<KXSecretStoreBackend> backend)
{
    myBackend = std::move(backend);
}

KXSecretStoreBackend* KXSecretStore::backend()
{
    if (!myBackend)
        myBackend = std::make_unique<KXKeychainSecretBackend>(KEYCHAIN_SERVICE);
    return myBackend.get();
}
