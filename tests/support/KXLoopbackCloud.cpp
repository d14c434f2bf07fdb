/*
 * Answers the HTTP calls of the loopback photo cloud, turning each request into a JSON, file or
 * HTML response plus a journal entry. Control enters through answer(), which cuts the call's name
 * out of the path, applies the connection fault switch, tries the project calls and then handles
 * the rest itself or through login, registration and upload. The calls share the accounts, found
 * by a normalised e-mail, and the tokens, which map to that same key. A client therefore needs a
 * token from login, sso or register before an upload or a project call can work for it. Projects
 * are delegated to myProjects, while plain uploads are recorded as a hash and optionally copied to
 * a folder.
 */
#include "KXLoopbackCloud.h"

#include "KXLoopbackAccounts.h"
#include "KXLoopbackScenario.h"
#include "KXLoopbackStateFolder.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {
// The closing slash matters twice: isCloudPath() rejects a bare "/picvaults", and answer() cuts
// exactly this length, so "/picvaults/login" leaves "login".
const QByteArray CLOUD_PREFIX = "/picvaults/";
// Counts wrong passwords in a row; a successful login sets the count back to 0.
const int FAILURES_BEFORE_BLOCK = 3;

QString cloudKey(const QString& email)
{
    return email.trimmed().toLower();
}

// A name that stays one path component, whatever the client sent.
QString safeName(const QString& name)
{
    // fileName() keeps what follows the last slash, then everything outside the listed characters
    // becomes "_": "../x/a b.jpg" ends as "a_b.jpg". A leading dot gets a "_" in front, so ".."
    // becomes "_.." and can't climb a folder, and an empty name becomes "_".
    QString safe = QFileInfo(name).fileName();
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return safe.isEmpty() || safe.startsWith(QLatin1Char('.')) ? QStringLiteral("_") + safe : safe;
}

// The common shape of a refused call; answer() derives the journal's error code from "ok", so a
// refusal must carry it as false.
QJsonObject refusal(const QString& message)
{
    return {{QStringLiteral("ok"), false}, {QStringLiteral("message"), message}};
}
}

bool KXLoopbackCloud::isCloudPath(const QByteArray& path)
{
    return path.startsWith(CLOUD_PREFIX);
}

// Looks in myAccounts first and copies a scenario account into it on first use. The copy is what
// keeps the failure count and the block between calls, which the const scenario can't hold. The
// pointer leads into myAccounts, so use it before the hash is changed again. Null means that
// neither place knows the address, or that it is blank.
KXLoopbackCloud::Account* KXLoopbackCloud::find(const QString& email, const KXLoopbackScenario& scenario)
{
    const QString wanted = cloudKey(email);
    if (wanted.isEmpty())
        return nullptr;
    auto known = myAccounts.find(wanted);
    if (known != myAccounts.end())
        return &known.value();
    for (const QJsonValue& value : scenario.cloudAccounts) {
        const QJsonObject entry = value.toObject();
        if (cloudKey(entry.value(QStringLiteral("email")).toString()) != wanted)
            continue;
        Account account;
        account.email = entry.value(QStringLiteral("email")).toString();
        account.password = entry.value(QStringLiteral("password")).toString();
        account.firstName = entry.value(QStringLiteral("first_name")).toString();
        account.lastName = entry.value(QStringLiteral("last_name")).toString();
        // A scenario entry that doesn't mention "confirmed" counts as confirmed.
        account.confirmed = entry.value(QStringLiteral("confirmed")).toBool(true);
        return &myAccounts.insert(wanted, account).value();
    }
    return nullptr;
}

QJsonObject KXLoopbackCloud::loggedIn(const Account& account)
{
    // Sixteen hexadecimal digits padded with zeros, so the token always has 17 characters: the
    // number 255 gives "T00000000000000ff". Earlier tokens of the same account stay valid until
    // their own logout.
    const QString token = QStringLiteral("T%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    myTokens.insert(token, cloudKey(account.email));
    return {{QStringLiteral("ok"), true},
            {QStringLiteral("token"), token},
            {QStringLiteral("email"), account.email},
            {QStringLiteral("first_name"), account.firstName},
            {QStringLiteral("last_name"), account.lastName},
            {QStringLiteral("confirmed"), account.confirmed}};
}

QJsonObject KXLoopbackCloud::login(const QJsonObject& request, const KXLoopbackScenario& scenario,
                                   const KXLoopbackAccounts& shopAccounts)
{
    const QString email = request.value(QStringLiteral("login")).toString().trimmed();
    const QString password = request.value(QStringLiteral("password")).toString();
    Account* account = find(email, scenario);
    QString firstName;
    QString lastName;
    // The shop is asked only when the cloud has no account for the address. On success an entry
    // without a password is stored and marked as the shop's, so later logins find it and get the
    // same counting and blocking.
    if (!account && shopAccounts.acceptsLogin(email, password, scenario, &firstName, &lastName)) {
        Account shop;
        shop.email = email;
        shop.firstName = firstName;
        shop.lastName = lastName;
        shop.shop = true;
        account = &myAccounts.insert(cloudKey(email), shop).value();
    }
    // One text for an unknown address and for a wrong password, so the answer doesn't tell which
    // of them it was.
    const QString wrong = QStringLiteral("E-Mail-Adresse oder Passwort ist nicht korrekt.");
    if (!account)
        return refusal(wrong);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Checked before the password, so even the right one is refused while the block lasts. An
    // account never blocked has a null time, which isn't later than now.
    if (account->blockedUntil > now) {
        QJsonObject blocked = refusal(QStringLiteral("Zu viele Anmeldeversuche."));
        // secsTo() drops the fraction, so one second is added: with 1.4 seconds left the client is
        // told 2, and never 0 while still blocked.
        blocked.insert(QStringLiteral("blocked_seconds"), int(now.secsTo(account->blockedUntil)) + 1);
        return blocked;
    }
    // A shop account is checked against the shop at each login, as its own password field is
    // empty.
    const bool right = account->shop ? shopAccounts.acceptsLogin(account->email, password, scenario, &firstName, &lastName)
                                     : account->password == password;
    if (!right) {
        QJsonObject refused = refusal(wrong);
        // The third failure starts the block and clears the count, so three more wrong tries are
        // needed after it ends. This reply already carries "blocked_seconds"; the first two
        // failures don't.
        if (++account->failures >= FAILURES_BEFORE_BLOCK) {
            account->failures = 0;
            account->blockedUntil = now.addSecs(BLOCK_SECONDS);
            refused.insert(QStringLiteral("blocked_seconds"), BLOCK_SECONDS);
        }
        return refused;
    }
    account->failures = 0;
    return loggedIn(*account);
}

QJsonObject KXLoopbackCloud::registration(const QJsonObject& request, const KXLoopbackScenario& scenario,
                                          const KXLoopbackAccounts& shopAccounts)
{
    const QString email = request.value(QStringLiteral("login")).toString().trimmed();
    // toBool() is false for a missing value and for anything but a JSON boolean, so the text
    // "true" doesn't count as accepted terms.
    if (email.isEmpty() || request.value(QStringLiteral("password")).toString().isEmpty()
        || !request.value(QStringLiteral("terms_accepted")).toBool())
        return refusal(QStringLiteral("Bitte füllen Sie alle Pflichtfelder aus."));
    // This has to come before the insert below, which would replace an existing account. It also
    // catches scenario accounts nobody has used yet, because find() loads them.
    if (find(email, scenario))
        return refusal(QStringLiteral("Diese E-Mail-Adresse ist bereits registriert."));
    // Reached for shop customers who have no entry in myAccounts yet; they are sent to the login,
    // which creates it.
    if (shopAccounts.hasAccount(email, scenario))
        return refusal(QStringLiteral("Diese E-Mail-Adresse gehört zu Ihrem Kundenkonto. Melden Sie sich mit ihr "
                                      "und dem Passwort Ihres Kundenkontos an."));
    Account account;
    account.email = email;
    account.password = request.value(QStringLiteral("password")).toString();
    account.firstName = request.value(QStringLiteral("first_name")).toString();
    account.lastName = request.value(QStringLiteral("last_name")).toString();
    // Confirmed only by the link of the welcome mail.
    account.confirmed = false;
    myAccounts.insert(cloudKey(email), account);
    return loggedIn(account);
}

QJsonObject KXLoopbackCloud::upload(const KXTestHttpServer::Request& request, QJsonObject* details)
{
    // The token travels in a header because the body is the raw file. An unknown or missing token
    // gives an empty e-mail, which is refused before any fault counter or record is touched.
    const QString email = myTokens.value(QString::fromUtf8(request.header("X-PicVaults-Token")));
    if (email.isEmpty())
        return refusal(QStringLiteral("Bitte melden Sie sich an."));
    const int queryStart = request.path.indexOf('?');
    const QUrlQuery query(queryStart < 0 ? QString() : QString::fromUtf8(request.path.mid(queryStart + 1)));
    Upload upload;
    // Full decoding also resolves escapes that the default form may leave in place, so "a%25b"
    // arrives as "a%b".
    upload.kind = query.queryItemValue(QStringLiteral("kind"), QUrl::FullyDecoded);
    upload.file = query.queryItemValue(QStringLiteral("file"), QUrl::FullyDecoded);
    upload.orderId = query.queryItemValue(QStringLiteral("order"), QUrl::FullyDecoded);
    upload.album = query.queryItemValue(QStringLiteral("album"), QUrl::FullyDecoded);
    upload.position = query.queryItemValue(QStringLiteral("position")).toInt(nullptr);
    // toInt() gives 0 for a missing value, which is also a real position. Only an absent parameter
    // becomes -1, which makes keepCopy() leave out the number prefix.
    if (!query.hasQueryItem(QStringLiteral("position")))
        upload.position = -1;
    // The refused upload uses up one of the ordered refusals and is neither recorded nor copied,
    // so a client's retry succeeds once the count reaches 0.
    if (myRefusalsLeft > 0 && upload.file == myRefusedFile) {
        --myRefusalsLeft;
        details->insert(QStringLiteral("refused"), upload.file);
        return refusal(QStringLiteral("Die Datei %1 wurde nicht angenommen.").arg(upload.file));
    }
    if (upload.kind == QLatin1String("cloudproject")) {
        const QString name = query.hasQueryItem(QStringLiteral("name"))
                                 ? query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded)
                                 : upload.file;
        // Kept before the upload is recorded: when the project is unknown, belongs to another
        // owner or can't store the file, uploads() doesn't show it.
        if (!myProjects.keep(email, query.queryItemValue(QStringLiteral("project"), QUrl::FullyDecoded), name,
                             request.body))
            return refusal(QStringLiteral("Dieses Projekt ist nicht bekannt."));
    }
    upload.sha256 = QCryptographicHash::hash(request.body, QCryptographicHash::Sha256).toHex();
    upload.email = email;
    myUploads << upload;
    keepCopy(upload, request.body);
    *details = {{QStringLiteral("kind"), upload.kind},
                {QStringLiteral("order"), upload.orderId},
                {QStringLiteral("position"), upload.position},
                {QStringLiteral("sha256"), QString::fromLatin1(upload.sha256)}};
    return {{QStringLiteral("ok"), true}};
}

// Returns true when the call was one of the project calls, with the response then complete. The
// owner is the e-mail behind the token, empty when the token is unknown.
bool KXLoopbackCloud::answerProjectCall(const QString& call, const QString& owner, const QJsonObject& body,
                                         KXTestHttpServer::Response* response, QJsonObject* answer)
{
    const QString projectId = body.value(QStringLiteral("project_id")).toString();
    if (call == QLatin1String("projectcreate")) {
        // An empty id stands for both failures, no login and a project id that isn't the owner's,
        // so both get the same refusal.
        const QString id = owner.isEmpty() ? QString()
                                           : myProjects.begin(owner, body.value(QStringLiteral("name")).toString(),
                                                              projectId);
        *answer = id.isEmpty() ? refusal(QStringLiteral("Dieses Projekt ist nicht bekannt."))
                               : QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("project_id"), id}};
    } else if (call == QLatin1String("projectcommit")) {
        QStringList names;
        for (const QJsonValue& name : body.value(QStringLiteral("files")).toArray())
            names << name.toString();
        QStringList missing;
        if (myProjects.commit(owner, projectId, names, &missing)) {
            *answer = {{QStringLiteral("ok"), true}};
        } else {
            *answer = refusal(QStringLiteral("Das Projekt ist nicht vollständig."));
            // The list is empty when the commit failed for another reason, such as an unknown
            // project or a request naming no files.
            answer->insert(QStringLiteral("missing"), QJsonArray::fromStringList(missing));
        }
    } else if (call == QLatin1String("projects")) {
        *answer = owner.isEmpty() ? refusal(QStringLiteral("Bitte melden Sie sich an."))
                                  : QJsonObject{{QStringLiteral("ok"), true},
                                                {QStringLiteral("projects"), myProjects.listing(owner)}};
    } else if (call == QLatin1String("projectfile")) {
        QByteArray bytes;
        if (!myProjects.content(owner, projectId, body.value(QStringLiteral("name")).toString(), &bytes)) {
            response->status = 404;
        } else {
            response->contentType = "application/octet-stream";
            response->body = bytes;
        }
        // Leaves before the JSON is written below, which would overwrite the file's bytes. The
        // answer object stays empty, so the caller judges this call by the HTTP status.
        return true;
    } else {
        return false;
    }
    response->body = QJsonDocument(*answer).toJson(QJsonDocument::Compact);
    return true;
}

void KXLoopbackCloud::keepCopy(const Upload& upload, const QByteArray& content) const
{
    if (myCopyFolder.isEmpty())
        return;
    // An upload without an order id goes into a folder named "_", as safeName() never returns an
    // empty component.
    const QString folder = myCopyFolder + QLatin1Char('/') + safeName(upload.kind) + QLatin1Char('/')
                           + safeName(upload.orderId);
    // The prefix keeps equal file names of different positions apart: position 2 and "book.xml"
    // give "2-book.xml".
    const QString name = upload.position >= 0 ? QString::number(upload.position) + QLatin1Char('-') + upload.file
                                              : upload.file;
    // The customers' photos: their owner's only, as the state is.
    KXLoopbackStateFolder::writeFile(folder + QLatin1Char('/') + safeName(name), content);
}

void KXLoopbackCloud::answer(const KXTestHttpServer::Request& request, const KXLoopbackScenario& scenario,
                             const KXLoopbackAccounts& orderAccounts, KXTestHttpServer::Response* response,
                             KXLoopbackJournal::Entry* entry)
{
    const QString call = QString::fromLatin1(request.pathWithoutQuery().mid(CLOUD_PREFIX.size()));
    entry->request = QStringLiteral("picvaults_") + call;
    response->contentType = "application/json";
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    if (body.contains(QStringLiteral("session_id")))
        entry->details.insert(QStringLiteral("session"), true);
    const QString token = body.value(QStringLiteral("token")).toString();
    // Stands before the dispatch so that calls of every kind are reset, not just uploads. The
    // value 0 means gone, a positive one counts down, and -1 switches the fault off.
    if (myUploadsBeforeGone == 0) {
        response->mode = KXTestHttpServer::Response::Mode::Reset;
        entry->details.insert(QStringLiteral("gone"), true);
        return;
    }
    QJsonObject answer;
    if (answerProjectCall(call, myTokens.value(token), body, response, &answer)) {
        // A project file sets no "ok", so the default of true leaves the decision to the status:
        // 200 gives 0 and 404 gives 1.
        entry->errorCode = response->status == 200 && answer.value(QStringLiteral("ok")).toBool(true) ? 0 : 1;
        return;
    }
    if (call == QLatin1String("login")) {
        answer = login(body, scenario, orderAccounts);
    } else if (call == QLatin1String("sso")) {
        const QString email = orderAccounts.loggedInEmail(body.value(QStringLiteral("session_id")).toString());
        Account* account = find(email, scenario);
        // A known order customer without a cloud account: the exchange
        // works, but nobody is logged in.
        if (account)
            answer = loggedIn(*account);
        else if (!email.isEmpty())
            answer = {{QStringLiteral("ok"), true}};
        else
            answer = refusal(QStringLiteral("Keine Sitzung zu dieser Kennung."));
    } else if (call == QLatin1String("register")) {
        answer = registration(body, scenario, orderAccounts);
    } else if (call == QLatin1String("resetpassword")) {
        // No account is looked up, so the reply can't differ between known and unknown addresses;
        // the address asked for is noted in the journal only.
        entry->details = {{QStringLiteral("login"), body.value(QStringLiteral("login"))}};
        answer = {{QStringLiteral("ok"), true}};
    } else if (call == QLatin1String("logout")) {
        // remove() returns how many entries it dropped, so a second logout with the same token
        // answers false.
        answer = {{QStringLiteral("ok"), myTokens.remove(token) > 0}};
    } else if (call == QLatin1String("connect")) {
        const QString email = orderAccounts.loggedInEmail(body.value(QStringLiteral("session_id")).toString());
        // Both sides must be logged in: the cloud by its token and the order server by its
        // session.
        const bool known = myTokens.contains(token) && !email.isEmpty();
        if (known)
            myConnected << email;
        answer = {{QStringLiteral("ok"), known}};
    } else if (call == QLatin1String("upload")) {
        answer = upload(request, &entry->details);
        // Only accepted uploads count. After goneAfterUploads(2) the second upload is still
        // answered, the counter falls to 0, and the next request of any kind is reset.
        if (answer.value(QStringLiteral("ok")).toBool() && myUploadsBeforeGone > 0)
            --myUploadsBeforeGone;
    } else if (call == QLatin1String("privacy") || call == QLatin1String("terms")) {
        response->contentType = "text/html; charset=utf-8";
        response->body = QStringLiteral("<html><body><h1>BRIX picVaults: %1</h1></body></html>").arg(call).toUtf8();
        // Returns early because these pages are HTML and have no "ok" to derive an error code
        // from.
        return;
    } else {
        response->status = 404;
        return;
    }
    entry->errorCode = answer.value(QStringLiteral("ok")).toBool() ? 0 : 1;
    response->body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
}
