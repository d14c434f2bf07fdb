/*
 * Serves the payment pages and remembers which orders were paid. /pay redirects to a closing page,
 * and the redirect to success carries the order's authorisation; only when /pay/success is called
 * with that value does the order enter myPaidOrders. authorisation() creates the value while
 * authorises() only compares, so an order has to pass through /pay first. state() and restore()
 * carry authorisations and paid orders as JSON, but not the automatic outcome.
 */
#include "KXLoopbackPayments.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace {
QUrlQuery queryOf(const QByteArray& path)
{
    // "/pay?order=7" gives the query "order=7"; a path without a question mark gives an empty one.
    const int mark = path.indexOf('?');
    return QUrlQuery(mark < 0 ? QString() : QString::fromUtf8(path.mid(mark + 1)));
}
}

bool KXLoopbackPayments::isPaymentPage(const QByteArray& path)
{
    return path == "/pay" || path == "/pay/success" || path == "/pay/failure" || path == "/deposit";
}

QString KXLoopbackPayments::authorisation(const QString& orderId)
{
    // Made once per order and then reused, so calling /pay again does not invalidate a success
    // address handed out before.
    if (!myAuthorisations.contains(orderId))
        myAuthorisations.insert(orderId, QString::number(QRandomGenerator::global()->generate64(), 16));
    return myAuthorisations.value(orderId);
}

bool KXLoopbackPayments::authorises(const QString& orderId, const QString& reachedUrl) const
{
    // An order without an authorisation gives an empty text here. The empty test is needed because
    // an address without "auth" gives an empty text as well, and the two would be equal.
    const QString expected = myAuthorisations.value(orderId);
    return !expected.isEmpty() && QUrlQuery(QUrl(reachedUrl)).queryItemValue(QStringLiteral("auth")) == expected;
}

void KXLoopbackPayments::answerPage(const KXTestHttpServer::Request& request, const QUrl& baseUrl,
                                    KXTestHttpServer::Response* response, QJsonObject* details)
{
    response->contentType = "text/html; charset=utf-8";
    const QByteArray path = request.pathWithoutQuery();
    const QUrlQuery query = queryOf(request.path);
    const QString orderId = query.queryItemValue(QStringLiteral("order"));
    if (!orderId.isEmpty())
        details->insert(QStringLiteral("order_id"), orderId);
    const QString base = baseUrl.toString();
    if (path == "/pay/success") {
        // request.path has neither scheme nor host; the prefix makes it a full address.
        // authorises() looks only at the "auth" value, so the host name does not matter.
        const bool paid = !orderId.isEmpty() && authorises(orderId, QStringLiteral("http://loopback") + QString::fromUtf8(request.path));
        if (paid)
            myPaidOrders.insert(orderId);
        // Recorded when false too: the page is the same in both cases, and only the details tell
        // them apart.
        details->insert(QStringLiteral("paid"), paid);
        response->body = KXTestHttpServer::htmlPage(QStringLiteral("Zahlung erfolgreich"),
                                                    QStringLiteral("<p>Vielen Dank.</p>"));
        return;
    }
    if (path == "/pay/failure") {
        response->body = KXTestHttpServer::htmlPage(QStringLiteral("Zahlung abgebrochen"),
                                                    QStringLiteral("<p>Die Zahlung wurde nicht ausgeführt.</p>"));
        return;
    }
    if (path == "/deposit") {
        // The order number comes from the address and goes into HTML, hence the escaping.
        response->body = KXTestHttpServer::htmlPage(
            QStringLiteral("Überweisungsformular"),
            QStringLiteral("<p>Bitte überweisen Sie den Betrag der Bestellung %1.</p>").arg(orderId.toHtmlEscaped()));
        return;
    }
    QString outcome = query.queryItemValue(QStringLiteral("outcome"));
    // An outcome in the address wins over the automatic one. With Outcome::Success set,
    // "/pay?order=7" is treated as "success"; with Ask it stays empty and the form is shown.
    if (outcome.isEmpty() && myOutcome != Outcome::Ask)
        outcome = myOutcome == Outcome::Success ? QStringLiteral("success") : QStringLiteral("failure");
    // The number goes back into addresses, where a space, for instance, has to be written as %20.
    const QString order = QString::fromUtf8(QUrl::toPercentEncoding(orderId));
    if (outcome == QLatin1String("success")) {
        details->insert(QStringLiteral("outcome"), outcome);
        response->status = 302;
        // The path is joined as plain text, so the base address must end with a slash. Both values
        // go into a single arg() call: in a chain of two, a "%20" inside the order would be taken
        // for a place marker.
        response->location = (base + QStringLiteral("pay/success?order=%1&auth=%2").arg(order, authorisation(orderId))).toUtf8();
        return;
    }
    if (outcome == QLatin1String("failure")) {
        details->insert(QStringLiteral("outcome"), outcome);
        response->status = 302;
        response->location = (base + QStringLiteral("pay/failure?order=%1").arg(order)).toUtf8();
        return;
    }
    // Shown when no outcome is settled, and for an outcome other than the two above. Both links
    // lead back to /pay with an outcome, which then redirects.
    response->body = KXTestHttpServer::htmlPage(
        QStringLiteral("Bezahlung"),
        QStringLiteral("<p><a id=\"pay\" href=\"/pay?order=%1&amp;outcome=success\">Jetzt bezahlen</a></p>"
                       "<p><a id=\"cancel\" href=\"/pay?order=%1&amp;outcome=failure\">Abbrechen</a></p>")
            .arg(order));
}

QJsonObject KXLoopbackPayments::state() const
{
    QJsonObject authorisations;
    for (auto entry = myAuthorisations.cbegin(); entry != myAuthorisations.cend(); ++entry)
        authorisations.insert(entry.key(), entry.value());
    // A set has no fixed order; sorting makes equal states give equal JSON.
    QStringList paid = myPaidOrders.values();
    paid.sort();
    return {{QStringLiteral("authorisations"), authorisations}, {QStringLiteral("paid_orders"), QJsonArray::fromStringList(paid)}};
}

void KXLoopbackPayments::restore(const QJsonObject& state)
{
    // The state replaces what was there instead of adding to it; a missing key leaves its
    // container empty.
    myAuthorisations.clear();
    myPaidOrders.clear();
    const QJsonObject authorisations = state.value(QStringLiteral("authorisations")).toObject();
    for (auto entry = authorisations.begin(); entry != authorisations.end(); ++entry)
        myAuthorisations.insert(entry.key(), entry.value().toString());
    for (const QJsonValue& order : state.value(QStringLiteral("paid_orders")).toArray())
        myPaidOrders.insert(order.toString());
}
