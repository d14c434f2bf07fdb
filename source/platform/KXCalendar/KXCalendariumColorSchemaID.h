#pragma once

#include <QString>

// Names one colour scheme of the registry: the scheme's text form
// (KXCalendariumColorSchema::toString), which tells apart saved variants of
// the same name.
class KXCalendariumColorSchemaID
{
public:
    KXCalendariumColorSchemaID() = default;
    explicit KXCalendariumColorSchemaID(const QString& text) : myText(text) {}

    QString toString() const { return myText; }
    bool isValid() const { return !myText.isEmpty(); }
    bool operator==(const KXCalendariumColorSchemaID& other) const { return myText == other.myText; }

private:
    QString myText;
};
