#pragma once

#include <QString>

// A stored three-valued decision: 0 not decided (ask), 1 yes, 2 no.
class KXDecision
{
public:
    explicit KXDecision(int value = 0) : myValue(value) {}
    int value() const { return myValue; }
    bool isDecided() const { return myValue != 0; }
    bool toBool() const { return myValue == 1; }
    static KXDecision fromBool(bool yes) { return KXDecision(yes ? 1 : 2); }
    QString encode() const { return QString::number(myValue); }
    bool operator==(const KXDecision& other) const { return myValue == other.myValue; }
    bool operator!=(const KXDecision& other) const { return myValue != other.myValue; }

private:
    int myValue;
};

#include "KXEnumWrapper.h"

// The decision's values as an enum, so that log lines can name them.
enum class KXDecisionEnum : qint64 { NotDecided = 0, Yes = 1, No = 2 };

template <>
struct KXEnumNames<KXDecisionEnum>
{
    static void fill(KXEnumToStringTable<KXDecisionEnum>& table)
    {
        table.add(1, QStringLiteral("yes"));
        table.add(2, QStringLiteral("no"));
        table.setDefault(0, QStringLiteral("notDecided"));
    }
};
