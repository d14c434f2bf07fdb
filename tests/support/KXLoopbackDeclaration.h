#pragma once

#include "KXLoopbackAnswer.h"

#include <QHash>
#include <QSet>
#include <QUrl>

class KXLoopbackScenario;

// Accepts "orderdeclaration_request"s as the order server does: checks the
// element order and the family rules (error 95), refuses a repeated
// declaration when asked to check for duplicates (error 10), and gives
// every accepted declaration a new order id and the first part of a family
// (or a single bill) a new family id. The payment URLs point at the
// loopback server's own pages.
class KXLoopbackDeclaration
{
public:
    KXLoopbackAnswer answer(const QDomElement& request, const QUrl& baseUrl, const KXLoopbackScenario& scenario);
    int orderCount() const { return myOrderCount; }

private:
    // Empty when the family rules hold; *familyId is the family of the
    // part, empty for a first part.
    QString familyFault(const QDomElement& family, QString* familyId) const;

    QSet<QString> myAcceptedDeclarations;
    QHash<QString, int> myFamilyParts;
    int myOrderCount = 0;
    int myFamilyCount = 0;
};
