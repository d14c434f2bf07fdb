#pragma once

#include "KXSecretStoreBackend.h"

namespace QKeychain {
class Job;
}

// The desktop keychain (Secret Service, KWallet) through QtKeychain. Its
// jobs are asynchronous; the store's callers run on the GUI thread and need
// an answer at once, so each job is waited for in a local event loop with a
// bound. There is no plain-text fallback: without a keychain nothing is kept.
class KXKeychainSecretBackend : public KXSecretStoreBackend
{
public:
    explicit KXKeychainSecretBackend(const QString& service);

    bool writeSecret(const QString& key, const QString& secret) override;
    bool readSecret(const QString& key, QString* secret) override;
    bool removeSecret(const QString& key) override;

private:
    // Starts the job and waits until it has finished or the bound is over;
    // true when it finished without error (or, when missingIsFine, found
    // nothing to work on).
    static bool runJob(QKeychain::Job& job, bool missingIsFine);
    QString myService;
};
