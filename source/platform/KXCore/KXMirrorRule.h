#pragma once

#include <QString>

// The mirrorings a layout allows (bits: 1 top and bottom change places,
// 2 left and right; 0 none). Mirrored variants of a layout are registered
// beside it under its name with a mark, so that they can be told apart from
// layouts of their own. Kept in the core library, as the mirror-rule dialog
// of the widget library needs it too.
class KXMirrorRule
{
public:
    enum Value { None = 0, Vertical = 1, Horizontal = 2 };

    KXMirrorRule(int value = None) : myValue(value & (Vertical | Horizontal)) {}
    int value() const { return myValue; }
    bool allows(int mirroring) const { return (myValue & mirroring) != 0; }
    bool operator==(const KXMirrorRule& other) const { return myValue == other.myValue; }
    bool operator!=(const KXMirrorRule& other) const { return myValue != other.myValue; }

    // The name of the variant mirrored one way (Vertical or Horizontal).
    static QString mirroredName(const QString& name, int mirroring);
    static bool isMirroredTemplate(const QString& name);

private:
    int myValue;
};
