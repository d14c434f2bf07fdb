#pragma once

#include "KXLoopbackAnswer.h"
#include "KXLoopbackScenario.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>

class KXLoopbackPartners;

// The account requests of the loopback order server. Accounts start as
// the scenario lists them; registrations and changes are kept per server.
//   login_request                 <credentials login password/> (a partner
//                                 login adds <partner name/> and passes its
//                                 token as the password): a session, error 3
//                                 for wrong data, 7 with a session while the
//                                 double opt-in is open
//   registrationprepare_request   a session that is not logged in
//   userinsert_request            customer fields; kind 6 "sendhash" opens the
//                                 double opt-in (7 with a session); 5 for an
//                                 e-mail address in use
//   userinfo_request              the account's customer fields (and
//                                 <email_bounced>1</email_bounced>)
//   userupdate_request            kind 6 "sendhash" mails the code again,
//                                 "authenticate" checks kind 5 (7 when wrong);
//                                 other fields are stored; a street ending
//                                 "str." gets error 95 with the corrected
//                                 address (spelled out "straße"), unstored
//   userupdatelogin_request       <new_login>, <new_password>
//   requestnewpassword_request    the same answer for every address
//   endsession_request            ordered="1|0" <abort_reason type/>: ends it
//   deleteaccount_request         removes the account and its sessions
//   deletepaymentdata_request     the account's field 60 becomes "0"
//   orderinfolist_request         <order id timestamp bill_sum status>
//                                 <position title quantity price total_price/>
//                                 per order of the scenario's account
// userinfo_request also lists the photo packs as <fotopack article_id
// residual_amount valid_until/>.
// Requests that need a logged-in session get error 6 without one.
// Passwords are kept only as salted digests and sessions by the digest of
// their id (KXLoopbackPasswords), in memory and in the state; a state of
// an earlier server with plain ones is taken over and kept so from then on.
class KXLoopbackAccounts
{
public:
    enum ErrorCode { LOGIN_FAILED = 3, EMAIL_IN_USE = 5, NO_SESSION = 6, DOI_OPEN = 7 };

    static bool isAccountRequest(const QString& name);
    // Accounts are found by their e-mail address in any case.
    static QString emailKey(const QString& email);
    // *details tells the journal what happened, never a secret.
    KXLoopbackAnswer answer(const QDomElement& request, const KXLoopbackScenario& scenario,
                            KXLoopbackPartners* partners, QJsonObject* details);
    // The e-mail of the request's logged-in session; empty without one.
    QString loggedInEmail(const QDomElement& request) const;
    // The e-mail of a logged-in session; empty for another id.
    QString loggedInEmail(const QString& sessionId) const;
    // Whether e-mail and password are those of a shop account (the cloud
    // store beside the shop takes them: one server, one customer); its
    // first and last name go into the pointers.
    bool acceptsLogin(const QString& email, const QString& password, const KXLoopbackScenario& scenario,
                      QString* firstName, QString* lastName) const;
    // Whether the e-mail is a shop account's.
    bool hasAccount(const QString& email, const KXLoopbackScenario& scenario) const
    {
        return known(email, scenario) != nullptr;
    }
    // How many new passwords went to known addresses.
    int passwordMails() const { return myPasswordMails; }

    // The accounts as they are now (the scenario's ones once used), the
    // sessions and the addresses changed away.
    QJsonObject state() const;
    // True when the state held passwords or session ids in plain text,
    // which the next saved state no longer holds.
    bool restore(const QJsonObject& state);

private:
    struct Session
    {
        QString email;
        bool loggedIn = false;
    };

    KXLoopbackAnswer login(const QDomElement& request, const KXLoopbackScenario& scenario, KXLoopbackPartners* partners,
                           QJsonObject* details);
    KXLoopbackAnswer insert(const QDomElement& request, const KXLoopbackScenario& scenario);
    KXLoopbackAnswer update(const QDomElement& request, const QString& email, const KXLoopbackScenario& scenario,
                            QJsonObject* details);
    KXLoopbackAnswer updateLogin(const QDomElement& request, const QString& sessionId, const KXLoopbackScenario& scenario);
    KXLoopbackScenario::Account* find(const QString& email, const KXLoopbackScenario& scenario);
    // The same without taking a scenario's account in.
    const KXLoopbackScenario::Account* known(const QString& email, const KXLoopbackScenario& scenario) const;
    KXLoopbackAnswer withSession(const QString& request, const QString& email, bool loggedIn);
    static KXLoopbackAnswer userInfo(const KXLoopbackScenario::Account& account);
    static KXLoopbackAnswer orderList(const KXLoopbackScenario::Account& account);
    KXLoopbackAnswer deleteAccount(const QString& email);
    Session sessionOf(const QString& sessionId) const;

    // The accounts' passwords are digests.
    QHash<QString, KXLoopbackScenario::Account> myAccounts;
    // By the digest of the session id.
    QHash<QString, Session> mySessions;
    // Addresses of the scenario that were changed away.
    QSet<QString> myRetiredEmails;
    int myPasswordMails = 0;
};
