#include "KXPaymentMethod.h"

#include "KXArticle.h"
#include "KXDirectoryConfig.h"

#include <QCoreApplication>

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

QString KXPaymentMethod::name() const
{
    switch (myPaymentType) {
    case 0: return QCoreApplication::translate("KXPaymentMethod", "Zahlung in der Filiale");
    case 1: return QCoreApplication::translate("KXPaymentMethod", "Rechnung");
    case 2: return QCoreApplication::translate("KXPaymentMethod", "Lastschrift");
    case 3: return QStringLiteral("PayPal");
    case 4: return QCoreApplication::translate("KXPaymentMethod", "Kreditkarte");
    case 25: return QCoreApplication::translate("KXPaymentMethod", "Klarna-Rechnung");
    default: return QCoreApplication::translate("KXPaymentMethod", "Zahlungsart %1").arg(myPaymentType);
    }
}

QString KXPaymentMethod::iconFilename() const
{
    return KXDirectoryConfig::resource(QStringLiteral("icons/payment_%1.png").arg(myPaymentType));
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
