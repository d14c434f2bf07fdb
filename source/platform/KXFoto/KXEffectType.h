#pragma once

#include "KXFoto.h"

#include <QList>

// The kind of edit that made a photo from its parent. The photo editor
// records it for every copy it writes, so that the program can tell
// whether an edit may have changed a photo's shape.
class KXEffectType
{
public:
    enum Value { None = 0, Crop = 1, Rotate = 2, ColorCorrection = 4 };

    KXEffectType() = default;
    explicit KXEffectType(int value) : myValue(value) {}
    int value() const { return myValue; }
    bool operator==(const KXEffectType& other) const { return myValue == other.myValue; }

    // The effects that may change a photo's aspect ratio.
    static QList<KXEffectType> aspectRatioAlteringEffects();
    // Records the effect that made the child (the relation itself lives in
    // the parent-child registry).
    static void recordApplied(const KXFoto& child, const KXEffectType& effect);
    static KXEffectType appliedTo(const KXFoto& child);
    // Whether this effect made the edited photo or one of its ancestors up
    // to, not including, the ancestor given (the whole chain when it is
    // not an ancestor).
    bool isAppliedOnAnyAncestors(const KXFoto& edited, const KXFoto& ancestor) const;

private:
    int myValue = None;
};
