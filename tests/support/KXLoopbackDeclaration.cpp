/*
 * Answers order declarations with an order id and a family id, and keeps each accepted one as
 * canonical text. The checks that can refuse a request (element order, family, duplicates) come
 * before the first change to the maps and counters, so a refused request leaves the state as it
 * was. The canonical text serves both the duplicate check and the comparison with an order already
 * held. Saving and restoring carry the orders, the families and the last ids, from which the
 * numbering goes on.
 */
#include "KXLoopbackDeclaration.h"

#include "KXLoopbackElementOrder.h"
#include "KXLoopbackScenario.h"

#include <QJsonArray>

#include <algorithm>

namespace {
// The counters hold the distance from these bases and are raised before use, so the first new
// order is 1000001 and the first family 5000001.
const int FIRST_ORDER_ID = 1000000;
const int FIRST_FAMILY_ID = 5000000;

// Appends the element and, by recursion, its children. An element a with y="2" and x="1" around "
// t " is written with x before y and the text "t"; an element without content is written in the
// short form however it was sent.
void writeCanonical(const QDomElement& element, QString* text)
{
    // The attribute map promises no order, so the pairs are sorted; otherwise equal elements could
    // give different texts.
    QList<QPair<QString, QString>> attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int index = 0; index < map.count(); ++index) {
        const QDomAttr attribute = map.item(index).toAttr();
        attributes << qMakePair(attribute.name(), attribute.value());
    }
    std::sort(attributes.begin(), attributes.end());
    *text += QLatin1Char('<') + element.tagName();
    // Escaping keeps a quote within a value from reading like the start of another attribute.
    for (const auto& attribute : attributes)
        *text += QStringLiteral(" %1=\"%2\"").arg(attribute.first, attribute.second.toHtmlEscaped());
    // Children keep their order, so the same positions in another order make a different
    // declaration.
    QString inner;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            writeCanonical(child.toElement(), &inner);
        else if (child.isText())
            inner += child.toCharacterData().data().trimmed().toHtmlEscaped();
    }
    *text += inner.isEmpty() ? QStringLiteral("/>") : QLatin1Char('>') + inner + QStringLiteral("</%1>").arg(element.tagName());
}
}

QString KXLoopbackDeclaration::canonicalText(const QDomElement& request)
{
    // A QDomElement shares its nodes with its copies, hence the deep clone. Without it the
    // removals below would change the caller's request, and answer() would no longer find the
    // duplicate check flag it reads after this call.
    QDomElement copy = request.cloneNode(true).toElement();
    copy.removeAttribute(QStringLiteral("check_for_duplicates"));
    // Searches from the first child again after each removal, as a removed node no longer leads to
    // its siblings. Only direct children of the request are dropped, here and below.
    for (QDomElement session = copy.firstChildElement(QStringLiteral("session")); !session.isNull();
         session = copy.firstChildElement(QStringLiteral("session")))
        copy.removeChild(session);
    // The client's record of what its positions hold is no part of the
    // order: two declarations of one cart are alike whatever it says.
    for (QDomElement record = copy.firstChildElement(QStringLiteral("declared_content")); !record.isNull();
         record = copy.firstChildElement(QStringLiteral("declared_content")))
        copy.removeChild(record);
    QString text;
    writeCanonical(copy, &text);
    return text;
}

// An unknown order id gives false. The request goes through the same canonical form as the kept
// text, so a new session or another attribute order makes no difference.
bool KXLoopbackDeclaration::declares(const QString& orderId, const QDomElement& request) const
{
    return myOrders.contains(orderId) && myOrders.value(orderId).canonical == canonicalText(request);
}

// Leaves out exceptOrderId, so that an order declared anew with unchanged content is not refused
// as a duplicate of itself. An empty id leaves out no order that answer() has numbered.
bool KXLoopbackDeclaration::isDuplicate(const QString& canonical, const QString& exceptOrderId) const
{
    for (auto order = myOrders.cbegin(); order != myOrders.cend(); ++order) {
        if (order.key() != exceptOrderId && order->canonical == canonical)
            return true;
    }
    return false;
}

// Writes *familyId only for a later part. Part 2 of 3, for example, needs the id of a known family
// that was begun with 3 parts.
QString KXLoopbackDeclaration::familyFault(const QDomElement& family, QString* familyId) const
{
    bool currentIsNumber = false;
    bool totalIsNumber = false;
    const int current = family.attribute(QStringLiteral("current_part")).toInt(&currentIsNumber);
    const int total = family.attribute(QStringLiteral("total_parts")).toInt(&totalIsNumber);
    // A missing or non-numeric attribute fails by its flag. The two comparisons together also rule
    // out a total below 1.
    if (!currentIsNumber || !totalIsNumber || current < 1 || current > total)
        return QStringLiteral("Teil %1 von %2 der Bestellfamilie ist ungültig")
            .arg(family.attribute(QStringLiteral("current_part")), family.attribute(QStringLiteral("total_parts")));
    // The id stays empty for a first part, which tells answer() to settle the family itself; an
    // "id" attribute sent with it is not looked at.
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

// An empty sameOrderId means a new order. Another id is taken as it stands and not looked up
// first, so the caller answers for it.
KXLoopbackAnswer KXLoopbackDeclaration::answer(const QDomElement& request, const QUrl& baseUrl,
                                               const KXLoopbackScenario& scenario, const QString& sameOrderId)
{
    KXLoopbackAnswer answer(request.tagName());
    const QString orderFault = KXLoopbackElementOrder::declarationFault(request);
    if (!orderFault.isEmpty()) {
        answer.setError(KXLoopbackAnswer::REQUEST_FAULT, 1, orderFault);
        return answer;
    }
    // A request without a family element is a single bill. It leaves familyId empty like a first
    // part and becomes a family of one part.
    const QDomElement family = request.firstChildElement(QStringLiteral("family"));
    QString familyId;
    if (!family.isNull()) {
        const QString fault = familyFault(family, &familyId);
        if (!fault.isEmpty()) {
            answer.setError(KXLoopbackAnswer::REQUEST_FAULT, 1, fault);
            return answer;
        }
    }
    Declared declared;
    declared.canonical = canonicalText(request);
    // The comparison runs only when the flag is exactly "1"; otherwise an equal declaration is
    // accepted as a further order.
    if (request.attribute(QStringLiteral("check_for_duplicates")) == QLatin1String("1") &&
        isDuplicate(declared.canonical, sameOrderId)) {
        answer.setError(KXLoopbackAnswer::DUPLICATE_ORDER, 0, QStringLiteral("Diese Bestellung wurde bereits übermittelt."));
        return answer;
    }
    // Must be read before the insert below replaces the entry. A new order gets a default here,
    // whose startedFamily is false.
    const Declared before = myOrders.value(sameOrderId);
    // Reached by first parts and single bills. If order 1000001 started family 5000001, declaring
    // it anew keeps 5000001, so later parts still find it; an order that was a later part before
    // gets a new family.
    if (familyId.isEmpty()) {
        // An order declared anew keeps the family it started.
        familyId = before.startedFamily ? before.familyId : QString::number(FIRST_FAMILY_ID + ++myFamilyCount);
        declared.startedFamily = true;
        // The number can be read without a check, as familyFault() has already refused a total
        // that is none. For a kept family the new total replaces the old one.
        myFamilyParts.insert(familyId, family.isNull() ? 1 : family.attribute(QStringLiteral("total_parts")).toInt());
    }
    declared.familyId = familyId;
    // The counter moves only for a new order, which is why orderCount() counts a repeated
    // declaration once.
    const QString orderId = sameOrderId.isEmpty() ? QString::number(FIRST_ORDER_ID + ++myOrderCount) : sameOrderId;
    myOrders.insert(orderId, declared);
    answer.setOrderId(orderId);
    // The paths are appended as plain text, so baseUrl has to end with a slash.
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

// The last ids are saved as full ids, not as counts: after three new orders last_order_id is
// 1000003. restore() subtracts the bases again.
QJsonObject KXLoopbackDeclaration::state() const
{
    QJsonObject orders;
    for (auto order = myOrders.cbegin(); order != myOrders.cend(); ++order)
        orders.insert(order.key(), QJsonObject{{QStringLiteral("declaration"), order->canonical},
                                               {QStringLiteral("family_id"), order->familyId},
                                               {QStringLiteral("started_family"), order->startedFamily}});
    QJsonObject families;
    for (auto family = myFamilyParts.cbegin(); family != myFamilyParts.cend(); ++family)
        families.insert(family.key(), family.value());
    return {{QStringLiteral("last_order_id"), FIRST_ORDER_ID + myOrderCount},
            {QStringLiteral("last_family_id"), FIRST_FAMILY_ID + myFamilyCount},
            {QStringLiteral("orders"), orders},
            {QStringLiteral("families"), families}};
}

// Replaces the whole state. A missing last id falls back to its base and so to a count of 0, and
// qMax keeps an id below the base from making the count negative.
void KXLoopbackDeclaration::restore(const QJsonObject& state)
{
    myOrders.clear();
    myFamilyParts.clear();
    myOrderCount = qMax(0, state.value(QStringLiteral("last_order_id")).toInt(FIRST_ORDER_ID) - FIRST_ORDER_ID);
    myFamilyCount = qMax(0, state.value(QStringLiteral("last_family_id")).toInt(FIRST_FAMILY_ID) - FIRST_FAMILY_ID);
    const QJsonObject orders = state.value(QStringLiteral("orders")).toObject();
    for (auto order = orders.begin(); order != orders.end(); ++order) {
        const QJsonObject object = order.value().toObject();
        Declared declared;
        declared.canonical = object.value(QStringLiteral("declaration")).toString();
        declared.familyId = object.value(QStringLiteral("family_id")).toString();
        declared.startedFamily = object.value(QStringLiteral("started_family")).toBool();
        myOrders.insert(order.key(), declared);
        // Never an id again that an order holds.
        myOrderCount = qMax(myOrderCount, order.key().toInt() - FIRST_ORDER_ID);
    }
    const QJsonObject families = state.value(QStringLiteral("families")).toObject();
    for (auto family = families.begin(); family != families.end(); ++family) {
        myFamilyParts.insert(family.key(), family.value().toInt());
        // Lifts the count above the families held, as for the orders: with family 5000004 in the
        // state the next one is 5000005, even if last_family_id is missing. A key that is no
        // number reads as 0 and changes nothing.
        myFamilyCount = qMax(myFamilyCount, family.key().toInt() - FIRST_FAMILY_ID);
    }
}
