/*
 * Translates between the customer record singleton and XML customer_field elements. Both
 * directions work on kinds 1 to HIGHEST_KIND and share the password test: append() reads the
 * record and writes elements below root, while take() reads the elements of an answer and writes
 * them into the record. After the fields, take() also sets the customer's flags and photo packs
 * from the same content, whether or not it found a field.
 */
#include "KXXTCICustomerFields.h"

#include "KXCustomer.h"

namespace {
// Covers kinds 2, 3 and 4. take() refuses all three; append() makes an exception for kind 3 alone.
bool isPasswordKind(int kind)
{
    return kind >= 2 && kind <= 4;
}

const int NEW_PASSWORD = 3;
const int REPEATED_EMAIL = 61;
}

void KXXTCICustomerFields::append(QDomElement& root, Passwords passwords, const QString& addressId)
{
    QDomDocument document = root.ownerDocument();
    const KXCustomer* customer = KXCustomer::instance();
    for (int kind = 1; kind <= HIGHEST_KIND; ++kind) {
        const KXCustomerFieldType type(kind);
        // With WithPassword, kind 3 passes the check below while 2 and 4 are still skipped; with
        // WithoutPassword all three are.
        const bool sentPassword = passwords == WithPassword && kind == NEW_PASSWORD;
        if (kind == REPEATED_EMAIL || (isPasswordKind(kind) && !sentPassword))
            continue;
        const bool account = type.isAccountField();
        // An empty address id limits the request to account fields, since an address field could
        // not name its address.
        if (!account && addressId.isEmpty())
            continue;
        const QString value = customer->get(type, account ? QString() : addressId);
        if (value.isEmpty())
            continue;
        QDomElement field = document.createElement(QStringLiteral("customer_field"));
        field.setAttribute(QStringLiteral("type"), kind);
        if (!account)
            field.setAttribute(QStringLiteral("address_id"), addressId);
        field.appendChild(document.createTextNode(value));
        root.appendChild(field);
    }
}

int KXXTCICustomerFields::take(const QDomElement& content)
{
    KXCustomer* customer = KXCustomer::instance();
    int taken = 0;
    for (QDomElement field = content.firstChildElement(QStringLiteral("customer_field")); !field.isNull();
         field = field.nextSiblingElement(QStringLiteral("customer_field"))) {
        // A missing or non-numeric type leaves ok false. Such elements, and kinds like 0 or 62,
        // are skipped and not counted.
        bool ok = false;
        const int kind = field.attribute(QStringLiteral("type")).toInt(&ok);
        // The server never hands out a password.
        if (!ok || kind < 1 || kind > HIGHEST_KIND || isPasswordKind(kind))
            continue;
        // A stored shipping address names its id; the rest is the billing address.
        customer->set(KXCustomerFieldType(kind), field.text(), field.attribute(QStringLiteral("address_id")));
        ++taken;
    }
    // Only the exact text "1" counts as set. A missing element has empty text, so an answer that
    // leaves a flag out sets it to false.
    const auto flag = [&content](const QString& name) {
        return content.firstChildElement(name).text() == QLatin1String("1");
    };
    customer->setEmailBounced(flag(QStringLiteral("email_bounced")));
    // The shop's rating decides which payments and addresses are offered.
    customer->setRiskyUser(flag(QStringLiteral("risky_user")));
    customer->setDefaultingUser(flag(QStringLiteral("defaulting_user")));
    customer->setShippingAddressMandatory(flag(QStringLiteral("shipping_address_mandatory")));
    // The list is built anew from each answer: without any fotopack element the customer gets an
    // empty list and the bought mark becomes false.
    KXFotopacks packs;
    for (QDomElement pack = content.firstChildElement(QStringLiteral("fotopack")); !pack.isNull();
         pack = pack.nextSiblingElement(QStringLiteral("fotopack")))
        packs << KXFotopack(pack.attribute(QStringLiteral("article_id")).toInt(),
                            pack.attribute(QStringLiteral("residual_amount")).toInt(),
                            QDateTime::fromString(pack.attribute(QStringLiteral("valid_until")), Qt::ISODate));
    customer->setFotopacks(packs);
    customer->setHasBoughtFotopack(!packs.isEmpty());
    return taken;
}
