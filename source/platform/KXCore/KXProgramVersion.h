#pragma once

#include <QString>

// A program version as one comparable number: major * 1000000 +
// minor * 1000 + patch ("1.2.3" is 1002003). The raw number is what the
// settings store keeps.
class KXProgramVersion
{
public:
    KXProgramVersion() = default;
    explicit KXProgramVersion(int raw) : myRaw(raw) {}

    int raw() const { return myRaw; }
    // "major.minor.patch"; version 0 prints as "0.0.0".
    QString prettyPrinted() const;
    // Parses "major.minor.patch"; missing parts count as 0.
    static KXProgramVersion decode(const QString& text);

    bool operator<(const KXProgramVersion& other) const { return myRaw < other.myRaw; }
    bool operator==(const KXProgramVersion& other) const { return myRaw == other.myRaw; }
    bool operator!=(const KXProgramVersion& other) const { return myRaw != other.myRaw; }

private:
    int myRaw = 0;
};
