#pragma once

#include "KXFoto.h"
#include "KXOrderId.h"
#include "KXPicVaultUserAccountData.h"
#include "KXSingleton.h"

#include "KXNetworkRequest.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QUrl>

#include <functional>

class KXCloudUploadQueue;
class KXCredentials;

// The user's account at the cloud photo store, reached as JSON over HTTP
// below the server address ("picvaults/<call>"). The store's token lives
// in memory only; a saved login keeps the e-mail in the settings and the
// password in the secret store. An order session id goes only into the
// single-sign-on and connect calls. Refusals are told to the user here.
class KXPicVaultDatabase : public QObject, public KXSingleton<KXPicVaultDatabase>
{
    Q_OBJECT
    friend class KXSingleton<KXPicVaultDatabase>;

public:
    bool isLoggedIn() const { return myLoggedIn; }
    // Without the store: the state alone (for callers that only follow it).
    void setLoggedIn(bool loggedIn);

    // Logs in with the saved login, silently, once the keychain gave its
    // password; done (unless context is gone) gets false without one.
    void tryLoginWithKnownCredentials(QObject* context, const std::function<void(bool loggedIn)>& done);
    // Logs in the user of the order session, silently; true when the store
    // took the session, also when it knows no cloud account for it.
    bool trySSOLogin(const QString& sessionId);
    // A refusal after repeated failures sets *blockedUntil to the time
    // until which the store refuses further attempts.
    bool login(const KXCredentials& credentials, QDateTime* blockedUntil, bool* refused, bool saveLogin);
    void logout();
    // Whether a login was kept (its password went to the keychain).
    static bool hasSavedLogin();
    // A login to be kept waits for the keychain's answer (and the note
    // when it could not be kept): what follows a login waits for it too.
    bool isSavingLogin() const { return mySavingLogins > 0; }
    // A new, unconfirmed account, logged in at once.
    bool createNewAccount(const KXCredentials& credentials, const QString& firstName, const QString& lastName,
                          const QString& salutationKey, bool termsAccepted, bool minAgeAccepted,
                          const QString& sessionId, bool saveLogin);
    KXPicVaultUserAccountData accountData() const { return myAccount; }

    static int minimalAgeForRegistration() { return 16; }
    // Salutation keys and their texts.
    static QMap<QString, QString> availableSalutations();
    static QUrl privacyStatementUrl();
    static QUrl termsUrl();
    // The store's public page for people without an account.
    static QUrl publicPageUrl() { return QUrl(QStringLiteral("https://www.brix-picvaults.example/")); }

    // Queues the photo files as one album named after the order; the
    // uploads of an order run in the background after the call returns
    // (orderUploads()). False when nobody is logged in.
    bool uploadFotoOrder(const QString& name, const KXFotoList& photos, const KXOrderId& orderId);
    // Queues one file of an ordered project the same way; the label names
    // it to the user (the file's name without one).
    bool uploadProjectFile(const QString& filePath, const QString& sessionId, const KXOrderId& orderId, int position,
                           const QString& label = QString());
    // The uploads handed over after an order, with their progress and result.
    KXCloudUploadQueue* orderUploads();

    // The request that uploads a file (the token as a header, never in
    // the address); false when nobody is logged in.
    bool uploadRequest(const QString& kind, const QString& filePath, const QList<QPair<QString, QString>>& query,
                       KXNetworkRequest* request) const;
    // Whether the store took an upload; its reason when not.
    static bool takeUploadAnswer(const QByteArray& body, QString* refusal);
    // The token of the logged-in user, for the calls of the project store.
    QString token() const { return myToken; }
    // Lets the store see the orders of the order account.
    bool connectOpsUser(const QString& sessionId);
    void handleKeyAccountChanged(const QString& keyAccountId) { myKeyAccount = keyAccountId; }

    // One call of the store; false (and *answer empty) when the store gave
    // no readable answer or refused ("ok" false).
    bool post(const QString& call, const QJsonObject& request, QJsonObject* answer) const;

signals:
    void loginStatusChanged();
    // The keychain answered the last login to be kept, and a note that it
    // was not has been closed.
    void loginSavingEnded();

private:
    KXPicVaultDatabase() = default;
    bool takeLogin(const QJsonObject& answer);
    void saveLogin(const KXCredentials& credentials);
    void tellRefusal(const QJsonObject& answer) const;

    bool myLoggedIn = false;
    int mySavingLogins = 0;
    QString myToken;
    QString myKeyAccount;
    KXPicVaultUserAccountData myAccount;
    KXCloudUploadQueue* myOrderUploads = nullptr;
};
