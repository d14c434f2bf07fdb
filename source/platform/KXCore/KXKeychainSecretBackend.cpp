#include "KXKeychainSecretBackend.h"

#include <QEventLoop>
#include <QTimer>

#include <qt5keychain/keychain.h>

namespace {
// A keychain that asks the user to unlock it may take a while; one that
// does not answer at all must not freeze the program.
constexpr int KEYCHAIN_JOB_WAIT_MS = 60000;
}

KXKeychainSecretBackend::KXKeychainSecretBackend(const QString& service) : myService(service) {}

bool KXKeychainSecretBackend::runJob(QKeychain::Job& job, bool missingIsFine)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(KEYCHAIN_JOB_WAIT_MS, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished)
        return false;
    return job.error() == QKeychain::NoError || (missingIsFine && job.error() == QKeychain::EntryNotFound);
}

bool KXKeychainSecretBackend::writeSecret(const QString& key, const QString& secret)
{
    QKeychain::WritePasswordJob job(myService);
    job.setKey(key);
    job.setTextData(secret);
    return runJob(job, false);
}

bool KXKeychainSecretBackend::readSecret(const QString& key, QString* secret)
{
    QKeychain::ReadPasswordJob job(myService);
    job.setKey(key);
    if (!runJob(job, false))
        return false;
    if (secret)
        *secret = job.textData();
    return true;
}

bool KXKeychainSecretBackend::removeSecret(const QString& key)
{
    QKeychain::DeletePasswordJob job(myService);
    job.setKey(key);
    return runJob(job, true);
}
