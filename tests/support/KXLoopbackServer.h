#pragma once

#include "KXLoopbackDeclaration.h"
#include "KXLoopbackJournal.h"
#include "KXLoopbackScenario.h"
#include "KXTestHttpServer.h"

#include <QHash>

// The order server on 127.0.0.1 for tests and journeys.
//   POST /xtci      XTCI requests: "orderfamilycalculation_request" and
//                   "orderdeclaration_request"; a request whose
//                   "X-Request-Key" was seen before gets that key's answer
//                   again and is not processed anew
//   /pay, /pay/success, /pay/failure   the web-form payment's pages
//   POST /control   fault switches and the scenario as JSON:
//                   {"fail": {"count": 2, "code": 50, "severity": 1, "message": "..."},
//                    "delay_ms": 300, "drop": 1, "scenario": {...}}
// The fault switches act on /xtci only: "fail" answers the next requests
// with that error unprocessed, "delay_ms" holds back every answer, "drop"
// processes the next requests and closes their connections unanswered
// (Qt's network access sends a request once more when its connection
// closes unanswered: "drop": 2 makes such a client see the failure).
// Every request is journaled.
class KXLoopbackServer : public KXTestHttpServer
{
    Q_OBJECT

public:
    KXLoopbackServer();

    void setScenario(const KXLoopbackScenario& scenario) { myScenario = scenario; }
    KXLoopbackScenario scenario() const { return myScenario; }
    bool loadScenario(const QString& path, QString* error) { return myScenario.load(path, error); }
    bool setJournalFile(const QString& path) { return myJournal.setFile(path); }
    QList<KXLoopbackJournal::Entry> journal() const { return myJournal.entries(); }
    int orderCount() const { return myDeclarations.orderCount(); }

    void failNextRequests(int count, int code, int severity, const QString& message = QString());
    void setAnswerDelay(int milliseconds) { myDelayMs = milliseconds; }
    void dropNextReplies(int count) { myRepliesToDrop = count; }

private:
    struct StoredAnswer
    {
        QByteArray xml;
        int errorCode = 0;
        QString orderId;
    };

    bool handle(const Request& request, Response* response);
    void answerXtci(const Request& request, Response* response, KXLoopbackJournal::Entry* entry);
    KXLoopbackAnswer process(const QByteArray& body);
    void answerControl(const Request& request, Response* response);
    bool applyControl(const QJsonObject& control, QString* error);
    static void answerPaymentPage(const Request& request, Response* response);

    KXLoopbackScenario myScenario;
    KXLoopbackJournal myJournal;
    KXLoopbackDeclaration myDeclarations;
    QHash<QString, StoredAnswer> myAnswersByKey;
    int myFailuresLeft = 0;
    int myFailureCode = 0;
    int myFailureSeverity = 0;
    QString myFailureMessage;
    int myDelayMs = 0;
    int myRepliesToDrop = 0;
};
