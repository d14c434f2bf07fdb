#include "KXLoopbackServer.h"

#include "KXLoopbackCalculation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

namespace {
const QByteArray XML_TYPE = "text/xml; charset=utf-8";
const QByteArray JSON_TYPE = "application/json";

QString rootName(const QByteArray& body)
{
    QXmlStreamReader reader(body);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name().toString();
    }
    return QString();
}

QByteArray page(const QString& title, const QString& body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body><h1>%1</h1>%2</body></html>\n")
        .arg(title, body)
        .toUtf8();
}
}

KXLoopbackServer::KXLoopbackServer()
{
    setRequestHandler([this](const Request& request, Response* response) { return handle(request, response); });
}

void KXLoopbackServer::failNextRequests(int count, int code, int severity, const QString& message)
{
    myFailuresLeft = count;
    myFailureCode = code;
    myFailureSeverity = severity;
    myFailureMessage = message.isEmpty() ? QStringLiteral("Störung %1").arg(code) : message;
}

bool KXLoopbackServer::handle(const Request& request, Response* response)
{
    KXLoopbackJournal::Entry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.method = QString::fromLatin1(request.method);
    entry.path = QString::fromLatin1(request.pathWithoutQuery());
    const QByteArray path = request.pathWithoutQuery();
    if (path == "/xtci")
        answerXtci(request, response, &entry);
    else if (path == "/control")
        answerControl(request, response);
    else if (path == "/pay" || path == "/pay/success" || path == "/pay/failure")
        answerPaymentPage(request, response);
    else
        response->status = 404;
    entry.status = response->drop ? 0 : response->status;
    myJournal.append(entry);
    return true;
}

void KXLoopbackServer::answerXtci(const Request& request, Response* response, KXLoopbackJournal::Entry* entry)
{
    if (request.method != "POST") {
        response->status = 405;
        return;
    }
    response->contentType = XML_TYPE;
    response->delayMs = myDelayMs;
    entry->request = rootName(request.body);
    entry->requestKey = QString::fromUtf8(request.header("x-request-key"));
    if (myFailuresLeft > 0) {
        --myFailuresLeft;
        KXLoopbackAnswer failure(entry->request);
        failure.setError(myFailureCode, myFailureSeverity, myFailureMessage);
        response->body = failure.toXml();
        entry->errorCode = myFailureCode;
        return;
    }
    StoredAnswer answer;
    if (!entry->requestKey.isEmpty() && myAnswersByKey.contains(entry->requestKey)) {
        answer = myAnswersByKey.value(entry->requestKey);
        entry->replayed = true;
    } else {
        const KXLoopbackAnswer processed = process(request.body);
        answer.xml = processed.toXml();
        answer.errorCode = processed.errorCode();
        answer.orderId = processed.orderId();
        if (!entry->requestKey.isEmpty())
            myAnswersByKey.insert(entry->requestKey, answer);
    }
    response->body = answer.xml;
    entry->errorCode = answer.errorCode;
    entry->orderId = answer.orderId;
    if (myRepliesToDrop > 0) {
        --myRepliesToDrop;
        response->drop = true;
    }
}

KXLoopbackAnswer KXLoopbackServer::process(const QByteArray& body)
{
    QDomDocument document;
    if (!document.setContent(body)) {
        KXLoopbackAnswer unreadable(QString{});
        unreadable.setError(KXLoopbackAnswer::REQUEST_FAULT, 1, QStringLiteral("Anfrage nicht lesbar"));
        return unreadable;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() == QLatin1String("orderfamilycalculation_request"))
        return KXLoopbackCalculation::answer(root, myScenario);
    if (root.tagName() == QLatin1String("orderdeclaration_request"))
        return myDeclarations.answer(root, baseUrl(), myScenario);
    KXLoopbackAnswer unknown(root.tagName());
    unknown.setError(KXLoopbackAnswer::REQUEST_FAULT, 1, QStringLiteral("Unbekannte Anfrage „%1“").arg(root.tagName()));
    return unknown;
}

void KXLoopbackServer::answerControl(const Request& request, Response* response)
{
    response->contentType = JSON_TYPE;
    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    QString error;
    if (request.method != "POST" || !document.isObject())
        error = QStringLiteral("a JSON object by POST is expected");
    else
        applyControl(document.object(), &error);
    response->status = error.isEmpty() ? 200 : 400;
    const QJsonObject answer = error.isEmpty() ? QJsonObject{{QStringLiteral("ok"), true}}
                                               : QJsonObject{{QStringLiteral("error"), error}};
    response->body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

bool KXLoopbackServer::applyControl(const QJsonObject& control, QString* error)
{
    // A faulty scenario leaves everything as it was.
    if (control.contains(QStringLiteral("scenario"))) {
        KXLoopbackScenario scenario;
        if (!scenario.parse(control.value(QStringLiteral("scenario")).toObject(), error))
            return false;
        myScenario = scenario;
    }
    if (control.contains(QStringLiteral("fail"))) {
        const QJsonObject fail = control.value(QStringLiteral("fail")).toObject();
        failNextRequests(fail.value(QStringLiteral("count")).toInt(1), fail.value(QStringLiteral("code")).toInt(),
                         fail.value(QStringLiteral("severity")).toInt(), fail.value(QStringLiteral("message")).toString());
    }
    if (control.contains(QStringLiteral("delay_ms")))
        setAnswerDelay(control.value(QStringLiteral("delay_ms")).toInt());
    if (control.contains(QStringLiteral("drop")))
        dropNextReplies(control.value(QStringLiteral("drop")).toInt());
    return true;
}

void KXLoopbackServer::answerPaymentPage(const Request& request, Response* response)
{
    response->contentType = "text/html; charset=utf-8";
    const QByteArray path = request.pathWithoutQuery();
    if (path == "/pay/success") {
        response->body = page(QStringLiteral("Zahlung erfolgreich"), QStringLiteral("<p>Vielen Dank.</p>"));
        return;
    }
    if (path == "/pay/failure") {
        response->body = page(QStringLiteral("Zahlung abgebrochen"), QStringLiteral("<p>Die Zahlung wurde nicht ausgeführt.</p>"));
        return;
    }
    response->body = page(QStringLiteral("Bezahlung"),
                          QStringLiteral("<p><a id=\"pay\" href=\"/pay/success\">Jetzt bezahlen</a></p>"
                                         "<p><a id=\"cancel\" href=\"/pay/failure\">Abbrechen</a></p>"));
}
