/*
 * Stores, loads and removes secrets through a replaceable backend. Each operation wraps the
 * caller's function in a KXSecretAnswer, which the backend's callback and a timer share; whichever
 * calls give() first delivers the result. An empty key is answered as a failure without asking the
 * backend.
 */
#include "KXSecretStore.h"

#include "KXKeychainSecretBackend.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {
const QString KEYCHAIN_SERVICE = QStringLiteral("tav");

// One answer of an operation: the first of the backend's answer and the
// bound counts; none reaches a caller whose context is gone.
template <class... Args>
class KXSecretAnswer
{
public:
    using Function = std::function<void(Args...)>;

    // The bound's answer is made of default values: false for a store or removal, false and an
    // empty string for a load.
    static std::shared_ptr<KXSecretAnswer> make(QObject* context, const Function& done)
    {
        // The constructor is private, so std::make_shared could not reach it.
        auto answer = std::shared_ptr<KXSecretAnswer>(new KXSecretAnswer(context, done));
        // Held by the bound as well: a backend that drops an operation
        // unanswered still gets its caller an answer.
        QTimer::singleShot(KXSecretStore::ANSWER_BOUND_MS, [answer] { answer->give(Args()...); });
        return answer;
    }

    void give(Args... args)
    {
        if (myGiven)
            return;
        // Set before the caller's function runs: should that function spin an event loop in which
        // the timer fires, the second give() finds the answer taken.
        myGiven = true;
        // A null QPointer alone cannot tell "no context given" from "context destroyed"; without a
        // context the answer is delivered regardless.
        if (myDone && (!myHasContext || myContext))
            myDone(args...);
        // Frees what the function captured now; the timer keeps this object alive for up to 60
        // seconds.
        myDone = nullptr;
    }

private:
    KXSecretAnswer(QObject* context, const Function& done)
        : myHasContext(context != nullptr), myContext(context), myDone(done) {}

    bool myHasContext;
    QPointer<QObject> myContext;
    Function myDone;
    bool myGiven = false;
};
}

KXSecretStore::KXSecretStore() = default;
KXSecretStore::~KXSecretStore() = default;

void KXSecretStore::storeSecret(const QString& key, const QString& secret, QObject* context, const Done& done)
{
    const auto answer = KXSecretAnswer<bool>::make(context, done);
    if (key.isEmpty()) {
        answer->give(false);
        return;
    }
    backend()->writeSecret(key, secret, [answer](bool ok) { answer->give(ok); });
}

void KXSecretStore::loadSecret(const QString& key, QObject* context, const Loaded& done)
{
    const auto answer = KXSecretAnswer<bool, QString>::make(context, done);
    if (key.isEmpty()) {
        answer->give(false, QString());
        return;
    }
    backend()->readSecret(key, [answer](bool found, const QString& secret) { answer->give(found, secret); });
}

void KXSecretStore::removeSecret(const QString& key, QObject* context, const Done& done)
{
    const auto answer = KXSecretAnswer<bool>::make(context, done);
    if (key.isEmpty()) {
        answer->give(false);
        return;
    }
    backend()->removeSecret(key, [answer](bool ok) { answer->give(ok); });
}

QString KXSecretStore::loginNotSavedText()
{
    return QCoreApplication::translate("KXSecretStore", "Die Anmeldedaten wurden nicht gespeichert: Das Passwort kann "
                                                        "auf diesem Rechner nicht sicher abgelegt werden.");
}

void KXSecretStore::setBackend(std::unique_ptr<KXSecretStoreBackend> backend)
{
    // The previous backend is destroyed here, so a pointer from backend() must not be kept across
    // this call.
    myBackend = std::move(backend);
}

KXSecretStoreBackend* KXSecretStore::backend()
{
    // Created at first use, and again after setBackend() was given null.
    if (!myBackend)
        myBackend = std::make_unique<KXKeychainSecretBackend>(KEYCHAIN_SERVICE);
    return myBackend.get();
}
