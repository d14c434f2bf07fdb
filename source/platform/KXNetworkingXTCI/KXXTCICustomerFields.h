#pragma once

#include <QDomElement>

// Carries the customer record to and from account requests as
// <customer_field type="N">value</customer_field> elements; a field of an
// address names it with address_id. Of the passwords only the new one
// (kind 3) goes, and only where a request asks for it; the repeated e-mail
// (kind 61) never goes: the screens compare it already.
class KXXTCICustomerFields
{
public:
    enum Passwords { WithoutPassword, WithPassword };

    // Appends every filled account field of the customer record to root
    // and, for a non-empty address id, every filled field of that address.
    static void append(QDomElement& root, Passwords passwords, const QString& addressId);
    // Takes every customer_field child of content into the customer record
    // (address fields into the billing address) and the bounced-mail flag;
    // the number of fields taken.
    static int take(const QDomElement& content);

    static constexpr int HIGHEST_KIND = 61;
};
