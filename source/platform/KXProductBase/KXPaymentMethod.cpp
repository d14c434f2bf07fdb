/*
 * Answers questions about a payment type from two process-wide tables: one says whether it is paid
 * on a form and which article is its fee, the other holds the offer shown to the customer. A
 * method object carries only its type number, so each answer is looked up anew and a later
 * defineMethod() or defineOffer() also changes the answers of existing objects. Both tables share
 * one mutex, and the lookup helpers return copies so that no reference outlives the lock.
 */
#include "KXPaymentMethod.h"

#include "KXArticle.h"
#include "KXDirectoryConfig.h"

#include <QCoreApplication>
#include <QRegularExpressionValidator>
#include <QStringList>

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {
struct PaymentMethodDefinition
{
    bool formBased = false;
    int feeArticleId = 0;
};

QHash<int, KXPaymentMethod::Offer>& offerTable()
{
    // A function-local static is built on first use, so definitions made during start-up don't
    // depend on the order in which globals are initialised.
    static QHash<int, KXPaymentMethod::Offer> table;
    return table;
}

// Guards both tables. It isn't recursive, so code that holds it must not call
// paymentMethodDefinition() or offerOf().
QMutex ourPaymentMethodsMutex;

QHash<int, PaymentMethodDefinition>& paymentMethodTable()
{
    static QHash<int, PaymentMethodDefinition> table{{1, {false, 0}}, {2, {false, 0}}, {3, {true, 0}}, {4, {true, 0}}};
    return table;
}

PaymentMethodDefinition paymentMethodDefinition(int type)
{
    QMutexLocker locker(&ourPaymentMethodsMutex);
    // An undefined type gives the default definition: not form based and without a fee article.
    return paymentMethodTable().value(type);
}

QDomElement appendPaymentChild(QDomElement& parent, const QString& name, int type)
{
    // The element must be created by the parent's own document to belong to the same tree.
    QDomElement element = parent.ownerDocument().createElement(name);
    element.setAttribute(QStringLiteral("type"), type);
    parent.appendChild(element);
    return element;
}
}

KXPaymentMethod::Offer offerOf(int type)
{
    QMutexLocker locker(&ourPaymentMethodsMutex);
    // A type without an offer gets the defaults of Offer, such as pay class 1, a different
    // shipping address allowed and no authorisation.
    return offerTable().value(type);
}

QString KXPaymentMethod::name() const
{
    const QString offered = offerOf(myPaymentType).name;
    // The defined name wins. The built-in names serve types whose offer is absent or has an empty
    // name.
    if (!offered.isEmpty())
        return offered;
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

bool KXPaymentMethod::allowsFormBasedPaymentRetry() const
{
    // The offer's retry flag is true by default even for types without a form, so the form check
    // has to come first.
    return isFormBasedPayment() && offerOf(myPaymentType).formBasedRetry;
}

KXArticle KXPaymentMethod::paymentFeeProduct() const
{
    const int id = paymentMethodDefinition(myPaymentType).feeArticleId;
    // Fee article id 0 means no fee. The table lock is already released when the article is
    // created.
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
    // Replaces the whole entry of a known type: defining type 3 again without a fee id resets its
    // fee to 0.
    paymentMethodTable().insert(paymentType, {formBased, feeArticleId});
}

void KXPaymentMethod::defineOffer(int paymentType, const Offer& offer)
{
    QMutexLocker locker(&ourPaymentMethodsMutex);
    offerTable().insert(paymentType, offer);
}

int KXPaymentMethod::payClass() const
{
    // Type -1 needs its own answer, because the default offer would report pay class 1 instead of
    // 0.
    if (myPaymentType == -1)
        return 0;
    return offerOf(myPaymentType).payClass;
}

bool KXPaymentMethod::isBlockable() const
{
    return offerOf(myPaymentType).blockable;
}

bool KXPaymentMethod::allowsDifferentShippingAddress() const
{
    return offerOf(myPaymentType).differentShippingAddress;
}

bool KXPaymentMethod::show2FactorHint() const
{
    return offerOf(myPaymentType).twoFactorHint;
}

bool KXPaymentMethod::needsAuthorization() const
{
    return !offerOf(myPaymentType).authorizationField.isEmpty();
}

QString KXPaymentMethod::authorization(const KXAddressLayoutType&) const
{
    return offerOf(myPaymentType).authorizationField;
}

QRegularExpression KXPaymentMethod::authorizationExpression(const KXAddressLayoutType&) const
{
    const QString pattern = offerOf(myPaymentType).authorizationPattern;
    // ".+" demands at least one character. The pattern isn't anchored here, so a plain match()
    // also accepts text that merely contains it, while QRegularExpressionValidator matches the
    // whole input.
    return QRegularExpression(pattern.isEmpty() ? QStringLiteral(".+") : pattern);
}

QValidator* KXPaymentMethod::authorizationValidator(const KXAddressLayoutType& layout) const
{
    return new QRegularExpressionValidator(authorizationExpression(layout));
}

QString KXPaymentMethod::authorizationText(const KXAddressLayoutType&) const
{
    return offerOf(myPaymentType).authorizationText;
}

QString KXPaymentMethod::authorizationValueName() const
{
    return offerOf(myPaymentType).authorizationValueName;
}

bool KXPaymentMethod::isOfferedFor(int inputSource, int deliveryType) const
{
    const QStringList sources = offerOf(myPaymentType).orderSources;
    // Source 1 with delivery 2 looks for the exact entry "1:2". An empty list, which a type
    // without an offer also has, admits every source.
    return sources.isEmpty() || sources.contains(QStringLiteral("%1:%2").arg(inputSource).arg(deliveryType));
}
