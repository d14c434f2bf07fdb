#pragma once

#include "KXDesignElementID.h"
#include "KXSingleton.h"

#include <QSet>

// The design styles of the bundled templates ("designstyles" folder, one
// XML file per style named after its design element id).
class KXDesignStyleRegistry : public KXSingleton<KXDesignStyleRegistry>
{
    friend class KXSingleton<KXDesignStyleRegistry>;

public:
    QSet<KXDesignElementID> collectAllDesignElementIds() const;

private:
    KXDesignStyleRegistry() = default;
};
