#pragma once

#include "KXSingleton.h"

// Holds the editor window back while a pre-start phase (an installer's
// first-run step, for example) still runs. This build has no such phase
// unless a test holds it.
class KXPrestartMode : public KXSingleton<KXPrestartMode>
{
    friend class KXSingleton<KXPrestartMode>;

public:
    bool shouldShowEditorWindow() const { return !myHolding; }
    void setHolding(bool holding) { myHolding = holding; }

private:
    KXPrestartMode() = default;
    bool myHolding = false;
};
