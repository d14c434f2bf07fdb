/*
 * Plays an order service on the local machine for tests. handle() picks an answering method by
 * path, saves the state and adds a journal entry, unless an HTTP login is demanded first. Requests
 * to /xtci and /upload first pass the set hostility and failures; then answerOnce() either repeats
 * the answer stored under the request key or has a new one made. /control changes the scenario,
 * failures and delays while the server runs. Orders, request keys, accounts, addresses, payments
 * and cloud projects form one state, which setStateFolder() restores; without that call nothing is
 * written.
 */
#include "KXLoopbackServer.h"

#include "KXLoopbackCalculation.h"
#include "KXLoopbackCoupons.h"
#include "KXLoopbackHelpPages.h"
#include "KXLoopbackHttpLogin.h"
#include "KXLoopbackReports.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

namespace {
const QByteArray XML_TYPE = "text/xml; charset=utf-8";
const QByteArray JSON_TYPE = "application/json";

// Reads no further than the first start tag, so a body that breaks off later still yields its name
// for the journal and the set failures. Text without a start tag ends the loop with a read error
// and gives an empty name.
QString rootName(const QByteArray& body)
{
    QXmlStreamReader reader(body);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name().toString();
    }
    return QString();
}
}

KXLoopbackServer::KXLoopbackServer()
{
    setRequestHandler([this](const Request& request, Response* response) { return handle(request, response); });
    // The path is tested first, so requests to other paths leave the hostility untouched.
    setHeadHandler([this](const Request& head, Response* response) {
        if (head.pathWithoutQuery() != "/upload" || !myHostility.takeAtHead(response))
            return false;
        // Only the head is at hand here, so the entry takes the request's name from the path
        // rather than from a body.
        KXLoopbackJournal::Entry entry;
        entry.time = QDateTime::currentDateTimeUtc();
        entry.method = QString::fromLatin1(head.method);
        entry.path = QString::fromLatin1(head.pathWithoutQuery());
        entry.request = QStringLiteral("upload");
        entry.requestKey = QString::fromUtf8(head.header("x-request-key"));
        // 0 stands for no HTTP status, as handle() records it for a dropped answer.
        entry.status = 0;
        entry.details.insert(QStringLiteral("hostile"), myHostility.kindName());
        myJournal.append(entry);
        return true;
    });
}

// The order of the steps matters: folders are set before the parts that keep files in them are
// restored, and files are cleared away only when the uploads know which ones they hold.
bool KXLoopbackServer::setStateFolder(const QString& path, QString* error)
{
    QJsonObject state;
    if (!myStateFolder.open(path, &state, error))
        return false;
    myUploads.setFileFolder(myStateFolder.ordersFolder());
    myDeclarations.restore(state.value(QStringLiteral("declarations")).toObject());
    const QStringList incomplete = myUploads.restore(state.value(QStringLiteral("orders")).toObject());
    // Has to come before the loop below: restored later, the keys would bring back the very upload
    // answers that forgetUploads() drops.
    myRequestKeys.restore(state.value(QStringLiteral("request_keys")).toObject());
    // Their uploads are processed anew, not answered from the keys.
    for (const QString& orderId : incomplete)
        myRequestKeys.forgetUploads(orderId);
    // Just noted here and acted on at the end. state() collects each part as it stands, so a save
    // at this point would overwrite the addresses, payments and cloud projects not restored yet.
    const bool plainSecrets = myAccounts.restore(state.value(QStringLiteral("accounts")).toObject());
    myAddresses.restore(state.value(QStringLiteral("addresses")).toObject());
    myPayments.restore(state.value(QStringLiteral("payments")).toObject());
    myCloud.projects().setFolder(path + QStringLiteral("/cloud"));
    myCloud.projects().restore(state.value(QStringLiteral("cloud_projects")).toObject());
    // Files whose upload the state never took (a server killed meanwhile).
    myUploads.removeUnheldFiles();
    // Passwords and session ids an earlier server kept in plain text leave
    // the folder at once.
    if (plainSecrets && !myStateFolder.save(this->state())) {
        *error = QStringLiteral("cannot write the state to %1").arg(path);
        return false;
    }
    return true;
}

// Closes first, so that it can also be called on a server that is already listening, for instance
// to change the port. Listens on the loopback address, out of reach for other machines.
bool KXLoopbackServer::listenOn(quint16 port)
{
    close();
    return listen(QHostAddress::LocalHost, port);
}

// The keys must be those that setStateFolder() reads; a new part needs a line in both. The
// scenario, failures, delays and journal are not in it, so a restarted server begins without them.
QJsonObject KXLoopbackServer::state() const
{
    return {{QStringLiteral("declarations"), myDeclarations.state()},
            {QStringLiteral("orders"), myUploads.state()},
            {QStringLiteral("request_keys"), myRequestKeys.state()},
            {QStringLiteral("accounts"), myAccounts.state()},
            {QStringLiteral("addresses"), myAddresses.state()},
            {QStringLiteral("payments"), myPayments.state()},
            {QStringLiteral("cloud_projects"), myCloud.projects().state()}};
}

// Without an open folder there is nothing to keep, which counts as saved; otherwise handle() would
// answer each request with status 500.
bool KXLoopbackServer::saveState()
{
    if (!myStateFolder.isOpen())
        return true;
    if (!myStateFolder.save(state()))
        return false;
    // Only after the new state is written: had the save failed, the state on disk could still name
    // files that the state in memory has given up.
    myUploads.removeUnheldFiles();
    return true;
}

// Hits requests to /xtci whatever their name; uploads have a counter of their own. A further call
// replaces what is left of the count instead of adding to it.
void KXLoopbackServer::failNextRequests(int count, int code, int severity, const QString& message)
{
    myFailures.set(count, code, severity, message);
}

bool KXLoopbackServer::handle(const Request& request, Response* response)
{
    KXLoopbackJournal::Entry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.method = QString::fromLatin1(request.method);
    entry.path = QString::fromLatin1(request.pathWithoutQuery());
    const QByteArray path = request.pathWithoutQuery();
    // Comes before the choice by path, so a request without the login changes no order or account.
    // Its journal entry is already written, hence the plain return.
    if (demandsHttpLogin(request, response, &entry))
        return true;
    // The first match wins: fixed paths, then the classes that judge a path themselves.
    // "/keyaccount.json" matches only while the scenario holds key account data.
    if (path == "/xtci")
        answerXtci(request, response, &entry);
    else if (path == "/control")
        answerControl(request, response);
    else if (path == "/upload")
        answerUpload(request, response, &entry);
    else if (path == "/orders")
        answerOrders(request, response);
    else if (path == "/keyaccount.json" && !myScenario.keyAccount.isEmpty()) {
        // The key account's data that the program's update check fetches.
        response->contentType = "application/json";
        response->body = QJsonDocument(myScenario.keyAccount).toJson(QJsonDocument::Compact);
    }
    else if (KXLoopbackPayments::isPaymentPage(path))
        myPayments.answerPage(request, baseUrl(), response, &entry.details);
    else if (KXLoopbackCloud::isCloudPath(path))
        myCloud.answer(request, myScenario, myAccounts, response, &entry);
    else if (KXLoopbackHelpPages::isHelpPage(path))
        KXLoopbackHelpPages::answerPage(request, response, &entry.details);
    else if (KXLoopbackPartners::isPartnerPage(path))
        myPartners.answerPage(request, baseUrl(), response, &entry.details);
    else if (KXLoopbackReports::isReportPath(path))
        KXLoopbackReports::answer(request, response, &entry.details);
    else
        response->status = 404;
    // Nothing is answered that a restart could forget.
    if (!saveState()) {
        *response = Response();
        // The finished answer is thrown away as a whole, along with its delay and drop, so that
        // the client does not rely on something that is not on disk.
        response->status = 500;
        response->body = "state not saved";
    }
    // A dropped answer was made in full, but its status does not reach the client, so the journal
    // shows 0.
    entry.status = response->drop ? 0 : response->status;
    myJournal.append(entry);
    return true;
}

bool KXLoopbackServer::demandsHttpLogin(const Request& request, Response* response, KXLoopbackJournal::Entry* entry)
{
    KXLoopbackHttpLogin login;
    QString unusable;
    // The error text is ignored, because the login was checked when parse() or applyControl() took
    // it over.
    login.apply(myScenario.httpLogin, &unusable);
    QString detail;
    const bool demanded = login.demandsLogin(request, response, &detail);
    // Tested apart from the result, so a detail is journalled for a request that is let through as
    // well.
    if (!detail.isEmpty())
        entry->details.insert(QStringLiteral("http_login"), detail);
    // handle() returns at once on true and would leave the request out of the journal; on false it
    // writes the entry itself, so writing here too would double it.
    if (demanded) {
        entry->status = response->status;
        myJournal.append(*entry);
    }
    return demanded;
}

void KXLoopbackServer::answerXtci(const Request& request, Response* response, KXLoopbackJournal::Entry* entry)
{
    if (request.method != "POST") {
        response->status = 405;
        return;
    }
    response->contentType = XML_TYPE;
    // Set ahead of the ways out below, so that set failures are delayed like real answers.
    response->delayMs = myDelayMs;
    entry->request = rootName(request.body);
    entry->requestKey = QString::fromUtf8(request.header("x-request-key"));
    // Asked first, so a hostile answer uses up neither a set failure nor a reply to drop.
    if (myHostility.take(entry->request, baseUrl().resolved(QUrl(QString::fromLatin1(request.path))), response)) {
        entry->details.insert(QStringLiteral("hostile"), myHostility.kindName());
        return;
    }
    KXLoopbackAnswer failure(entry->request);
    const bool finish = entry->request == QLatin1String("orderfinish_request");
    // Must be worked out before take() counts down. With no general failure left and one finish
    // failure set it is true here, but after take() both counters are 0 and the source of the
    // failure can no longer be told.
    const bool finishFailed = finish && myFailures.left <= 0 && myFinishFailures.left > 0;
    // The general failure goes first and spares the finish failure: with one of each set, the
    // first finish request gets the general one and the second the other. Since answerOnce() is
    // not reached, nothing is processed or stored, and a retry under the same key is handled as
    // new.
    if (myFailures.take(&failure) || (finish && myFinishFailures.take(&failure))) {
        // A general failure that happens to hit a finish request gets no payment page.
        if (finishFailed && myPaymentWithFailedFinish)
            failure.addContentElement(QStringLiteral("form_based_payment_url"),
                                      baseUrl().toString() + QStringLiteral("pay?order=failed"));
        response->body = failure.toXml();
        entry->errorCode = failure.errorCode();
        return;
    }
    const StoredAnswer answer = answerOnce(
        entry->requestKey, request.body, [&] { return process(request.body, entry->requestKey, &entry->details); },
        &entry->replayed);
    response->body = answer.xml;
    entry->errorCode = answer.errorCode;
    entry->orderId = answer.orderId;
    // Dropped only after the request was processed and its answer possibly stored: the server has
    // acted, but the client does not learn of it. A retry under the same key then shows whether it
    // is answered again instead of acted on twice.
    if (myRepliesToDrop > 0) {
        --myRepliesToDrop;
        response->drop = true;
    }
}

// Copies the element into a document of its own and writes it without indentation, so that two
// records can be compared as text, as repeats() does. A declaration without the element gives an
// empty string.
QString KXLoopbackServer::recordOf(const QDomElement& declaration)
{
    QDomDocument record;
    record.appendChild(record.importNode(declaration.firstChildElement(QStringLiteral("declared_content")), true));
    return record.documentElement().isNull() ? QString() : record.toString(-1);
}

// make() carries the side effects and runs only when no stored answer fits. A request without a
// key is processed each time and never stored.
KXLoopbackServer::StoredAnswer KXLoopbackServer::answerOnce(const QString& requestKey, const QByteArray& body,
                                                            const std::function<KXLoopbackAnswer()>& make,
                                                            bool* replayed)
{
    if (!requestKey.isEmpty() && myRequestKeys.contains(requestKey) && repeats(myRequestKeys.answer(requestKey), body)) {
        *replayed = true;
        return myRequestKeys.answer(requestKey);
    }
    const KXLoopbackAnswer processed = make();
    StoredAnswer answer;
    answer.request = processed.request();
    answer.xml = processed.toXml();
    answer.errorCode = processed.errorCode();
    answer.orderId = processed.orderId();
    // A refused order request changed nothing: its retry is processed anew,
    // so that files uploaded meanwhile or a declaration put right count.
    const bool orderRequest = answer.request == QLatin1String("orderdeclaration_request") ||
                              answer.request == QLatin1String("orderfinish_request") ||
                              answer.request == QLatin1String("upload");
    // Other requests are stored with their errors too: a coupon check that was refused gets the
    // same refusal again under its key.
    if (!requestKey.isEmpty() && (answer.errorCode == 0 || !orderRequest))
        myRequestKeys.store(requestKey, answer);
    return answer;
}

// For requests other than declarations the key alone decides and the body is not looked at. A
// declaration may come back under its key with a changed cart, so its content is compared.
bool KXLoopbackServer::repeats(const StoredAnswer& stored, const QByteArray& body) const
{
    if (stored.request != QLatin1String("orderdeclaration_request"))
        return true;
    QDomDocument document;
    // False sends the request on to process(), which reports an unreadable body, and from there to
    // declare(), which answers for a finished order or declares the changed one.
    if (!document.setContent(body) || myUploads.isFinished(stored.orderId) ||
        !myDeclarations.declares(stored.orderId, document.documentElement()))
        return false;
    // The same order with another record of its positions is declared
    // anew, so that the record kept is the last one.
    return recordOf(document.documentElement()) == myUploads.declaredContent(stored.orderId);
}

void KXLoopbackServer::answerUpload(const Request& request, Response* response, KXLoopbackJournal::Entry* entry)
{
    if (request.method != "POST") {
        response->status = 405;
        return;
    }
    response->contentType = XML_TYPE;
    // Uploads have their own delay, and the replies to drop are not counted down here.
    response->delayMs = myUploadDelayMs;
    entry->request = QStringLiteral("upload");
    entry->requestKey = QString::fromUtf8(request.header("x-request-key"));
    if (myHostility.take(entry->request, baseUrl().resolved(QUrl(QString::fromLatin1(request.path))), response)) {
        entry->details.insert(QStringLiteral("hostile"), myHostility.kindName());
        return;
    }
    KXLoopbackAnswer failure(entry->request);
    if (myUploadFailures.take(&failure)) {
        response->body = failure.toXml();
        entry->errorCode = failure.errorCode();
        return;
    }
    // The details are filled in while an upload is processed, so a repeated answer is journalled
    // with the replayed mark and without them.
    const StoredAnswer answer = answerOnce(
        entry->requestKey, request.body, [&] { return myUploads.upload(request, &entry->details); }, &entry->replayed);
    response->body = answer.xml;
    entry->errorCode = answer.errorCode;
}

// Replaces an earlier setting as a whole; a count of 0 or less ends it. Without a message, code 7
// gives "Störung 7".
void KXLoopbackServer::Failures::set(int count, int theCode, int theSeverity, const QString& theMessage)
{
    left = count;
    code = theCode;
    severity = theSeverity;
    message = theMessage.isEmpty() ? QStringLiteral("Störung %1").arg(theCode) : theMessage;
}

// Touches *answer only when it returns true, so that callers can try several counters in turn on
// the same answer.
bool KXLoopbackServer::Failures::take(KXLoopbackAnswer* answer)
{
    if (left <= 0)
        return false;
    --left;
    answer->setError(code, severity, message);
    return true;
}

// Counted apart from failNextRequests(), so that a test can let a declaration pass and have its
// files fail.
void KXLoopbackServer::failNextUploads(int count, int code, int severity, const QString& message)
{
    myUploadFailures.set(count, code, severity, message);
}

void KXLoopbackServer::failNextFinishes(int count, int code, int severity, const QString& message)
{
    myFinishFailures.set(count, code, severity, message);
}

// The tests run from requests that need no login to those that do, and the first match answers.
// What matches none gets a fault with its name in the text.
KXLoopbackAnswer KXLoopbackServer::process(const QByteArray& body, const QString& requestKey, QJsonObject* details)
{
    QDomDocument document;
    if (!document.setContent(body)) {
        // The request's name is left empty, as there is no readable root element to take it from.
        return KXLoopbackAnswer::failure(QString{}, KXLoopbackAnswer::REQUEST_FAULT,
                                         QStringLiteral("Anfrage nicht lesbar"));
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() == QLatin1String("orderfamilycalculation_request"))
        return KXLoopbackCalculation::answer(root, myScenario);
    if (root.tagName() == QLatin1String("couponcheck_request"))
        return KXLoopbackCoupons::check(root, myScenario);
    if (root.tagName() == QLatin1String("orderdeclaration_request"))
        return declare(root, requestKey, details);
    if (root.tagName() == QLatin1String("orderfinish_request"))
        return myUploads.finish(root, baseUrl(), myPayments, details);
    if (KXLoopbackAddresses::isLocationRequest(root.tagName()))
        return KXLoopbackAddresses::locations(root, details);
    // Empty when the request belongs to no logged-in customer. The address branches are then
    // skipped, and the request is left to the accounts or ends as unknown.
    const QString email = myAccounts.loggedInEmail(root);
    // Stands before the account branch, so a logged-in customer's request that names a shipping
    // address does not reach myAccounts.answer().
    if (!email.isEmpty() && KXLoopbackAddresses::namesShippingAddress(root))
        return myAddresses.storeShippingAddress(root, email, details);
    if (!email.isEmpty() && root.tagName() == QLatin1String("deleteshippingaddress_request"))
        return myAddresses.deleteShippingAddress(root, email, details);
    if (KXLoopbackAccounts::isAccountRequest(root.tagName())) {
        KXLoopbackAnswer answer = myAccounts.answer(root, myScenario, &myPartners, details);
        // Accounts and addresses are kept apart, so a successful answer about the user is
        // completed here with the addresses stored under the same e-mail address.
        if (!email.isEmpty() && root.tagName() == QLatin1String("userinfo_request") && answer.errorCode() == 0)
            myAddresses.addShippingAddresses(&answer, email);
        return answer;
    }
    return KXLoopbackAnswer::failure(root.tagName(), KXLoopbackAnswer::REQUEST_FAULT,
                                     QStringLiteral("Unbekannte Anfrage „%1“").arg(root.tagName()));
}

// Ends in one of three ways: a finished order is reported with its record, a refused declaration
// changes no uploads, and an accepted one is entered in myUploads. answerOnce() comes here for a
// known key when repeats() found the declaration changed or its order finished.
KXLoopbackAnswer KXLoopbackServer::declare(const QDomElement& request, const QString& requestKey, QJsonObject* details)
{
    // Which part of which order family the bill was declared as.
    const QDomElement family = request.firstChildElement(QStringLiteral("family"));
    details->insert(QStringLiteral("family"), family.attribute(QStringLiteral("id")));
    // A declaration without a family counts as part 1; its family id is journalled as empty text.
    details->insert(QStringLiteral("current_part"),
                    family.isNull() ? 1 : family.attribute(QStringLiteral("current_part")).toInt());
    // The key's order, when its declaration is repeated changed.
    const QString sameOrder = myRequestKeys.declaredOrder(requestKey);
    if (!sameOrder.isEmpty() && myUploads.isFinished(sameOrder)) {
        KXLoopbackAnswer finished =
            KXLoopbackAnswer::orderFinished(request.tagName(), sameOrder, myDeclarations.familyId(sameOrder));
        // What the finished order holds, as its declaration recorded it:
        // the client compares its cart with this, not with its own file.
        QDomDocument content;
        // An order declared without a record has empty content, which does not parse, and the
        // answer then goes out without a copy.
        if (content.setContent(myUploads.declaredContent(sameOrder)))
            finished.addContentCopy(content.documentElement());
        return finished;
    }
    const KXLoopbackAnswer answer = myDeclarations.answer(request, baseUrl(), myScenario, sameOrder);
    // Returns before myUploads and the stored upload answers are touched, so a refused change
    // leaves the earlier declaration's files as they were.
    if (answer.errorCode() != 0 || answer.orderId().isEmpty())
        return answer;
    KXLoopbackUploads::Declared declared;
    // Can be asked only now, since it looks the order up by the id that the answer above brought.
    declared.familyId = myDeclarations.familyId(answer.orderId());
    declared.requestKey = requestKey;
    declared.latePayment = myScenario.latePayment;
    declared.content = recordOf(request);
    myUploads.declare(answer.orderId(), request, declared);
    if (!sameOrder.isEmpty()) {
        details->insert(QStringLiteral("declared_anew"), true);
        // Otherwise answerOnce() would repeat the old upload answers, and the files would not
        // reach the order declared anew.
        myRequestKeys.forgetUploads(sameOrder);
    }
    return answer;
}

void KXLoopbackServer::answerOrders(const Request& request, Response* response)
{
    if (request.method != "GET") {
        response->status = 405;
        return;
    }
    response->contentType = JSON_TYPE;
    response->body = QJsonDocument(myUploads.listing()).toJson(QJsonDocument::Indented);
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
    // The error text alone decides; applyControl()'s result is not looked at. Each refusal in
    // there must therefore set a text, or it would be answered as ok.
    response->status = error.isEmpty() ? 200 : 400;
    const QJsonObject answer = error.isEmpty() ? QJsonObject{{QStringLiteral("ok"), true}}
                                               : QJsonObject{{QStringLiteral("error"), error}};
    response->body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

bool KXLoopbackServer::applyControl(const QJsonObject& control, QString* error)
{
    // Checked into a local first and taken over further down, so a faulty "hostile" object ends
    // the call before anything is changed.
    KXLoopbackHostility hostility;
    if (control.contains(QStringLiteral("hostile"))
        && !hostility.apply(control.value(QStringLiteral("hostile")).toObject(), error))
        return false;
    // A faulty scenario leaves everything as it was.
    if (control.contains(QStringLiteral("scenario"))) {
        KXLoopbackScenario scenario;
        if (!scenario.parse(control.value(QStringLiteral("scenario")).toObject(), error))
            return false;
        myScenario = scenario;
    }
    // Leaves the target alone when its key is missing. {"fail": {"code": 7}} makes one request
    // fail with code 7, severity 0 and the text "Störung 7"; a count of 0 ends failures set
    // earlier.
    const auto failures = [&control](const char* key, Failures* target) {
        if (!control.contains(QLatin1String(key)))
            return;
        const QJsonObject fail = control.value(QLatin1String(key)).toObject();
        target->set(fail.value(QStringLiteral("count")).toInt(1), fail.value(QStringLiteral("code")).toInt(),
                    fail.value(QStringLiteral("severity")).toInt(), fail.value(QStringLiteral("message")).toString());
    };
    // Handled after the scenario, so that a login given beside it replaces the scenario's own.
    // Given alone, it changes the login and leaves the rest of the scenario.
    if (control.contains(QStringLiteral("http_login"))) {
        const QJsonObject login = control.value(QStringLiteral("http_login")).toObject();
        if (!KXLoopbackHttpLogin().apply(login, error))
            return false;
        myScenario.httpLogin = login;
    }
    // Nothing from here on can be refused, so these settings are taken over together.
    failures("fail", &myFailures);
    if (control.contains(QStringLiteral("delay_ms")))
        setAnswerDelay(control.value(QStringLiteral("delay_ms")).toInt());
    if (control.contains(QStringLiteral("drop")))
        dropNextReplies(control.value(QStringLiteral("drop")).toInt());
    if (control.contains(QStringLiteral("hostile")))
        myHostility = hostility;
    failures("upload_fail", &myUploadFailures);
    failures("finish_fail", &myFinishFailures);
    // Without a count a single upload of the named file is refused.
    if (control.contains(QStringLiteral("cloud_refuse"))) {
        const QJsonObject refuse = control.value(QStringLiteral("cloud_refuse")).toObject();
        myCloud.refuseUploadsOf(refuse.value(QStringLiteral("file")).toString(),
                                refuse.value(QStringLiteral("count")).toInt(1));
    }
    if (control.contains(QStringLiteral("cloud_gone_after")))
        myCloud.goneAfterUploads(control.value(QStringLiteral("cloud_gone_after")).toInt());
    if (control.contains(QStringLiteral("upload_delay_ms")))
        setUploadDelay(control.value(QStringLiteral("upload_delay_ms")).toInt());
    if (control.contains(QStringLiteral("payment"))) {
        const QString outcome = control.value(QStringLiteral("payment")).toString();
        // Any other value, also one that is no text, sets Ask, which is how a fixed outcome is
        // taken back.
        setPaymentOutcome(outcome == QLatin1String("success")   ? KXLoopbackPayments::Outcome::Success
                          : outcome == QLatin1String("failure") ? KXLoopbackPayments::Outcome::Failure
                                                                 : KXLoopbackPayments::Outcome::Ask);
    }
    return true;
}
