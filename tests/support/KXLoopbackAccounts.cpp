/*
 * Answers account requests that arrive as XML elements, such as login, registration, changes of
 * customer data and deletion, and keeps the resulting accounts and sessions in memory. answer()
 * picks the handler by tag name: requests that need no login come first, the rest only run once
 * the session leads to an account. Accounts come from the scenario or from registration; find()
 * copies a scenario account into myAccounts at its first use, and changes touch that copy alone.
 * myRetiredEmails stops a deleted or renamed scenario account from being copied again. state() and
 * restore() carry all of this over as JSON, with digests in place of passwords and session ids.
 */
#include "KXLoopbackAccounts.h"

#include "KXLoopbackAddresses.h"
#include "KXLoopbackPartners.h"
#include "KXLoopbackPasswords.h"

#include <QJsonArray>
#include <QRandomGenerator>

namespace {
// Values of the type attribute of customer_field elements, which are also the keys of an account's
// fields. FIRST_ADDRESS_KIND is the exception: it is only handed to the street correction.
const int LOGIN_EMAIL = 1;
const int REGISTRATION_CODE = 5;
const int DOI_MODE = 6;
const int PASSWORD = 3;
const int PAYMENT_DATA_STORED = 60;
const int FIRST_ADDRESS_KIND = 30;
const int FIRST_NAME = 32;
const int LAST_NAME = 34;

// "S" and two random 64-bit numbers as 16 hex digits each, so an id has 33 characters. The zero
// padding keeps that length when a number is small: 255 becomes 00000000000000ff.
QString newSessionId()
{
    return QStringLiteral("S%1%2")
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

// Reads the direct customer_field children into a map by type. When a type comes twice the later
// element wins, and a missing or non-numeric type ends up under 0.
QMap<int, QString> customerFields(const QDomElement& request)
{
    QMap<int, QString> fields;
    for (QDomElement field = request.firstChildElement(QStringLiteral("customer_field")); !field.isNull();
         field = field.nextSiblingElement(QStringLiteral("customer_field")))
        fields.insert(field.attribute(QStringLiteral("type")).toInt(), field.text());
    return fields;
}

}

QString KXLoopbackAccounts::emailKey(const QString& email)
{
    return email.trimmed().toLower();
}

// Has to agree with the branches of answer(): a name added here without a branch there would be
// handled as userupdatelogin_request, the last case, which is not tested by name.
bool KXLoopbackAccounts::isAccountRequest(const QString& name)
{
    static const QStringList names = {QStringLiteral("login_request"),           QStringLiteral("registrationprepare_request"),
                                      QStringLiteral("userinsert_request"),      QStringLiteral("userinfo_request"),
                                      QStringLiteral("userupdate_request"),      QStringLiteral("userupdatelogin_request"),
                                      QStringLiteral("requestnewpassword_request"), QStringLiteral("endsession_request"),
                                      QStringLiteral("deleteaccount_request"),   QStringLiteral("deletepaymentdata_request"),
                                      QStringLiteral("orderinfolist_request")};
    return names.contains(name);
}

// The order of the branches matters: login, registration, password mail and end of session stand
// before the session check because they must work without a logged-in customer. What a handler
// wants to report beside the answer goes into *details.
KXLoopbackAnswer KXLoopbackAccounts::answer(const QDomElement& request, const KXLoopbackScenario& scenario,
                                            KXLoopbackPartners* partners, QJsonObject* details)
{
    const QString name = request.tagName();
    const QString sessionId = request.firstChildElement(QStringLiteral("session")).attribute(QStringLiteral("id"));
    if (name == QLatin1String("login_request"))
        return login(request, scenario, partners, details);
    // An anonymous session: it has an id but no e-mail and is not logged in, so the requests
    // behind the session check still refuse it.
    if (name == QLatin1String("registrationprepare_request"))
        return withSession(name, QString(), false);
    if (name == QLatin1String("userinsert_request"))
        return insert(request, scenario);
    if (name == QLatin1String("requestnewpassword_request")) {
        // Only mails to known addresses are counted, yet the answer is the same for an unknown
        // one. The lookup also copies a scenario account into myAccounts.
        if (find(request.firstChildElement(QStringLiteral("email")).text(), scenario))
            ++myPasswordMails;
        return KXLoopbackAnswer(name);
    }
    if (name == QLatin1String("endsession_request")) {
        // Replaces *details as a whole. Removing the session is part of building it: remove()
        // gives the number of entries dropped, so known_session is false for an id that was never
        // given out or has already ended. The request succeeds either way.
        const QDomElement reason = request.firstChildElement(QStringLiteral("abort_reason"));
        *details = {{QStringLiteral("ordered"), request.attribute(QStringLiteral("ordered")) == QLatin1String("1")},
                    {QStringLiteral("abort_reason"), reason.attribute(QStringLiteral("type")).toInt()},
                    {QStringLiteral("known_session"), mySessions.remove(KXLoopbackPasswords::sessionKey(sessionId)) > 0}};
        return KXLoopbackAnswer(name);
    }
    // A copy, not a reference into mySessions: deleteAccount gets session.email by reference and
    // erases the very entry it came from.
    const Session session = sessionOf(sessionId);
    // A logged-in session alone is not enough, its account must still be found. Past this check
    // the handlers rely on the account being there and use the result of find() without testing it
    // again.
    KXLoopbackScenario::Account* account = session.loggedIn ? find(session.email, scenario) : nullptr;
    if (sessionId.isEmpty() || !account)
        return KXLoopbackAnswer::failure(
            name, NO_SESSION, QStringLiteral("Die Sitzung ist abgelaufen. Bitte melden Sie sich erneut an."));
    if (name == QLatin1String("userinfo_request"))
        return userInfo(*account);
    if (name == QLatin1String("orderinfolist_request"))
        return orderList(*account);
    if (name == QLatin1String("deleteaccount_request"))
        return deleteAccount(session.email);
    if (name == QLatin1String("deletepaymentdata_request")) {
        // The entry is set to "0" instead of being removed, so userinfo_request goes on listing
        // it.
        account->fields.insert(PAYMENT_DATA_STORED, QStringLiteral("0"));
        return KXLoopbackAnswer(name);
    }
    if (name == QLatin1String("userupdate_request"))
        return update(request, session.email, scenario, details);
    return updateLogin(request, sessionId, scenario);
}

QString KXLoopbackAccounts::loggedInEmail(const QDomElement& request) const
{
    return loggedInEmail(request.firstChildElement(QStringLiteral("session")).attribute(QStringLiteral("id")));
}

// Empty for an unknown id and for an anonymous session alike. It reads the session only and does
// not look up whether the account still exists.
QString KXLoopbackAccounts::loggedInEmail(const QString& sessionId) const
{
    const Session session = sessionOf(sessionId);
    return session.loggedIn ? session.email : QString();
}

// mySessions is keyed by KXLoopbackPasswords::sessionKey, not by the id the client holds, so an id
// must be converted before each lookup. An unknown id gives a default Session.
KXLoopbackAccounts::Session KXLoopbackAccounts::sessionOf(const QString& sessionId) const
{
    return sessionId.isEmpty() ? Session() : mySessions.value(KXLoopbackPasswords::sessionKey(sessionId));
}

// Two ways in: with a partner's name the password attribute is redeemed at the partner and the
// login attribute is ignored; without one, login and password are checked against the account.
// Both failures give the same code and text, and an unknown e-mail is not told apart from a wrong
// password.
KXLoopbackAnswer KXLoopbackAccounts::login(const QDomElement& request, const KXLoopbackScenario& scenario,
                                           KXLoopbackPartners* partners, QJsonObject* details)
{
    const QString name = request.tagName();
    const QDomElement credentials = request.firstChildElement(QStringLiteral("credentials"));
    const QString partner = request.firstChildElement(QStringLiteral("partner")).attribute(QStringLiteral("name"));
    const QString wrong = QStringLiteral("E-Mail-Adresse oder Passwort ist nicht korrekt.");
    if (!partner.isEmpty()) {
        // Noted before redeeming, so the partner's name is in the details of a failed login too.
        details->insert(QStringLiteral("partner"), partner);
        if (!partners->redeem(partner, credentials.attribute(QStringLiteral("password"))))
            return KXLoopbackAnswer::failure(name, LOGIN_FAILED, wrong);
        // Each partner has one customer here, made at its first login.
        const QString email = QStringLiteral("kunde@%1.invalid").arg(partner);
        // Also true after the customer was deleted: the address is retired then, but find() looks
        // at kept accounts first, so the new entry counts from here on.
        if (!find(email, scenario)) {
            KXLoopbackScenario::Account account;
            account.email = email;
            account.fields = {{LOGIN_EMAIL, email}, {32, QStringLiteral("Kim")}, {34, partner}};
            myAccounts.insert(emailKey(email), account);
        }
        return withSession(name, email, true);
    }
    KXLoopbackScenario::Account* account = find(credentials.attribute(QStringLiteral("login")), scenario);
    // The account comes from find(), so its password is already a digest, even when the scenario
    // gives it in plain text.
    if (!account || !KXLoopbackPasswords::matches(account->password, credentials.attribute(QStringLiteral("password"))))
        return KXLoopbackAnswer::failure(name, LOGIN_FAILED, wrong);
    // The session is opened, logged in, before the open confirmation is reported: the code comes
    // back in a userupdate_request, which needs a logged-in session.
    KXLoopbackAnswer answer = withSession(name, account->email, true);
    if (account->doubleOptIn)
        answer.setError(DOI_OPEN, 0, QStringLiteral("Bitte bestätigen Sie Ihre E-Mail-Adresse mit dem Registrierungscode."));
    return answer;
}

// Registers a customer and logs them in at once. Nothing is stored unless both e-mail and password
// are given and the address is free. A retired address counts as free, since find() does not
// return it.
KXLoopbackAnswer KXLoopbackAccounts::insert(const QDomElement& request, const KXLoopbackScenario& scenario)
{
    const QString name = request.tagName();
    QMap<int, QString> fields = customerFields(request);
    const QString email = fields.value(LOGIN_EMAIL).trimmed();
    if (email.isEmpty() || fields.value(PASSWORD).isEmpty())
        return KXLoopbackAnswer::failure(name, KXLoopbackAnswer::REQUEST_FAULT,
                                         QStringLiteral("E-Mail-Adresse und Passwort fehlen."));
    if (find(email, scenario))
        return KXLoopbackAnswer::failure(name, EMAIL_IN_USE,
                                         QStringLiteral("Diese E-Mail-Adresse ist bereits registriert."));
    KXLoopbackScenario::Account account;
    account.email = email;
    // take() moves the password out of the fields: left there, it would be stored in plain text
    // and sent back by userInfo.
    account.password = KXLoopbackPasswords::digestOf(fields.take(PASSWORD));
    // Only the mode "sendhash" leaves the account waiting for a code; with another mode, or none,
    // it is confirmed from the start. The mode belongs to this request and is not kept as a field.
    account.doubleOptIn = fields.value(DOI_MODE) == QLatin1String("sendhash");
    fields.remove(DOI_MODE);
    account.fields = fields;
    myAccounts.insert(emailKey(email), account);
    KXLoopbackAnswer answer = withSession(name, email, true);
    if (account.doubleOptIn)
        answer.setError(DOI_OPEN, 0, QStringLiteral("Der Registrierungscode wurde an Ihre E-Mail-Adresse gesendet."));
    return answer;
}

// Merges the sent fields into the account and, with the mode "authenticate", confirms the e-mail
// address. Relies on answer() having found the account for this e-mail.
KXLoopbackAnswer KXLoopbackAccounts::update(const QDomElement& request, const QString& email,
                                            const KXLoopbackScenario& scenario, QJsonObject* details)
{
    const QString name = request.tagName();
    KXLoopbackScenario::Account* account = find(email, scenario);
    QMap<int, QString> fields = customerFields(request);
    // Mode and code are taken out first, so the merge below cannot store them as customer data.
    const QString mode = fields.take(DOI_MODE);
    const QString code = fields.take(REGISTRATION_CODE);
    if (!mode.isEmpty())
        details->insert(QStringLiteral("double_opt_in"), mode);
    // A wrong code returns before any field is changed and leaves the account unconfirmed. For an
    // account already confirmed the code is not looked at, and the rest of the request is carried
    // out.
    if (mode == QLatin1String("authenticate") && account->doubleOptIn) {
        if (code != scenario.doiCode)
            return KXLoopbackAnswer::failure(name, DOI_OPEN,
                                             QStringLiteral("Der Registrierungscode ist nicht korrekt."));
        account->doubleOptIn = false;
    }
    // A correction is returned in place of the update: none of the sent fields are stored, while a
    // confirmation made just above stands.
    if (std::optional<KXLoopbackAnswer> corrected =
            KXLoopbackAddresses::streetCorrection(name, fields, FIRST_ADDRESS_KIND))
        return *corrected;
    // The login e-mail changes only through userupdatelogin_request.
    fields.remove(LOGIN_EMAIL);
    // A password sent as a field is dropped, since the merge would keep it in plain text; it
    // changes through updateLogin, which stores a digest.
    fields.remove(PASSWORD);
    // Fields the request leaves out keep their values; one sent empty overwrites the old value
    // with an empty text.
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        account->fields.insert(field.key(), field.value());
    return KXLoopbackAnswer(name);
}

// Changes the e-mail address, the password or both. The address goes first, and when it is refused
// the password stays as it was.
KXLoopbackAnswer KXLoopbackAccounts::updateLogin(const QDomElement& request, const QString& sessionId,
                                                 const KXLoopbackScenario& scenario)
{
    const QString name = request.tagName();
    const QString email = sessionOf(sessionId).email;
    const QDomElement newLogin = request.firstChildElement(QStringLiteral("new_login"));
    const QDomElement newPassword = request.firstChildElement(QStringLiteral("new_password"));
    // Compares the keys, so a new login differing only in case or outer spaces is no change, and
    // the old spelling stays.
    if (!newLogin.isNull() && emailKey(newLogin.text()) != emailKey(email)) {
        if (newLogin.text().trimmed().isEmpty() || find(newLogin.text(), scenario))
            return KXLoopbackAnswer::failure(name, EMAIL_IN_USE,
                                             QStringLiteral("Diese E-Mail-Adresse ist bereits registriert."));
        // Copied by value: find() points into myAccounts, and the entry is removed on the next
        // line.
        KXLoopbackScenario::Account account = *find(email, scenario);
        myAccounts.remove(emailKey(email));
        // Without this, find() would copy a scenario account afresh under its old address, with
        // its old password.
        myRetiredEmails.insert(emailKey(email));
        account.email = newLogin.text().trimmed();
        account.fields.insert(LOGIN_EMAIL, account.email);
        myAccounts.insert(emailKey(account.email), account);
        // Only the asking session follows to the new address; other sessions of the customer keep
        // the old one, which is retired by now.
        mySessions[KXLoopbackPasswords::sessionKey(sessionId)].email = account.email;
    }
    // Reads the session again because the local email still holds the address from before a
    // change, under which the account is no longer kept.
    if (!newPassword.isNull())
        find(sessionOf(sessionId).email, scenario)->password = KXLoopbackPasswords::digestOf(newPassword.text());
    return KXLoopbackAnswer(name);
}

// The account to work on, or null. The pointer leads into myAccounts, so changes through it last,
// but it must not be used after its entry is removed. The order of the steps is the rule: kept
// accounts, then retired addresses, then the scenario. An address that is retired and registered
// again is thus found, while a deleted scenario account is not.
KXLoopbackScenario::Account* KXLoopbackAccounts::find(const QString& email, const KXLoopbackScenario& scenario)
{
    const QString wanted = emailKey(email);
    if (wanted.isEmpty())
        return nullptr;
    auto known = myAccounts.find(wanted);
    if (known != myAccounts.end())
        return &known.value();
    if (myRetiredEmails.contains(wanted))
        return nullptr;
    for (const KXLoopbackScenario::Account& account : scenario.accounts) {
        if (emailKey(account.email) != wanted)
            continue;
        KXLoopbackScenario::Account copy = account;
        // The scenario holds the password in plain text, a kept account its digest. From this copy
        // on, the scenario's entry is no longer consulted for this address.
        copy.password = KXLoopbackPasswords::digestOf(account.password);
        copy.fields.insert(LOGIN_EMAIL, account.email);
        return &myAccounts.insert(wanted, copy).value();
    }
    return nullptr;
}

// Searches in the same order as find() but copies nothing, so it can be const. The price is that
// the password found may be a digest or plain text, depending on where the account lies. The two
// lookups must be changed together.
const KXLoopbackScenario::Account* KXLoopbackAccounts::known(const QString& email,
                                                             const KXLoopbackScenario& scenario) const
{
    const QString wanted = emailKey(email);
    if (wanted.isEmpty())
        return nullptr;
    const auto kept = myAccounts.constFind(wanted);
    if (kept != myAccounts.constEnd())
        return &kept.value();
    if (myRetiredEmails.contains(wanted))
        return nullptr;
    for (const KXLoopbackScenario::Account& account : scenario.accounts) {
        if (emailKey(account.email) == wanted)
            return &account;
    }
    return nullptr;
}

// Checks a password without opening a session or keeping the account. The names are written only
// on success, and an account still waiting for its code is accepted as well.
bool KXLoopbackAccounts::acceptsLogin(const QString& email, const QString& password,
                                      const KXLoopbackScenario& scenario, QString* firstName, QString* lastName) const
{
    const KXLoopbackScenario::Account* account = known(email, scenario);
    // A partner's customer has no password of its own to log in with.
    if (!account || account->password.isEmpty())
        return false;
    // Kept accounts hold a digest; one only in the scenario file, its password.
    const bool kept = KXLoopbackPasswords::isDigest(account->password);
    if (kept ? !KXLoopbackPasswords::matches(account->password, password) : account->password != password)
        return false;
    *firstName = account->fields.value(FIRST_NAME);
    *lastName = account->fields.value(LAST_NAME);
    return true;
}

// Opens a session and puts its id into the answer. Only the key made from the id is stored, so
// this answer is the one place where the id itself appears.
KXLoopbackAnswer KXLoopbackAccounts::withSession(const QString& request, const QString& email, bool loggedIn)
{
    const QString id = newSessionId();
    mySessions.insert(KXLoopbackPasswords::sessionKey(id), Session{email, loggedIn});
    KXLoopbackAnswer answer(request);
    answer.addContentElement(QStringLiteral("session")).setAttribute(QStringLiteral("id"), id);
    return answer;
}

KXLoopbackAnswer KXLoopbackAccounts::userInfo(const KXLoopbackScenario::Account& account)
{
    KXLoopbackAnswer answer(QStringLiteral("userinfo_request"));
    // Sends the fields as they are kept. This is why insert and update take the password out
    // before storing.
    for (auto field = account.fields.cbegin(); field != account.fields.cend(); ++field)
        answer.addContentElement(QStringLiteral("customer_field"), field.value())
            .setAttribute(QStringLiteral("type"), field.key());
    answer.addContentElement(QStringLiteral("email_bounced"), account.emailBounced ? QStringLiteral("1") : QStringLiteral("0"));
    const auto flag = [](bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); };
    answer.addContentElement(QStringLiteral("risky_user"), flag(account.risky));
    answer.addContentElement(QStringLiteral("defaulting_user"), flag(account.defaulting));
    answer.addContentElement(QStringLiteral("shipping_address_mandatory"), flag(account.shippingAddressMandatory));
    for (const QJsonValue& value : account.fotopacks) {
        const QJsonObject pack = value.toObject();
        QDomElement element = answer.addContentElement(QStringLiteral("fotopack"));
        // QJsonValue does not convert between types: an amount must be a whole JSON number, as
        // "500" in quotes or 12.5 would come out as 0.
        element.setAttribute(QStringLiteral("article_id"), pack.value(QStringLiteral("article_id")).toInt());
        element.setAttribute(QStringLiteral("residual_amount"), pack.value(QStringLiteral("residual")).toInt());
        element.setAttribute(QStringLiteral("valid_until"), pack.value(QStringLiteral("valid_until")).toString());
    }
    return answer;
}

// Turns the scenario's order objects into XML. Attributes of an order appear only when the object
// has them, while those of a position are set in any case, with 0 or an empty text for a missing
// value.
KXLoopbackAnswer KXLoopbackAccounts::orderList(const KXLoopbackScenario::Account& account)
{
    KXLoopbackAnswer answer(QStringLiteral("orderinfolist_request"));
    // The content element stands even for a customer without orders.
    answer.content();
    for (const QJsonValue& value : account.orders) {
        const QJsonObject order = value.toObject();
        QDomElement element = answer.addContentElement(QStringLiteral("order"));
        for (const QString& name : {QStringLiteral("id"), QStringLiteral("timestamp"), QStringLiteral("bill_sum"),
                                    QStringLiteral("status"), QStringLiteral("coupon_sum")})
            if (order.contains(name))
                element.setAttribute(name, order.value(name).toString());
        for (const QJsonValue& positionValue : order.value(QStringLiteral("positions")).toArray()) {
            const QJsonObject position = positionValue.toObject();
            // Made by the answer's own document, because a QDomElement constructed without one is
            // null and could not take attributes.
            QDomElement row = element.ownerDocument().createElement(QStringLiteral("position"));
            row.setAttribute(QStringLiteral("title"), position.value(QStringLiteral("title")).toString());
            row.setAttribute(QStringLiteral("quantity"), position.value(QStringLiteral("quantity")).toInt());
            row.setAttribute(QStringLiteral("price"), position.value(QStringLiteral("price")).toString());
            row.setAttribute(QStringLiteral("total_price"), position.value(QStringLiteral("total_price")).toString());
            element.appendChild(row);
        }
    }
    return answer;
}

// Retires the address besides removing the account, or the next find() would bring a scenario
// account back. All sessions of the customer end, not just the asking one.
KXLoopbackAnswer KXLoopbackAccounts::deleteAccount(const QString& email)
{
    const QString key = emailKey(email);
    myAccounts.remove(key);
    myRetiredEmails.insert(key);
    for (auto session = mySessions.begin(); session != mySessions.end();) {
        // erase() returns the entry after the removed one, so the iterator moves on by hand only
        // when nothing was erased.
        if (emailKey(session->email) == key)
            session = mySessions.erase(session);
        else
            ++session;
    }
    return KXLoopbackAnswer(QStringLiteral("deleteaccount_request"));
}

// Everything restore() needs, as JSON. Scenario accounts nobody has used yet are not included:
// they are still read from the scenario.
QJsonObject KXLoopbackAccounts::state() const
{
    QJsonObject accounts;
    for (auto account = myAccounts.cbegin(); account != myAccounts.cend(); ++account) {
        QJsonObject entry = KXLoopbackScenario::accountJson(account.value());
        // The digest gets a key of its own, by which restore() tells it from a password in plain
        // text.
        entry.remove(QStringLiteral("password"));
        if (!account->password.isEmpty())
            entry.insert(QStringLiteral("password_digest"), account->password);
        accounts.insert(account.key(), entry);
    }
    QJsonObject sessions;
    for (auto session = mySessions.cbegin(); session != mySessions.cend(); ++session)
        sessions.insert(session.key(), QJsonObject{{QStringLiteral("email"), session->email},
                                                   {QStringLiteral("logged_in"), session->loggedIn}});
    QStringList retired = myRetiredEmails.values();
    // A set has no fixed order; sorting gives the same list for the same addresses.
    retired.sort();
    return {{QStringLiteral("accounts"), accounts},
            {QStringLiteral("sessions"), sessions},
            {QStringLiteral("retired_emails"), QJsonArray::fromStringList(retired)},
            {QStringLiteral("password_mails"), myPasswordMails}};
}

// Replaces all that is kept by the given state; missing parts become empty or 0. Returns true when
// a password or session id was still in plain text. Such values are converted while reading, so a
// state() taken afterwards holds them only as digests and keys.
bool KXLoopbackAccounts::restore(const QJsonObject& state)
{
    myAccounts.clear();
    mySessions.clear();
    myRetiredEmails.clear();
    bool plain = false;
    const QJsonObject accounts = state.value(QStringLiteral("accounts")).toObject();
    for (auto entry = accounts.begin(); entry != accounts.end(); ++entry) {
        KXLoopbackScenario::Account account;
        QString unused;
        // A partner's customer has no password: it is kept all the same.
        KXLoopbackScenario::parseAccount(entry.value().toObject(), &account, &unused);
        const QString digest = entry.value().toObject().value(QStringLiteral("password_digest")).toString();
        // A digest wins over a password standing beside it, and must not be digested a second
        // time, or the password would no longer match.
        if (!digest.isEmpty()) {
            account.password = digest;
        } else if (!account.password.isEmpty()) {
            // Kept in plain text by an earlier server.
            account.password = KXLoopbackPasswords::digestOf(account.password);
            plain = true;
        }
        myAccounts.insert(entry.key(), account);
    }
    const QJsonObject sessions = state.value(QStringLiteral("sessions")).toObject();
    for (auto entry = sessions.begin(); entry != sessions.end(); ++entry) {
        const QJsonObject object = entry.value().toObject();
        const bool keyed = KXLoopbackPasswords::isSessionKey(entry.key());
        plain = plain || !keyed;
        // An entry under a bare session id is moved to the key made from it, so a client holding
        // that id stays logged in.
        mySessions.insert(keyed ? entry.key() : KXLoopbackPasswords::sessionKey(entry.key()),
                          Session{object.value(QStringLiteral("email")).toString(),
                                  object.value(QStringLiteral("logged_in")).toBool()});
    }
    for (const QJsonValue& email : state.value(QStringLiteral("retired_emails")).toArray())
        myRetiredEmails.insert(email.toString());
    myPasswordMails = state.value(QStringLiteral("password_mails")).toInt();
    return plain;
}
