#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>

class KXCustomerFieldType;

// Builds the documents of XTCI requests; remembers which discount types
// the local price model supports, which every request names.
class KXXTCIRequestBuilder
{
public:
    static void setSupportedDiscountTypes(const QList<int>& types);
    static QList<int> supportedDiscountTypes();

    // A document with the prolog <?xml version="1.0" encoding="UTF-8"?>;
    // the caller appends the root element of that name.
    static QDomDocument buildDocument(const QString& name);
    // <session id="..."/> with the client's session id (empty without one).
    static QDomElement buildSessionIDElement(QDomElement& root);
    // One <discount_type id="N"/> per supported discount type.
    static void buildDiscountTypeElements(QDomElement& root);
    // <customer_field type="N">value</customer_field>: one datum of the
    // order account's customer (from the billing address).
    static QDomElement buildCustomerElement(QDomNode& parent, const KXCustomerFieldType& type);
};
