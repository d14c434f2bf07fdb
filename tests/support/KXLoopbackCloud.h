#pragma once

#include "KXLoopbackCloudProjects.h"
#include "KXLoopbackJournal.h"
#include "KXTestHttpServer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>

class KXLoopbackAccounts;
class KXLoopbackScenario;

// The cloud photo store beside the loopback order server: JSON by POST
// below /picvaults/, answers {"ok": true, ...} or {"ok": false, "message"}.
//   login        {login, password}: a token and the account; the third
//                wrong password in a row blocks the address for
//                BLOCK_SECONDS ("blocked_seconds" says how long still)
//   sso          {session_id}: the account of the order session's e-mail;
//                ok without a token when that e-mail has no cloud account
//   register     {login, password, first_name, last_name, salutation,
//                terms_accepted}: a new, unconfirmed account, logged in
//   resetpassword {login}: the same answer for every address
//   logout, connect {token[, session_id]}
//   upload       the file as the body, the token as the header
//                X-PicVaults-Token, the query names kind (photo, project,
//                cloudproject), file, order, album, position: recorded
//                with its SHA-256; a cloudproject file also names its
//                project and its name in it ("name", else the file)
//   projectcreate {token, name[, project_id]}: a project of the user's
//                (the one of the id begun anew): {project_id}
//   projectcommit {token, project_id, files: [names]}: the project shows
//                in the list once every named file arrived; else
//                refused with "missing"
//   projects     {token}: {projects: [{id, name, files: [{name, size, sha256}]}]}
//   projectfile  {token, project_id, name}: the file itself
//                (application/octet-stream); 404 when unknown
// Fault switches for the uploads (KXLoopbackServer's /control):
// refuseUploadsOf(file, n) refuses the next n uploads of that file name
// ({"ok": false}); goneAfterUploads(n) takes n more uploads and then resets
// the connection of every cloud request, as a server gone halfway (-1: back).
// With a copy folder, each uploaded file is also written there as
// <kind>/<order>/<file> (a project's file name begins "<position>-").
// Accounts come from the scenario's "cloud_accounts" ({email, password,
// first_name, last_name, confirmed}); a shop account (KXLoopbackAccounts)
// logs in with its own e-mail and password too, as the store belongs to
// the same shop (one server, one customer), and its e-mail cannot be
// registered anew. The journal names each call
// "picvaults_<call>" and notes {"session": true} for a call that carried an
// order session id, never the id.
class KXLoopbackCloud
{
public:
    static constexpr int BLOCK_SECONDS = 2;
    struct Upload
    {
        QString kind;
        QString file;
        QString orderId;
        QString album;
        int position = -1;
        QByteArray sha256;
        QString email;
    };

    static bool isCloudPath(const QByteArray& path);
    void answer(const KXTestHttpServer::Request& request, const KXLoopbackScenario& scenario,
                const KXLoopbackAccounts& orderAccounts, KXTestHttpServer::Response* response,
                KXLoopbackJournal::Entry* entry);
    QList<Upload> uploads() const { return myUploads; }
    void setCopyFolder(const QString& folder) { myCopyFolder = folder; }
    void refuseUploadsOf(const QString& file, int count)
    {
        myRefusedFile = file;
        myRefusalsLeft = count;
    }
    void goneAfterUploads(int count) { myUploadsBeforeGone = count; }
    KXLoopbackCloudProjects& projects() { return myProjects; }
    const KXLoopbackCloudProjects& projects() const { return myProjects; }
    // The order e-mails whose cloud accounts were connected.
    QStringList connectedOrderAccounts() const { return myConnected; }

private:
    struct Account
    {
        QString email;
        QString password;
        QString firstName;
        QString lastName;
        bool confirmed = true;
        // The shop's account: its password is the shop's.
        bool shop = false;
        int failures = 0;
        QDateTime blockedUntil;
    };

    Account* find(const QString& email, const KXLoopbackScenario& scenario);
    QJsonObject loggedIn(const Account& account);
    QJsonObject login(const QJsonObject& request, const KXLoopbackScenario& scenario,
                      const KXLoopbackAccounts& shopAccounts);
    QJsonObject registration(const QJsonObject& request, const KXLoopbackScenario& scenario,
                             const KXLoopbackAccounts& shopAccounts);
    QJsonObject upload(const KXTestHttpServer::Request& request, QJsonObject* details);
    // The project calls; false for a call that is none of them.
    bool answerProjectCall(const QString& call, const QString& owner, const QJsonObject& body,
                           KXTestHttpServer::Response* response, QJsonObject* answer);
    void keepCopy(const Upload& upload, const QByteArray& content) const;

    QHash<QString, Account> myAccounts;
    QHash<QString, QString> myTokens;
    QList<Upload> myUploads;
    QStringList myConnected;
    QString myCopyFolder;
    KXLoopbackCloudProjects myProjects;
    QString myRefusedFile;
    int myRefusalsLeft = 0;
    int myUploadsBeforeGone = -1;
};
