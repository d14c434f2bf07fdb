#pragma once

#include "KXSecretStoreBackend.h"

#include <QHash>
#include <QList>

// Secrets kept in the process only: the store of the tests. It answers at
// once. Made unavailable it behaves like a desktop without a usable
// keychain; made silent, like a keychain that never answers (its
// operations stay pending until answerPending()).
class KXMemorySecretBackend : public KXSecretStoreBackend
{
public:
    void writeSecret(const QString& key, const QString& secret, const Done& done) override;
    void readSecret(const QString& key, const Read& done) override;
    void removeSecret(const QString& key, const Done& done) override;

    void setAvailable(bool available) { myAvailable = available; }
    void setSilent(bool silent) { mySilent = silent; }
    // Carries out the operations held while silent, in their order.
    void answerPending();
    int pendingCount() const { return myPending.size(); }
    bool contains(const QString& key) const { return mySecrets.contains(key); }
    bool isEmpty() const { return mySecrets.isEmpty(); }

private:
    // Runs the operation now, or holds it while silent.
    void perform(const std::function<void()>& operation);

    bool myAvailable = true;
    bool mySilent = false;
    QList<std::function<void()>> myPending;
    QHash<QString, QString> mySecrets;
};
