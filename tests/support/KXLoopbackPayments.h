#pragma once

#include "KXTestHttpServer.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

// The web-form payment of the loopback order server:
//   GET /pay?order=N                 the form, with links to pay or cancel;
//                                    with an automatic outcome set, at once
//                                    the redirect below
//   GET /pay?order=N&outcome=success redirect to /pay/success?order=N&auth=T
//   GET /pay?order=N&outcome=failure redirect to /pay/failure?order=N
//   GET /pay/success, /pay/failure   the closing pages; a success with the
//                                    order's authorisation T marks it paid
//   GET /deposit?order=N             the deposit form of a bank transfer
// T is a random authorisation per order; it never reaches the journal.
class KXLoopbackPayments
{
public:
    enum class Outcome { Ask, Success, Failure };

    void setAutomaticOutcome(Outcome outcome) { myOutcome = outcome; }
    static bool isPaymentPage(const QByteArray& path);
    void answerPage(const KXTestHttpServer::Request& request, const QUrl& baseUrl, KXTestHttpServer::Response* response,
                    QJsonObject* details);

    bool isPaid(const QString& orderId) const { return myPaidOrders.contains(orderId); }
    // The address carries the order's authorisation.
    bool authorises(const QString& orderId, const QString& reachedUrl) const;

    // The authorisations given and the orders paid.
    QJsonObject state() const;
    void restore(const QJsonObject& state);

private:
    QString authorisation(const QString& orderId);

    Outcome myOutcome = Outcome::Ask;
    QHash<QString, QString> myAuthorisations;
    QSet<QString> myPaidOrders;
};
