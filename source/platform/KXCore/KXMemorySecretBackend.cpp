/*
 * Wraps each operation in a closure and gives it to perform(), which runs it at once or queues it.
 * The closures hold copies of key, secret and callback, as they may run long after the call.
 * Availability is read when a closure runs, so a held operation answers by the state at the time
 * of answerPending().
 */
#include "KXMemorySecretBackend.h"

void KXMemorySecretBackend::perform(const std::function<void()>& operation)
{
    if (mySilent)
        myPending << operation;
    else
        operation();
}

void KXMemorySecretBackend::answerPending()
{
    // Copied and emptied first, because a callback may start further operations; while the store
    // is still silent these wait for the next call.
    const QList<std::function<void()>> pending = myPending;
    myPending.clear();
    for (const std::function<void()>& operation : pending)
        operation();
}

void KXMemorySecretBackend::writeSecret(const QString& key, const QString& secret, const Done& done)
{
    perform([this, key, secret, done] {
        if (myAvailable)
            mySecrets.insert(key, secret);
        done(myAvailable);
    });
}

void KXMemorySecretBackend::readSecret(const QString& key, const Read& done)
{
    perform([this, key, done] {
        const bool found = myAvailable && mySecrets.contains(key);
        done(found, found ? mySecrets.value(key) : QString());
    });
}

void KXMemorySecretBackend::removeSecret(const QString& key, const Done& done)
{
    perform([this, key, done] {
        if (myAvailable)
            mySecrets.remove(key);
        // Removing a key that is not there succeeds too, as with the desktop keychain.
        done(myAvailable);
    });
}
