#include "KXUnconfiguredTemplate.h"

KXUnconfiguredTemplate KXUnconfiguredTemplate::create(int jigType)
{
    KXUnconfiguredTemplate created;
    created.setJigType(jigType);
    return created;
}
