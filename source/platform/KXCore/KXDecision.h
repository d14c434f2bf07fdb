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
