#pragma once

#include "KXSingleton.h"

// Whether this installation offers spell checking at all, and whether it
// checks with Hunspell dictionaries (the only checker of this build).
class KXSpellCheckerConfig : public KXSingleton<KXSpellCheckerConfig>
{
    friend class KXSingleton<KXSpellCheckerConfig>;

public:
    bool spellCheckingFeatureActive() const { return myFeatureActive; }
    void setSpellCheckingFeatureActive(bool active) { myFeatureActive = active; }
    bool useHunSpell() const { return myUseHunSpell; }
    void setUseHunSpell(bool use) { myUseHunSpell = use; }

private:
    KXSpellCheckerConfig() = default;
    bool myFeatureActive = true;
    bool myUseHunSpell = true;
};
