#include "KXNetworkAccessManagerSignalDispatcher.h"

#include "KXResponsiveWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <memory>

namespace {
// One question on its way to the dispatcher's thread. It belongs to both
// threads: a request that gave up waiting leaves it to the prompt, whose
// answer then goes nowhere.
struct PendingQuestion
{
    QSemaphore answered;
    std::atomic<bool> givenUp{false};
    bool answer = false;
    // The credentials the prompt fills in; copied into the request's own
    // authenticator by the waiting thread alone.
    QAuthenticator credentials;
};

const int LOOK_AGAIN_MS = 100;

bool filled(const QAuthenticator& credentials)
{
    return !credentials.user().isEmpty() || !credentials.password().isEmpty();
}
}

void KXNetworkAccessManagerSignalDispatcher::setupInstance()
{
    // The prompts behind the signals open in the GUI thread, whoever asked first.
    QCoreApplication* application = QCoreApplication::instance();
    if (application && thread() != application->thread())
        moveToThread(application->thread());
}

bool KXNetworkAccessManagerSignalDispatcher::askForCredentials(const QUrl& url, QAuthenticator* authenticator)
{
    if (!authenticator || !isSignalConnected(QMetaMethod::fromSignal(&KXNetworkAccessManagerSignalDispatcher::authenticationRequired)))
        return false;
    auto pending = std::make_shared<PendingQuestion>();
    pending->credentials = *authenticator;
    // What was tried before is no answer: the prompt starts empty.
    pending->credentials.setUser(QString());
    pending->credentials.setPassword(QString());
    const bool answered = askInOwnThread([this, url, pending] {
        emit authenticationRequired(url, &pending->credentials);
        return filled(pending->credentials);
    });
    if (!answered)
        return false;
    authenticator->setUser(pending->credentials.user());
    authenticator->setPassword(pending->credentials.password());
    return true;
}

bool KXNetworkAccessManagerSignalDispatcher::askForProxyCredentials(const QUrl& url, QAuthenticator* authenticator,
                                                                     const QString& realm)
{
    if (!authenticator
        || !isSignalConnected(QMetaMethod::fromSignal(&KXNetworkAccessManagerSignalDispatcher::proxyAuthenticationRequired)))
        return false;
    auto pending = std::make_shared<PendingQuestion>();
    pending->credentials = *authenticator;
    pending->credentials.setUser(QString());
    pending->credentials.setPassword(QString());
    const bool answered = askInOwnThread([this, url, realm, pending] {
        emit proxyAuthenticationRequired(url, &pending->credentials, realm);
        return filled(pending->credentials);
    });
    if (!answered)
        return false;
    authenticator->setUser(pending->credentials.user());
    authenticator->setPassword(pending->credentials.password());
    return true;
}

bool KXNetworkAccessManagerSignalDispatcher::askToIgnoreCertificateErrors(const QString& hostName,
                                                                           const QStringList& errors)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&KXNetworkAccessManagerSignalDispatcher::askIgnoreSSLErrors)))
        return false;
    return askInOwnThread([this, hostName, errors] {
        bool ignore = false;
        emit askIgnoreSSLErrors(hostName, errors, &ignore);
        return ignore;
    });
}

bool KXNetworkAccessManagerSignalDispatcher::askInOwnThread(const std::function<bool()>& question)
{
    if (QThread::currentThread() == thread()) {
        const KXResponsiveWait::QuestionOpen open;
        return question();
    }
    auto pending = std::make_shared<PendingQuestion>();
    QMetaObject::invokeMethod(
        this,
        [pending, question] {
            if (!pending->givenUp) {
                const KXResponsiveWait::QuestionOpen open;
                pending->answer = question();
            }
            pending->answered.release();
        },
        Qt::QueuedConnection);
    // Never the GUI thread: it is the dispatcher's own and asks directly.
    QElapsedTimer waited;
    waited.start();
    while (!pending->answered.tryAcquire(1, LOOK_AGAIN_MS)) {
        if (QCoreApplication::closingDown() || waited.elapsed() > ANSWER_WAIT_CAP_MS) {
            pending->givenUp = true;
            // An answer that came meanwhile still counts.
            if (!pending->answered.tryAcquire(1, 0))
                return false;
            break;
        }
    }
    return pending->answer;
}
