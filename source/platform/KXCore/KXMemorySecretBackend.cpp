#include "KXMemorySecretBackend.h"

bool KXMemorySecretBackend::writeSecret(const QString& key, const QString& secret)
{
    if (!myAvailable)
        return false;
    mySecrets.insert(key, secret);
    return true;
}

bool KXMemorySecretBackend::readSecret(const QString& key, QString* secret)
{
    if (!myAvailable || !mySecrets.contains(key))
        return false;
    if (secret)
        *secret = mySecrets.value(key);
    return true;
}

bool KXMemorySecretBackend::removeSecret(const QString& key)
{
    if (!myAvailable)
        return false;
    mySecrets.remove(key);
    return true;
}
