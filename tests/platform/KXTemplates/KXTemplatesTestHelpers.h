#pragma once

#include "KXCategorization.h"
#include "KXDesignElementID.h"
#include "KXTemplateRegistry.h"

// Small makers the template tests share.

// A category by its internal name alone.
inline KXThematicCategory category(const char* name)
{
    return KXThematicCategory(QString::fromUtf8(name), QString());
}

// A bundled template by its design element id.
inline KXConfiguredTemplate bundled(const char* id)
{
    return KXTemplateRegistry::instance()->findTemplateByDesignElementId(KXDesignElementID(QString::fromLatin1(id)));
}
