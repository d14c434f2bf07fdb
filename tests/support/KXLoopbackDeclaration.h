#pragma once

#include "KXLoopbackAnswer.h"

#include <QJsonObject>
#include <QMap>
#include <QUrl>

class KXLoopbackScenario;

// Accepts "orderdeclaration_request"s as the order server does: checks the
// element order and the family rules (error 95), refuses a repeated
// declaration when asked to check for duplicates (error 10), and gives
// every accepted declaration a new order id and the first part of a family
// (or a single bill) a new family id; ids never repeat, also over the
// server's restarts. An order can be declared anew under its id (the
// request key's order): its content is replaced. The payment URLs point at
// the loopback server's own pages.
class KXLoopbackDeclaration
{
public:
    // Declares the order sameOrderId anew when given, else a new order.
    KXLoopbackAnswer answer(const QDomElement& request, const QUrl& baseUrl, const KXLoopbackScenario& scenario,
                            const QString& sameOrderId = QString());
    // Orders declared so far (a declaration anew counts once).
    int orderCount() const { return myOrderCount; }
    QString familyId(const QString& orderId) const { return myOrders.value(orderId).familyId; }
    // Whether the request declares what the order holds.
    bool declares(const QString& orderId, const QDomElement& request) const;
    // The declaration as compared and kept: every element with its
    // attributes sorted by name and its trimmed text, without the session
    // (which changes with every login), the duplicate check flag, comments
    // and whitespace between the elements.
    static QString canonicalText(const QDomElement& request);

    QJsonObject state() const;
    void restore(const QJsonObject& state);

private:
    struct Declared
    {
        QString canonical;
        QString familyId;
        // The family's id was given to this order, its first part.
        bool startedFamily = false;
    };

    // Empty when the family rules hold; *familyId is the family of the
    // part, empty for a first part.
    QString familyFault(const QDomElement& family, QString* familyId) const;
    bool isDuplicate(const QString& canonical, const QString& exceptOrderId) const;

    // By order id.
    QMap<QString, Declared> myOrders;
    // Family id -> its number of parts.
    QMap<QString, int> myFamilyParts;
    int myOrderCount = 0;
    int myFamilyCount = 0;
};
