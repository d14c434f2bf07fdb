#pragma once

#include "KXSecretStoreBackend.h"

namespace QKeychain {
class Job;
}

// The desktop keychain (Secret Service, KWallet) through QtKeychain. Its
// jobs are asynchronous: each answers when it finished, in the thread that
// started it, and nobody waits for it (a keychain that asks the user to
// unlock it may take minutes). There is no plain-text fallback: without a
// keychain nothing is kept.
class KXKeychainSecretBackend : public KXSecretStoreBackend
{
public:
    explicit KXKeychainSecretBackend(const QString& service);

    void writeSecret(const QString& key, const QString& secret, const Done& done) override;
    void readSecret(const QString& key, const Read& done) override;
    void removeSecret(const QString& key, const Done& done) override;

private:
    // Starts the job, which deletes itself when finished; finished gets it
    // before.
    static void startJob(QKeychain::Job* job, const QString& key, const std::function<void(QKeychain::Job*)>& finished);
    QString myService;
};
