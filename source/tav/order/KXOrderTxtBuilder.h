#pragma once

#include "KXAPMStatus.h"
#include "KXCustomerFieldType.h"
#include "KXPaymentMethod.h"

#include <QObject>
#include <QString>
#include <QStringList>

class KXOrderItem;

// The text of order.txt, the order description of a store order: the
// prolog with program, installation and key-account data ("[MAIN]"), the
// customer's billing address ("[CUSTOMER]"), the payment and the
// shipping-cost sections, the photo-print lines handed in by the order run
// and one block per project position of the cart. Every line ends with LF.
// Values never break their line: control characters in them become a
// blank (U+0001 to U+0008 are dropped), and a clean-up over the whole text
// removes the control characters that no line may hold.
class KXOrderTxtBuilder : public QObject
{
    Q_OBJECT

public:
    void addImageStuff(const QStringList& lines) { myImageStuff << lines; }
    QStringList imageStuff() const { return myImageStuff; }

    // The whole file for the order's status; built anew on every call from
    // the cart, the customer and the settings as they are now.
    QString buildAll(const KXAPMStatus& status) const;
    QString buildProlog() const;
    QString buildCustomer() const;
    QString customerFieldLine(const QString& key, const KXCustomerFieldType& type, bool omitWhenEmpty) const;
    QString buildPayment() const;
    QString buildTransferArticle(const KXPaymentMethod& method) const;
    QString buildImageStuff() const;
    // The blocks of the cart's project positions; registers the bundles of
    // positions whose partner project is in the cart.
    QString buildProducts() const;
    QString buildOneProduct(KXOrderItem* position) const;

    static QString line(const QString& key, const QString& value);
    static QString line(const QString& key, int value);
    static QString headLine(const QString& heading);
    static QString removeSpecialChars(const QString& text);

private:
    QStringList myImageStuff;
};
