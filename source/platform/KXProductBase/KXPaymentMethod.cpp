#include "KXPaymentMethod.h"

#include "KXArticle.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {
struct PaymentMethodDefinition
{
    bool formBased = false;
    int feeArticleId = 0;
};

QMutex ourPaymentMethodsMutex;

QHash<int, PaymentMethodDefinition>& paymentMethodTable()
{
    static QHash<int, PaymentMethodDefinition> table{{1, {false, 0}}, {2, {false, 0}}, {3, {true, 0}}, {4, {true, 0}}};
    return table;
}

PaymentMethodDefinition paymentMethodDefinition(int type)
{
    QMutexLocker locker(&ourPaymentMethodsMutex);
    return paymentMethodTable().value(type);
}

QDomElement appendPaymentChild(QDomElement& parent, const QString& name, int type)
{
    QDomElement element = parent.ownerDocument().createElement(name);
    element.setAttribute(QStringLiteral("type"), type);
    parent.appendChild(element);
    return element;
}
}

bool KXPaymentMethod::isFormBasedPayment() const
{
    return paymentMethodDefinition(myPaymentType).formBased;
}

KXArticle KXPaymentMethod::paymentFeeProduct() const
{
    const int id = paymentMethodDefinition(myPaymentType).feeArticleId;
    return id ? KXArticle::createFromArticleId(id) : KXArticle::null();
}

QDomElement KXPaymentMethod::buildOrderHeaderPayment(QDomElement& element) const
{
    return appendPaymentChild(element, QStringLiteral("payment"), myPaymentType);
}

void KXPaymentMethod::buildExtendedPaymentInfo(QDomElement& root) const
{
    appendPaymentChild(root, QStringLiteral("extended_payment_info"), myPaymentType);
}

void KXPaymentMethod::defineMethod(int paymentType, bool formBased, int feeArticleId)
{
    QMutexLocker locker(&ourPaymentMethodsMutex);
    paymentMethodTable().insert(paymentType, {formBased, feeArticleId});
}
