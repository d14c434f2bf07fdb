/*
 * Replaces the server's regular answers with hostile ones for a set number of matching requests.
 * apply() turns a setting's names into a kind, a target and a countdown; take() is then asked per
 * request, maps the request's name to a target and builds the answer if that target is the one set
 * and the countdown has not run out. takeAtHead() puts the same question earlier, for an upload
 * that is to be reset. They share myKind, myTarget and myLeft, so one setting is in force at a
 * time and a new one replaces it.
 */
#include "KXLoopbackHostility.h"

#include <QHash>

namespace {
const QByteArray XTCI_ANSWER_TYPE = "text/xml; charset=utf-8";

const QHash<QString, KXLoopbackHostility::Target>& targets()
{
    using Target = KXLoopbackHostility::Target;
    static const QHash<QString, Target> names{{QStringLiteral("calculation"), Target::Calculation},
                                              {QStringLiteral("declaration"), Target::Declaration},
                                              {QStringLiteral("upload"), Target::Upload},
                                              {QStringLiteral("finish"), Target::Finish}};
    return names;
}

// An answer that a client would take, were it not for how it comes.
QByteArray goodAnswer(const QString& request)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xtci_response request=\"" + request.toUtf8()
           + "\"><content/></xtci_response>\n";
}

// Ten levels of ten references each: 10^10 copies of "ha".
QByteArray entityBomb(const QString& request)
{
    // Each level names the one below ten times: e1 stands for 20 bytes, e2 for 200 and so on,
    // while each declaration itself is only about 55 bytes long.
    QByteArray declarations = "<!ENTITY e0 \"ha\">";
    for (int level = 1; level <= 10; ++level) {
        QByteArray references;
        for (int i = 0; i < 10; ++i)
            references += "&e" + QByteArray::number(level - 1) + ';';
        declarations += "<!ENTITY e" + QByteArray::number(level) + " \"" + references + "\">";
    }
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE xtci_response [" + declarations + "]>\n<xtci_response request=\""
           + request.toUtf8() + "\"><content><order_id>&e10;</order_id></content></xtci_response>\n";
}
}

bool KXLoopbackHostility::apply(const QJsonObject& hostile, QString* error)
{
    // A missing or non-text value reads as an empty string, which neither table holds, so it is
    // refused like an unknown name.
    const QString kind = hostile.value(QStringLiteral("kind")).toString();
    const QString target = hostile.value(QStringLiteral("on")).toString();
    if (!kinds().contains(kind) || !targets().contains(target)) {
        *error = QStringLiteral("hostile: unknown kind \"%1\" or target \"%2\"").arg(kind, target);
        return false;
    }
    // Members change only after both names have been checked, so a refused setting leaves the
    // earlier one running.
    myKind = kinds().value(kind);
    myTarget = targets().value(target);
    // Zero or less disarms, since take() and takeAtHead() both stop at myLeft <= 0. Even then the
    // setting must carry a known kind and target.
    myLeft = hostile.value(QStringLiteral("count")).toInt(1);
    return true;
}

const QHash<QString, KXLoopbackHostility::Kind>& KXLoopbackHostility::kinds()
{
    // kindName() searches this table backwards, by value, so a new Kind needs one entry here both
    // to be set and to be named.
    static const QHash<QString, Kind> names{
        {QStringLiteral("malformed"), Kind::Malformed}, {QStringLiteral("entities"), Kind::Entities},
        {QStringLiteral("huge"), Kind::Huge},           {QStringLiteral("trickle"), Kind::Trickle},
        {QStringLiteral("silence"), Kind::Silence},     {QStringLiteral("reset"), Kind::Reset},
        {QStringLiteral("http500"), Kind::Http500},     {QStringLiteral("redirect"), Kind::Redirect},
        {QStringLiteral("content_type"), Kind::ContentType}};
    return names;
}

bool KXLoopbackHostility::targetOf(const QString& request, Target* target)
{
    static const QHash<QString, Target> byRequest{{QStringLiteral("orderfamilycalculation_request"), Target::Calculation},
                                                  {QStringLiteral("orderdeclaration_request"), Target::Declaration},
                                                  {QStringLiteral("upload"), Target::Upload},
                                                  {QStringLiteral("orderfinish_request"), Target::Finish}};
    // *target is written only on success; take() reads it after a true result, which the order of
    // its conditions ensures.
    if (!byRequest.contains(request))
        return false;
    *target = byRequest.value(request);
    return true;
}

bool KXLoopbackHostility::takeAtHead(KXTestHttpServer::Response* response)
{
    // take() would use up the count for whatever kind is due on uploads, so the kind is tested
    // here first. Other kinds stay armed until the upload is passed to take() itself.
    if (myLeft <= 0 || myKind != Kind::Reset || myTarget != Target::Upload)
        return false;
    // The address may be empty because only a redirect reads it.
    return take(QStringLiteral("upload"), QUrl(), response);
}

bool KXLoopbackHostility::take(const QString& request, const QUrl& address, KXTestHttpServer::Response* response)
{
    Target target;
    // A request for another target leaves both the countdown and *response untouched.
    if (myLeft <= 0 || !targetOf(request, &target) || target != myTarget)
        return false;
    --myLeft;
    using Mode = KXTestHttpServer::Response::Mode;
    *response = KXTestHttpServer::Response();
    // Every kind starts from a fresh, good answer and spoils one thing about it. Http500, for
    // example, still carries well-formed XML, so only the status tells the client to refuse it.
    response->contentType = XTCI_ANSWER_TYPE;
    response->body = goodAnswer(request);
    switch (myKind) {
    case Kind::Malformed:
        // Cuts just before the closing tag, so the body ends after "<content/>" with the root
        // still open. goodAnswer() has to keep writing that exact tag for the search to find it.
        response->body = response->body.left(response->body.indexOf("</xtci_response>"));
        break;
    case Kind::Entities:
        response->body = entityBomb(request);
        break;
    case Kind::Huge:
        response->mode = Mode::Huge;
        break;
    case Kind::Trickle:
        response->mode = Mode::Trickle;
        break;
    case Kind::Silence:
        response->mode = Mode::Silence;
        break;
    case Kind::Reset:
        response->mode = Mode::Reset;
        break;
    case Kind::Http500:
        response->status = 500;
        break;
    case Kind::Redirect:
        response->status = 302;
        // The body is emptied as well, so that a client which does not follow the redirect finds
        // no good answer in it.
        response->location = address.toEncoded();
        response->body.clear();
        break;
    case Kind::ContentType:
        response->contentType = "text/html; charset=utf-8";
        break;
    }
    return true;
}
