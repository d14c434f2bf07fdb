#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <QAuthenticator>
#include <functional>

// Collects the questions of all network requests (credentials, proxy
// credentials, certificate errors) in one place, so the program can answer
// them with its prompts.
//
// The requests run on worker and network threads; the questions are put in
// the thread the dispatcher lives in (the GUI thread), where its signals
// reach the program's prompts directly, and the asking thread waits for
// the answer meanwhile. With nothing connected to a signal its question is
// refused at once, without a wait (a program without prompts).
class KXNetworkAccessManagerSignalDispatcher : public QObject, public KXSingleton<KXNetworkAccessManagerSignalDispatcher>
{
    Q_OBJECT
    friend class KXSingleton<KXNetworkAccessManagerSignalDispatcher>;

public:
    // The longest a request waits for the user's answer; then the question
    // counts as refused (the prompt may still be open, its answer is lost).
    static constexpr int ANSWER_WAIT_CAP_MS = 30 * 60 * 1000;

    // From any thread. True when credentials were filled into the authenticator.
    bool askForCredentials(const QUrl& url, QAuthenticator* authenticator);
    bool askForProxyCredentials(const QUrl& url, QAuthenticator* authenticator, const QString& realm);
    // True: ignore the errors for this request and go on.
    bool askToIgnoreCertificateErrors(const QString& hostName, const QStringList& errors);

signals:
    void authenticationRequired(QUrl url, QAuthenticator* authenticator);
    void proxyAuthenticationRequired(QUrl url, QAuthenticator* authenticator, QString realm);
    void askIgnoreSSLErrors(QString hostName, QStringList errors, bool* result);

protected:
    void setupInstance() override;

private:
    KXNetworkAccessManagerSignalDispatcher() = default;
    // Runs the question in the dispatcher's thread and waits for it there
    // (false: it was refused unasked or not answered in time).
    bool askInOwnThread(const std::function<bool()>& question);
};
