#include "KXLoopbackDeclaration.h"

#include "KXLoopbackElementOrder.h"
#include "KXLoopbackScenario.h"

#include <QTextStream>

namespace {
const int FIRST_ORDER_ID = 1000000;
const int FIRST_FAMILY_ID = 5000000;

// The declaration as compared for duplicates: without the session id,
// which changes with every login, and without the duplicate check flag.
QString comparableText(const QDomElement& request)
{
    QDomElement copy = request.cloneNode(true).toElement();
    copy.removeAttribute(QStringLiteral("check_for_duplicates"));
    QDomElement session = copy.firstChildElement(QStringLiteral("session"));
    if (!session.isNull())
        session.removeAttribute(QStringLiteral("id"));
    QString text;
    QTextStream stream(&text);
    copy.save(stream, -1);
    return text;
}
}

QString KXLoopbackDeclaration::familyFault(const QDomElement& family, QString* familyId) const
{
    bool currentIsNumber = false;
    bool totalIsNumber = false;
    const int current = family.attribute(QStringLiteral("current_part")).toInt(&currentIsNumber);
    const int total = family.attribute(QStringLiteral("total_parts")).toInt(&totalIsNumber);
    if (!currentIsNumber || !totalIsNumber || current < 1 || current > total)
        return QStringLiteral("Teil %1 von %2 der Bestellfamilie ist ungültig")
            .arg(family.attribute(QStringLiteral("current_part")), family.attribute(QStringLiteral("total_parts")));
    if (current == 1)
        return QString();
    *familyId = family.attribute(QStringLiteral("id"));
    if (familyId->isEmpty())
        return QStringLiteral("Teil %1 der Bestellfamilie ohne „id“").arg(current);
    if (!myFamilyParts.contains(*familyId))
        return QStringLiteral("Unbekannte Bestellfamilie %1").arg(*familyId);
    if (myFamilyParts.value(*familyId) != total)
        return QStringLiteral("Bestellfamilie %1 hat %2 Teile, nicht %3")
            .arg(*familyId)
            .arg(myFamilyParts.value(*familyId))
            .arg(total);
    return QString();
}

KXLoopbackAnswer KXLoopbackDeclaration::answer(const QDomElement& request, const QUrl& baseUrl,
                                               const KXLoopbackScenario& scenario)
{
    KXLoopbackAnswer answer(request.tagName());
    const QString orderFault = KXLoopbackElementOrder::declarationFault(request);
    if (!orderFault.isEmpty()) {
        answer.setError(KXLoopbackAnswer::REQUEST_FAULT, 1, orderFault);
        return answer;
    }
    const QDomElement family = request.firstChildElement(QStringLiteral("family"));
    QString familyId;
    if (!family.isNull()) {
        const QString fault = familyFault(family, &familyId);
        if (!fault.isEmpty()) {
            answer.setError(KXLoopbackAnswer::REQUEST_FAULT, 1, fault);
            return answer;
        }
    }
    const QString text = comparableText(request);
    if (request.attribute(QStringLiteral("check_for_duplicates")) == QLatin1String("1") &&
        myAcceptedDeclarations.contains(text)) {
        answer.setError(KXLoopbackAnswer::DUPLICATE_ORDER, 0, QStringLiteral("Diese Bestellung wurde bereits übermittelt."));
        return answer;
    }
    myAcceptedDeclarations.insert(text);
    if (familyId.isEmpty()) {
        familyId = QString::number(FIRST_FAMILY_ID + ++myFamilyCount);
        myFamilyParts.insert(familyId, family.isNull() ? 1 : family.attribute(QStringLiteral("total_parts")).toInt());
    }
    const QString orderId = QString::number(FIRST_ORDER_ID + ++myOrderCount);
    answer.setOrderId(orderId);
    const QString base = baseUrl.toString();
    const bool formBased = request.attribute(QStringLiteral("form_based_payment")) == QLatin1String("1");
    answer.addContentElement(QStringLiteral("form_based_payment_url"),
                             formBased ? base + QStringLiteral("pay?order=") + orderId : QString());
    answer.addContentElement(QStringLiteral("url_success"), base + QStringLiteral("pay/success"));
    answer.addContentElement(QStringLiteral("url_failure"), base + QStringLiteral("pay/failure"));
    answer.addContentElement(QStringLiteral("late_payment"), scenario.latePayment ? QStringLiteral("1") : QStringLiteral("0"));
    answer.addContentElement(QStringLiteral("family_id"), familyId);
    answer.addContentElement(QStringLiteral("order_id"), orderId);
    return answer;
}
