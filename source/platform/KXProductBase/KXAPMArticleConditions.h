#pragma once

// Conditions of an article beyond its catalogue entry.
class KXAPMArticleConditions
{
public:
    KXAPMArticleConditions() = default;
    // The frame's glass cannot be ordered without a passe-partout.
    bool glassRequiresPassepartout() const { return myGlassRequiresPassepartout; }
    void setGlassRequiresPassepartout(bool required) { myGlassRequiresPassepartout = required; }

private:
    bool myGlassRequiresPassepartout = false;
};
