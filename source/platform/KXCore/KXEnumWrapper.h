/*
 * Wraps an enum value as a 64-bit number, so that combined flags and numbers without an enumerator
 * survive unchanged. Names and the default value come from the table of the enum, which requires a
 * KXEnumNames specialisation for E. Conversions from text go through that table and end in
 * fromValue(), as do the operators that return a new value.
 */
#pragma once

#include "KXEnumToStringTable.h"

// An enum value as an object: comparison, flag operations and its name.
template <class E>
class KXEnumWrapper
{
public:
    KXEnumWrapper() : myValue(KXEnumToStringTable<E>::table().defaultValue()) {}
    // Deliberately implicit: a plain enumerator can be passed wherever a wrapper is expected, as
    // in testFlag().
    KXEnumWrapper(E value) : myValue(static_cast<qint64>(value)) {}
    static KXEnumWrapper fromValue(qint64 value)
    {
        // The default constructor runs first, so even this path builds the name table on first
        // use.
        KXEnumWrapper wrapper;
        wrapper.myValue = value;
        return wrapper;
    }
    // Case and surrounding blanks do not matter; an unknown name gives the table's default value.
    static KXEnumWrapper decode(const QString& name) { return fromValue(KXEnumToStringTable<E>::table().value(name)); }
    static KXEnumWrapper decodeCSV(const QString& text) { return fromValue(KXEnumToStringTable<E>::table().decodeCSV(text)); }

    qint64 value() const { return myValue; }
    E toEnum() const { return static_cast<E>(myValue); }
    // Looks up the whole number: flags 1 and 2 combined are looked up as 3 and give the default
    // name unless 3 has its own. encodeAsList() names the bits singly.
    QString encode() const { return KXEnumToStringTable<E>::table().name(myValue); }
    QStringList encodeAsList() const { return KXEnumToStringTable<E>::table().encodeAsList(myValue); }
    // A value known to the table only through setDefault() is not contained, so
    // KXDecisionEnum::NotDecided is not valid in this sense.
    bool isValid() const { return KXEnumToStringTable<E>::table().contains(myValue); }

    // One shared bit is enough: 6 tested with 3 is true because of bit 2. Testing with 0 is always
    // false.
    bool testFlag(const KXEnumWrapper& other) const { return (myValue & other.myValue) != 0; }
    KXEnumWrapper operator|(const KXEnumWrapper& other) const { return fromValue(myValue | other.myValue); }
    KXEnumWrapper operator&(const KXEnumWrapper& other) const { return fromValue(myValue & other.myValue); }
    KXEnumWrapper& operator|=(const KXEnumWrapper& other) { myValue |= other.myValue; return *this; }
    KXEnumWrapper& operator&=(const KXEnumWrapper& other) { myValue &= other.myValue; return *this; }
    // The flags of other taken away, added, or alone kept.
    void exclude(const KXEnumWrapper& other) { myValue &= ~other.myValue; }
    void expandTo(const KXEnumWrapper& other) { myValue |= other.myValue; }
    void reduceTo(const KXEnumWrapper& other) { myValue &= other.myValue; }
    KXEnumWrapper reducedTo(const KXEnumWrapper& other) const { return fromValue(myValue & other.myValue); }
    bool operator==(const KXEnumWrapper& other) const { return myValue == other.myValue; }
    bool operator!=(const KXEnumWrapper& other) const { return myValue != other.myValue; }
    // Signed comparison of the masks: the key order of maps.
    bool operator<(const KXEnumWrapper& other) const { return myValue < other.myValue; }
    bool operator<=(const KXEnumWrapper& other) const { return myValue <= other.myValue; }
    bool operator>(const KXEnumWrapper& other) const { return myValue > other.myValue; }

private:
    qint64 myValue;
};
