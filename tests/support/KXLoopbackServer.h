#pragma once

#include "KXLoopbackAccounts.h"
#include "KXLoopbackCloud.h"
#include "KXLoopbackAddresses.h"
#include "KXLoopbackDeclaration.h"
#include "KXLoopbackHostility.h"
#include "KXLoopbackJournal.h"
#include "KXLoopbackPartners.h"
#include "KXLoopbackPayments.h"
#include "KXLoopbackRequestKeys.h"
#include "KXLoopbackScenario.h"
#include "KXLoopbackStateFolder.h"
#include "KXLoopbackUploads.h"
#include "KXTestHttpServer.h"

#include <functional>

// The order server on 127.0.0.1 for tests and journeys.
//   POST /xtci      XTCI requests: "orderfamilycalculation_request",
//                   "orderdeclaration_request" and the account requests
//                   (KXLoopbackAccounts), the shipping addresses and
//                   locations (KXLoopbackAddresses); also
//                   "orderfinish_request" (KXLoopbackUploads)
//   POST /upload    a declared file of an accepted order (KXLoopbackUploads)
//   GET /orders     the placed orders with their state and arrived files
//                   as JSON (KXLoopbackUploads::listing)
//   /pay..., /deposit   the web-form payment's pages and the deposit form
//                   (KXLoopbackPayments)
//   /cdiscount/..., /fnac/..., /sso    the partners' web logins and the
//                   single-sign-on page (KXLoopbackPartners)
//   /picvaults/...  the cloud photo store (KXLoopbackCloud)
//   /help/<topic>, /videohelp/..., /producthelp/..., /helplinks   the
//                   bundled German help pages (KXLoopbackHelpPages)
//   POST /report    the program's text reports (KXLoopbackReports)
//   POST /control   fault switches and the scenario as JSON:
//                   {"fail": {"count": 2, "code": 50, "severity": 1, "message": "..."},
//                    "delay_ms": 300, "drop": 1, "scenario": {...},
//                    "upload_fail": {"count": 1, "code": 50, "severity": 2},
//                    "upload_delay_ms": 200,
//                    "finish_fail": {"count": 1, "code": 60, "severity": 0},
//                    "payment": "success" | "failure" | "ask",
//                    "cloud_refuse": {"file": "foto.jpg", "count": 1},
//                    "cloud_gone_after": 2,
//                    "http_login": {"as": "server" | "proxy", "user": "...", "password": "..."},
//                    "hostile": {"kind": "malformed" | "entities" | "huge" | "trickle"
//                                | "silence" | "reset" | "http500" | "redirect"
//                                | "content_type",
//                                "on": "calculation" | "declaration" | "upload" | "finish",
//                                "count": 1}}
// "upload_fail" and "finish_fail" answer the next uploads or order
// finishes with that error unprocessed, "upload_delay_ms" holds back every
// upload's answer, "payment" lets the payment form answer at once.
// "cloud_refuse" and "cloud_gone_after" are the cloud store's upload faults
// (KXLoopbackCloud: a refused file; a server gone after n more uploads,
// -1 back again).
// The other fault switches act on /xtci only: "fail" answers the next requests
// with that error unprocessed, "delay_ms" holds back every answer, "drop"
// processes the next requests and closes their connections unanswered
// (Qt's network access sends a request once more when its connection
// closes unanswered: "drop": 2 makes such a client see the failure).
// "hostile" answers the next requests of one kind unprocessed with an answer
// that a careful client refuses (KXLoopbackHostility): broken or bombing
// XML, a body too large, a trickle, silence, a reset (of an upload while it
// arrives), status 500, a redirect or the wrong content type. Their
// journal entries name the kind in details "hostile".
// "http_login" asks every request but these switches and GET /orders for an
// HTTP login first, as the server (401) or a proxy (407) would
// (KXLoopbackHttpLogin); also a scenario key.
// Request keys ("X-Request-Key"): a request whose key was answered before
// gets that answer again and is not processed anew. A declaration, finish
// or upload that was refused is not kept under its key (it changed
// nothing; a retry is processed anew). A declaration is the same when it
// is canonically the same (KXLoopbackDeclaration::canonicalText); under
// the key of an unfinished order a different one declares that order
// anew under its id (its uploads start over), and under the key of a
// finished order any declaration gets error 13. The finish of a finished
// order gets error 13 too, unless its key was answered before.
// Every request is journaled. With a state folder (KXLoopbackStateFolder)
// the accounts and their sessions and addresses, the orders with their
// declarations and files, the answers kept under request keys, the
// payments and the id counters are written there before each answer that
// changed them, and a server started on the folder carries on with them;
// the scenario and the switches are given anew at each start.
class KXLoopbackServer : public KXTestHttpServer
{
    Q_OBJECT

public:
    KXLoopbackServer();

    // Keeps the state in the folder and carries on with what it holds; call
    // before the first request. False with *error when the folder cannot be
    // made or holds no readable state.
    bool setStateFolder(const QString& path, QString* error);
    // Listens on 127.0.0.1 at this port (0: a free one) instead.
    bool listenOn(quint16 port);

    void setScenario(const KXLoopbackScenario& scenario) { myScenario = scenario; }
    KXLoopbackScenario scenario() const { return myScenario; }
    bool loadScenario(const QString& path, QString* error) { return myScenario.load(path, error); }
    bool setJournalFile(const QString& path) { return myJournal.setFile(path); }
    QList<KXLoopbackJournal::Entry> journal() const { return myJournal.entries(); }
    int orderCount() const { return myDeclarations.orderCount(); }
    int passwordMails() const { return myAccounts.passwordMails(); }

    void failNextRequests(int count, int code, int severity, const QString& message = QString());
    void setAnswerDelay(int milliseconds) { myDelayMs = milliseconds; }
    void dropNextReplies(int count) { myRepliesToDrop = count; }
    void failNextUploads(int count, int code, int severity, const QString& message = QString());
    void setUploadDelay(int milliseconds) { myUploadDelayMs = milliseconds; }
    void failNextFinishes(int count, int code, int severity, const QString& message = QString());
    // The failed finishes still name a payment form, as a confused shop might.
    void askPaymentWithFailedFinishes(bool ask) { myPaymentWithFailedFinish = ask; }
    void setPaymentOutcome(KXLoopbackPayments::Outcome outcome) { myPayments.setAutomaticOutcome(outcome); }
    // The switches of POST /control, for tests that hold the server itself.
    bool control(const QJsonObject& switches, QString* error = nullptr)
    {
        QString ignored;
        return applyControl(switches, error ? error : &ignored);
    }
    const KXLoopbackUploads& uploads() const { return myUploads; }
    const KXLoopbackCloud& cloud() const { return myCloud; }
    KXLoopbackCloud& cloud() { return myCloud; }
    void setCloudCopyFolder(const QString& folder) { myCloud.setCopyFolder(folder); }
    bool isPaid(const QString& orderId) const { return myPayments.isPaid(orderId); }

private:
    using StoredAnswer = KXLoopbackRequestKeys::Answer;
    // Answers of the next requests of one kind with an error, unprocessed.
    struct Failures
    {
        int left = 0;
        int code = 0;
        int severity = 0;
        QString message;
        void set(int count, int theCode, int theSeverity, const QString& theMessage);
        // Fills *answer and counts down when a failure is due.
        bool take(KXLoopbackAnswer* answer);
    };

    bool handle(const Request& request, Response* response);
    // Answers and journals the request when it lacks the HTTP login asked for.
    bool demandsHttpLogin(const Request& request, Response* response, KXLoopbackJournal::Entry* entry);
    void answerXtci(const Request& request, Response* response, KXLoopbackJournal::Entry* entry);
    KXLoopbackAnswer process(const QByteArray& body, const QString& requestKey, QJsonObject* details);
    KXLoopbackAnswer declare(const QDomElement& request, const QString& requestKey, QJsonObject* details);
    void answerControl(const Request& request, Response* response);
    bool applyControl(const QJsonObject& control, QString* error);
    void answerUpload(const Request& request, Response* response, KXLoopbackJournal::Entry* entry);
    // The answer stored under the request's key, or a new one.
    StoredAnswer answerOnce(const QString& requestKey, const QByteArray& body,
                            const std::function<KXLoopbackAnswer()>& make, bool* replayed);
    // Whether the request repeats the one the stored answer answered.
    bool repeats(const StoredAnswer& stored, const QByteArray& body) const;
    // The "declared_content" record of a declaration as XML; empty without one.
    static QString recordOf(const QDomElement& declaration);
    void answerOrders(const Request& request, Response* response);
    QJsonObject state() const;
    // Writes the state when it changed; true without a state folder.
    bool saveState();

    KXLoopbackScenario myScenario;
    KXLoopbackJournal myJournal;
    KXLoopbackDeclaration myDeclarations;
    KXLoopbackAccounts myAccounts;
    KXLoopbackAddresses myAddresses;
    KXLoopbackPartners myPartners;
    KXLoopbackCloud myCloud;
    KXLoopbackUploads myUploads;
    KXLoopbackPayments myPayments;
    Failures myUploadFailures;
    Failures myFinishFailures;
    bool myPaymentWithFailedFinish = false;
    int myUploadDelayMs = 0;
    KXLoopbackRequestKeys myRequestKeys;
    KXLoopbackStateFolder myStateFolder;
    Failures myFailures;
    KXLoopbackHostility myHostility;
    int myDelayMs = 0;
    int myRepliesToDrop = 0;
};
