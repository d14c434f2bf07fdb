#pragma once

#include "KXAddressLayoutType.h"
#include "KXCustomerFieldType.h"

#include <QHash>
#include <QString>

// A customer's data: per address (by address id) one text per field kind.
// The billing address has its own id; a field asked without an address id
// is read from it. The data lives in memory only: the account screens that
// fill and keep it come with the order wizard.
class KXCustomerAbstract
{
public:
    virtual ~KXCustomerAbstract() = default;

    QString get(const KXCustomerFieldType& type) const { return get(type, myBillingAddressId); }
    QString get(const KXCustomerFieldType& type, int addressId) const;
    void set(const KXCustomerFieldType& type, const QString& value) { set(type, value, myBillingAddressId); }
    void set(const KXCustomerFieldType& type, const QString& value, int addressId);
    // Forgets every address.
    void clear() { myAddresses.clear(); }

    int billingAddressId() const { return myBillingAddressId; }
    // Where orders are shipped: 1 to the billing address, 2 to a shipping
    // address of its own (field 20 holds its id).
    int shippingTypeSelection() const { return myShippingTypeSelection; }
    void setShippingTypeSelection(int selection) { myShippingTypeSelection = selection; }
    // Whether the customer holds a bought photo pack (prints paid ahead).
    bool hasBoughtFotopack() const { return myHasBoughtFotopack; }
    void setHasBoughtFotopack(bool bought) { myHasBoughtFotopack = bought; }
    // The layout of an address, kept as its field 28; the default layout when unset.
    KXAddressLayoutType layoutType(int addressId) const;
    void setLayoutType(const KXAddressLayoutType& layout, int addressId);

private:
    static constexpr int LAYOUT_FIELD = 28;
    int myBillingAddressId = 1;
    int myShippingTypeSelection = 1;
    bool myHasBoughtFotopack = false;
    QHash<int, QHash<int, QString>> myAddresses;
};
