#pragma once

#include <QDomElement>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

class KXAddressLayoutType;
class KXArticle;
class QValidator;

// A way of paying an order, known by its payment type; -1 is none. What a
// type means comes from a process-wide table: whether it is paid on a web
// form after the declaration and which article is its fee. Known from the
// start: 1 invoice, 2 direct debit, 3 PayPal (web form), 4 credit card
// (web form).
class KXPaymentMethod
{
public:
    explicit KXPaymentMethod(int paymentType = -1) : myPaymentType(paymentType) {}
    int paymentType() const { return myPaymentType; }
    bool isValid() const { return myPaymentType != -1; }
    bool operator==(const KXPaymentMethod& other) const { return myPaymentType == other.myPaymentType; }
    bool operator!=(const KXPaymentMethod& other) const { return myPaymentType != other.myPaymentType; }

    bool isFormBasedPayment() const;
    // A web-form payment that failed may be offered once more (catalogue
    // attribute "retry", on by default for web forms): a shop whose
    // payment provider cancels the order with the failed form turns it off.
    bool allowsFormBasedPaymentRetry() const;
    // The method's name as the customer reads it, and the file of its logo
    // in the program's resources (which need not exist).
    QString name() const;
    QString iconFilename() const;
    // The fee article of the method; the null article when it costs nothing.
    KXArticle paymentFeeProduct() const;
    // Order requests: <payment type="N"/> under the element (returned), and
    // the extended payment information <extended_payment_info type="N"/>
    // at the end of a declaration.
    QDomElement buildOrderHeaderPayment(QDomElement& element) const;
    void buildExtendedPaymentInfo(QDomElement& root) const;

    static void defineMethod(int paymentType, bool formBased, int feeArticleId = 0);

    // What the order wizard offers: the pay class (0 none), whether a
    // defaulting customer loses the method, whether the parcel may go to
    // another address than the bill, whether a bank may ask for a second
    // factor, and the value the customer must authorise the payment with
    // (a customer field name, its pattern and texts; none when empty).
    struct Offer
    {
        QString name;
        int payClass = 1;
        bool blockable = false;
        bool differentShippingAddress = true;
        bool twoFactorHint = false;
        bool formBasedRetry = true;
        QString authorizationField;
        QString authorizationPattern;
        QString authorizationText;
        QString authorizationValueName;
        // The order sources ("input:delivery") that offer it; empty: all.
        QStringList orderSources;
    };
    static void defineOffer(int paymentType, const Offer& offer);
    int payClass() const;
    bool isBlockable() const;
    bool allowsDifferentShippingAddress() const;
    bool show2FactorHint() const;
    bool needsAuthorization() const;
    // The customer field kind's name that holds the authorisation value.
    QString authorization(const KXAddressLayoutType& layout) const;
    // What the authorisation value must match (anything non-empty without a
    // pattern), and a new validator of it owned by the caller.
    QRegularExpression authorizationExpression(const KXAddressLayoutType& layout) const;
    QValidator* authorizationValidator(const KXAddressLayoutType& layout) const;
    QString authorizationText(const KXAddressLayoutType& layout) const;
    // The attribute that carries the value on the order's payment.
    QString authorizationValueName() const;
    bool isOfferedFor(int inputSource, int deliveryType) const;

private:
    int myPaymentType;
};
