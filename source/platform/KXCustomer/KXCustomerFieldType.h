#pragma once

#include <QHash>

// A kind of customer datum, by number. The address kinds: 1 e-mail,
// 28 address layout, 30 salutation, 31 title, 32 first name, 33 name
// prefix, 34 last name, 36 company, 37 street, 38 house number,
// 39 address addition, 40 country, 41 ISO country code, 42 area,
// 43 state or province, 44 postcode, 45 city, 46 city part, 47 phone,
// 49 fax, 52 company tax number, 53 private tax number,
// 54 company register number, 55 tax office.
class KXCustomerFieldType
{
public:
    explicit KXCustomerFieldType(int value) : myValue(value) {}
    int value() const { return myValue; }
    bool operator==(const KXCustomerFieldType& other) const { return myValue == other.myValue; }
    bool operator!=(const KXCustomerFieldType& other) const { return myValue != other.myValue; }

private:
    int myValue;
};

inline uint qHash(const KXCustomerFieldType& type, uint seed = 0)
{
    return ::qHash(type.value(), seed);
}
