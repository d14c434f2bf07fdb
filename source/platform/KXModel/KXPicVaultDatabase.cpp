/*
 * Talks to the cloud photo store: post() sends one JSON call, and the login calls hand an accepted
 * answer to takeLogin(), which keeps token and account in memory and signals the new state. The
 * token then opens the other calls: logout, connecting the order account and the upload requests.
 * Saving a login runs beside this, finished by a callback of the secret store, so it can end after
 * the login call has returned. Files of an order go into an upload queue that is created on first
 * use.
 */
#include "KXPicVaultDatabase.h"

#include "KXCloudUploadQueue.h"
#include "KXCredentials.h"
#include "KXHttpPost.h"
#include "KXRequest.h"
#include "KXSecretStore.h"
#include "KXServerAddress.h"
#include "KXSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QUrlQuery>

namespace {
// Answers are small JSON documents; uploads stream from their files and
// count as progress while they move.
const KXNetworkLimits PIC_VAULTS_LIMITS{KXNetworkLimits::DOCUMENT_ANSWER_CAP_BYTES, 60};
// Also the prefix of the secret's key, so changing it loses both the saved e-mail and the way to
// its password.
const QString SAVED_LOGIN_GROUP = QStringLiteral("PicVaults");
const QString SAVED_LOGIN_KEY = QStringLiteral("savedLogin");

QString secretKey(const QString& email)
{
    // Trimming and lower case give one key to spellings of an address that differ only in case or
    // outer blanks.
    return SAVED_LOGIN_GROUP + QLatin1Char('/') + email.trimmed().toLower();
}

QUrl callUrl(const QString& call)
{
    return KXServerAddress::url(QStringLiteral("picvaults/") + call);
}
}

void KXPicVaultDatabase::setLoggedIn(bool loggedIn)
{
    // The signal goes out on every call, even when the state stays the same. takeLogin() and
    // logout() set token and account before they call this, so that receivers already see the new
    // values.
    myLoggedIn = loggedIn;
    emit loginStatusChanged();
}

bool KXPicVaultDatabase::post(const QString& call, const QJsonObject& request, QJsonObject* answer) const
{
    *answer = QJsonObject();
    // The answer has been emptied before this, so a caller that reads it after a failure finds no
    // stale fields.
    if (KXServerAddress::baseUrl().isEmpty())
        return false;
    const KXNetworkAnswer reply = KXHttpPost::send(callUrl(call), QJsonDocument(request).toJson(QJsonDocument::Compact),
                                                   "application/json", {}, PIC_VAULTS_LIMITS, nullptr,
                                                   KXHttpPost::Carries::Secret);
    if (!reply.isOk())
        return false;
    *answer = QJsonDocument::fromJson(reply.body).object();
    // A missing "ok" counts as false, as does a body that is not JSON, which parses to an empty
    // object. After a refusal the parsed fields stay in the answer: login() reads the blocking
    // time from it and tellRefusal() the message.
    return answer->value(QStringLiteral("ok")).toBool();
}

void KXPicVaultDatabase::tellRefusal(const QJsonObject& answer) const
{
    // An answer without a message, such as the empty one left by a failed connection, gets the
    // general text that the store cannot be reached.
    const QString message = answer.value(QStringLiteral("message")).toString();
    KXRequest().warning(QCoreApplication::translate("KXPicVaultDatabase", "BRIX picVaults"),
                        message.isEmpty() ? QCoreApplication::translate("KXPicVaultDatabase",
                                                                        "BRIX picVaults ist zurzeit nicht erreichbar.")
                                          : message);
}

bool KXPicVaultDatabase::takeLogin(const QJsonObject& answer)
{
    // The token alone decides whether the user is logged in; an unconfirmed account with a token
    // is logged in as well. Token and account are replaced in any case, so an answer without a
    // token ends an earlier login.
    myToken = answer.value(QStringLiteral("token")).toString();
    myAccount = KXPicVaultUserAccountData(answer.value(QStringLiteral("confirmed")).toBool(),
                                          answer.value(QStringLiteral("first_name")).toString(),
                                          answer.value(QStringLiteral("last_name")).toString(),
                                          answer.value(QStringLiteral("email")).toString());
    setLoggedIn(!myToken.isEmpty());
    return myLoggedIn;
}

void KXPicVaultDatabase::saveLogin(const KXCredentials& credentials)
{
    // The e-mail is kept only once the password is: a login whole or not at all.
    const QString email = credentials.login();
    // Counted before the secret store is asked, so that isSavingLogin() is true from the start and
    // the callback always has something to count down. A counter instead of a flag lets two
    // overlapping saves end with one signal, after the second.
    ++mySavingLogins;
    KXSecretStore::instance()->storeSecret(
        secretKey(email), credentials.password(), nullptr, [this, email](bool stored) {
            if (stored) {
                KXSettings settings(SAVED_LOGIN_GROUP);
                const QString previous = settings.value(SAVED_LOGIN_KEY).toString();
                // The older password is removed only when its key differs. The same address typed
                // in other case has the same key, and removing it would delete the password just
                // stored.
                if (!previous.isEmpty() && secretKey(previous) != secretKey(email))
                    KXSecretStore::instance()->removeSecret(secretKey(previous));
                settings.writeEntry(SAVED_LOGIN_KEY, email, true);
            } else {
                KXRequest().warning(KXRequest::attentionString(), KXSecretStore::loginNotSavedText());
            }
            // Counted down after the settings are written or the warning was shown, so receivers
            // of the signal find the saving finished.
            if (--mySavingLogins == 0)
                emit loginSavingEnded();
        });
}

bool KXPicVaultDatabase::hasSavedLogin()
{
    return !KXSettings(SAVED_LOGIN_GROUP).value(SAVED_LOGIN_KEY).toString().isEmpty();
}

void KXPicVaultDatabase::tryLoginWithKnownCredentials(QObject* context, const std::function<void(bool loggedIn)>& done)
{
    const QString email = KXSettings(SAVED_LOGIN_GROUP).value(SAVED_LOGIN_KEY).toString();
    if (email.isEmpty()) {
        // Without a saved e-mail done is called at once, before this method returns; otherwise it
        // is called from the secret store's callback. Callers must cope with both.
        done(false);
        return;
    }
    KXSecretStore::instance()->loadSecret(secretKey(email), context, [this, email, done](bool found,
                                                                                          const QString& password) {
        QJsonObject answer;
        // Each step runs only if the one before succeeded: no password, no call to the store; no
        // accepted answer, no change of the login state. Failures are not shown to the user,
        // unlike in login().
        done(found
             && post(QStringLiteral("login"),
                     {{QStringLiteral("login"), email}, {QStringLiteral("password"), password}}, &answer)
             && takeLogin(answer));
    });
}

bool KXPicVaultDatabase::trySSOLogin(const QString& sessionId)
{
    // An empty session id or a failed call leaves the present login state untouched.
    if (sessionId.isEmpty())
        return false;
    QJsonObject answer;
    if (!post(QStringLiteral("sso"), {{QStringLiteral("session_id"), sessionId}}, &answer))
        return false;
    // The exchange worked even when the order customer has no cloud
    // account; isLoggedIn() tells.
    takeLogin(answer);
    return true;
}

bool KXPicVaultDatabase::login(const KXCredentials& credentials, QDateTime* blockedUntil, bool* refused,
                               bool saveLogin)
{
    QJsonObject answer;
    const bool ok = post(QStringLiteral("login"),
                         {{QStringLiteral("login"), credentials.login()},
                          {QStringLiteral("password"), credentials.password()}},
                         &answer);
    // Set for every failed call, also when no answer came from the store.
    if (refused)
        *refused = !ok;
    if (!ok) {
        // Zero when the field is missing, and then *blockedUntil keeps its value. With 300 seconds
        // at 10:00 UTC it becomes 10:05 UTC.
        const int seconds = answer.value(QStringLiteral("blocked_seconds")).toInt();
        if (blockedUntil && seconds > 0)
            *blockedUntil = QDateTime::currentDateTimeUtc().addSecs(seconds);
        tellRefusal(answer);
        return false;
    }
    // Only credentials the store accepted are saved. This comes before takeLogin(), whose signal
    // may make receivers ask isSavingLogin(). The parameter hides the method of the same name,
    // hence the this pointer.
    if (saveLogin)
        this->saveLogin(credentials);
    return takeLogin(answer);
}

void KXPicVaultDatabase::logout()
{
    QJsonObject answer;
    // The result is ignored: the user is logged out here even when the store cannot be reached.
    // The saved login is kept, so hasSavedLogin() does not change.
    if (!myToken.isEmpty())
        post(QStringLiteral("logout"), {{QStringLiteral("token"), myToken}}, &answer);
    myToken.clear();
    myAccount = KXPicVaultUserAccountData();
    setLoggedIn(false);
}

bool KXPicVaultDatabase::createNewAccount(const KXCredentials& credentials, const QString& firstName,
                                          const QString& lastName, const QString& salutationKey, bool termsAccepted,
                                          bool minAgeAccepted, const QString& sessionId, bool saveLogin)
{
    QJsonObject answer;
    const bool ok = post(QStringLiteral("register"),
                         {{QStringLiteral("login"), credentials.login()},
                          {QStringLiteral("password"), credentials.password()},
                          {QStringLiteral("first_name"), firstName},
                          {QStringLiteral("last_name"), lastName},
                          {QStringLiteral("salutation"), salutationKey},
                          {QStringLiteral("terms_accepted"), termsAccepted},
                          {QStringLiteral("min_age_accepted"), minAgeAccepted}},
                         &answer);
    Q_UNUSED(sessionId)
    if (!ok) {
        tellRefusal(answer);
        return false;
    }
    // Same order as in login(): saving starts before takeLogin() signals the new state.
    if (saveLogin)
        this->saveLogin(credentials);
    return takeLogin(answer);
}

QMap<QString, QString> KXPicVaultDatabase::availableSalutations()
{
    // The keys of the order account's salutations.
    return {{QStringLiteral("mrs"), QCoreApplication::translate("KXPicVaultDatabase", "Frau")},
            {QStringLiteral("mr"), QCoreApplication::translate("KXPicVaultDatabase", "Herr")},
            {QStringLiteral("other"), QCoreApplication::translate("KXPicVaultDatabase", "Divers")}};
}

QUrl KXPicVaultDatabase::privacyStatementUrl()
{
    return callUrl(QStringLiteral("privacy"));
}

QUrl KXPicVaultDatabase::termsUrl()
{
    return callUrl(QStringLiteral("terms"));
}

bool KXPicVaultDatabase::uploadRequest(const QString& kind, const QString& filePath,
                                       const QList<QPair<QString, QString>>& query, KXNetworkRequest* request) const
{
    // On false the request has not been touched.
    if (myToken.isEmpty() || KXServerAddress::baseUrl().isEmpty())
        return false;
    QUrl url = callUrl(QStringLiteral("upload"));
    QUrlQuery items;
    items.addQueryItem(QStringLiteral("kind"), kind);
    // Only the file's name goes to the store, not its local folder; the full path is used just for
    // reading the file.
    items.addQueryItem(QStringLiteral("file"), QFileInfo(filePath).fileName());
    for (const auto& item : query)
        items.addQueryItem(item.first, item.second);
    url.setQuery(items);
    request->url = url;
    request->method = KXNetworkRequest::Method::Post;
    request->contentType = "application/octet-stream";
    request->uploadFile = filePath;
    // The token travels as a header, never in an address that may be logged.
    request->headers = {{"X-PicVaults-Token", myToken.toUtf8()}};
    request->limits = PIC_VAULTS_LIMITS;
    request->carriesSecret = true;
    return true;
}

bool KXPicVaultDatabase::takeUploadAnswer(const QByteArray& body, QString* refusal)
{
    // An unreadable body becomes an empty object and so counts as a refusal with the general text.
    // *refusal is written only when the result is false.
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    if (answer.value(QStringLiteral("ok")).toBool())
        return true;
    const QString message = answer.value(QStringLiteral("message")).toString();
    *refusal = message.isEmpty()
                   ? QCoreApplication::translate("KXPicVaultDatabase", "BRIX picVaults hat die Datei nicht angenommen.")
                   : message;
    return false;
}

KXCloudUploadQueue* KXPicVaultDatabase::orderUploads()
{
    // Created on first use and owned by this object as its QObject parent, so callers must not
    // delete it.
    if (!myOrderUploads)
        myOrderUploads = new KXCloudUploadQueue(this);
    return myOrderUploads;
}

namespace {
QString notLoggedIn()
{
    return QCoreApplication::translate("KXPicVaultDatabase", "Sie sind nicht bei BRIX picVaults angemeldet.");
}
}

bool KXPicVaultDatabase::uploadFotoOrder(const QString& name, const KXFotoList& photos, const KXOrderId& orderId)
{
    for (const KXFoto& photo : photos) {
        const KXCloudUploadQueue::File file{QFileInfo(photo.path()).fileName(), photo.path(), QStringLiteral("photo"),
                                            {{QStringLiteral("album"), name},
                                             {QStringLiteral("order"), orderId.toString()}}};
        // Without a login each photo is still entered, as a failure with its reason, so the queue
        // shows what was not uploaded. The token is looked at here only when queuing.
        if (myToken.isEmpty())
            orderUploads()->addFailure(file, notLoggedIn());
        else
            orderUploads()->add(file);
    }
    // Started once, after the whole album has been queued.
    orderUploads()->start();
    return !myToken.isEmpty();
}

bool KXPicVaultDatabase::uploadProjectFile(const QString& filePath, const QString& sessionId,
                                           const KXOrderId& orderId, int position, const QString& label)
{
    Q_UNUSED(sessionId)
    const KXCloudUploadQueue::File file{label.isEmpty() ? QFileInfo(filePath).fileName() : label, filePath, QStringLiteral("project"),
                                        {{QStringLiteral("order"), orderId.toString()},
                                         {QStringLiteral("position"), QString::number(position)}}};
    // The failure is recorded in the queue as for photos, but the queue is not started, as nothing
    // was added to upload.
    if (myToken.isEmpty()) {
        orderUploads()->addFailure(file, notLoggedIn());
        return false;
    }
    orderUploads()->add(file);
    orderUploads()->start();
    return true;
}

bool KXPicVaultDatabase::connectOpsUser(const QString& sessionId)
{
    QJsonObject answer;
    // Without a token the call is not made. The answer's content is not used; only the store's
    // acceptance counts.
    return !myToken.isEmpty()
           && post(QStringLiteral("connect"),
                   {{QStringLiteral("token"), myToken}, {QStringLiteral("session_id"), sessionId}}, &answer);
}
