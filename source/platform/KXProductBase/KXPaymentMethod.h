#pragma once

// A way of paying an order, known by its payment type; -1 is none.
class KXPaymentMethod
{
public:
    explicit KXPaymentMethod(int paymentType = -1) : myPaymentType(paymentType) {}
    int paymentType() const { return myPaymentType; }
    bool isValid() const { return myPaymentType != -1; }
    bool operator==(const KXPaymentMethod& other) const { return myPaymentType == other.myPaymentType; }
    bool operator!=(const KXPaymentMethod& other) const { return myPaymentType != other.myPaymentType; }

private:
    int myPaymentType;
};
