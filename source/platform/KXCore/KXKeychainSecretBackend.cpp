/*
 * Builds one QtKeychain job per operation, wraps the caller's callback in a lambda that turns the
 * job's error into a plain answer, and leaves key, options and start to startJob. The service name
 * is the only state. The lambdas capture the callback by value and not this object, so a job that
 * is still running does not need it.
 */
#include "KXKeychainSecretBackend.h"

#include <qt5keychain/keychain.h>

KXKeychainSecretBackend::KXKeychainSecretBackend(const QString& service) : myService(service) {}

void KXKeychainSecretBackend::startJob(QKeychain::Job* job, const QString& key,
                                       const std::function<void(QKeychain::Job*)>& finished)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    // Connected before start(), so that the end of the job cannot be missed. The job is its own
    // context, which ends the connection with it.
    QObject::connect(job, &QKeychain::Job::finished, job, [finished](QKeychain::Job* ended) { finished(ended); });
    job->start();
}

void KXKeychainSecretBackend::writeSecret(const QString& key, const QString& secret, const Done& done)
{
    auto* job = new QKeychain::WritePasswordJob(myService);
    job->setTextData(secret);
    startJob(job, key, [done](QKeychain::Job* ended) { done(ended->error() == QKeychain::NoError); });
}

void KXKeychainSecretBackend::readSecret(const QString& key, const Read& done)
{
    auto* job = new QKeychain::ReadPasswordJob(myService);
    startJob(job, key, [done](QKeychain::Job* ended) {
        const bool found = ended->error() == QKeychain::NoError;
        // A failed read hands over an empty string; only the flag tells it from an empty secret
        // that was stored.
        done(found, found ? static_cast<QKeychain::ReadPasswordJob*>(ended)->textData() : QString());
    });
}

void KXKeychainSecretBackend::removeSecret(const QString& key, const Done& done)
{
    auto* job = new QKeychain::DeletePasswordJob(myService);
    startJob(job, key, [done](QKeychain::Job* ended) {
        // A missing entry counts as removed, so removing the same key twice succeeds both times.
        done(ended->error() == QKeychain::NoError || ended->error() == QKeychain::EntryNotFound);
    });
}
