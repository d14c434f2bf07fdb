// The value types of templates pass queued signals between panes and
// threads; they are known to the meta-type system as soon as the library is.
#include "KXCategorization.h"
#include "KXConfiguredTemplate.h"
#include "KXDesignElementIDSet.h"
#include "KXMultiColorConfig.h"
#include "KXTemplateConfiguration.h"

namespace {
void registerTemplateMetaTypes()
{
    qRegisterMetaType<KXThematicCategory>("KXThematicCategory");
    qRegisterMetaType<KXThematicCategorySet>("KXThematicCategorySet");
    qRegisterMetaType<KXCategorization>("KXCategorization");
    qRegisterMetaType<KXMultiColorConfig>("KXMultiColorConfig");
    qRegisterMetaType<KXTemplateConfiguration>("KXTemplateConfiguration");
    qRegisterMetaType<KXDesignElementIDSet>("KXDesignElementIDSet");
    qRegisterMetaType<KXUnconfiguredTemplate>("KXUnconfiguredTemplate");
    qRegisterMetaType<KXConfiguredTemplate>("KXConfiguredTemplate");
    qRegisterMetaType<KXTemplateList>("KXTemplateList");
}
} // namespace

Q_CONSTRUCTOR_FUNCTION(registerTemplateMetaTypes)
