#pragma once

#include <QDomElement>
#include <QString>

class KXArticle;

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

private:
    int myPaymentType;
};
