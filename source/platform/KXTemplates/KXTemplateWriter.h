#pragma once

#include "KXUnconfiguredTemplate.h"

#include <QDomDocument>
#include <QSize>

// Writes layout templates in the template file format:
//   <templates width=".." height="..">
//     <template name="..">
//       <area type=".." x=".." y=".." width=".." height=".." angle=".."/>
//     </template>
//   </templates>
// Positions are given in per mille of the page size, so that a layout
// fits pages of other sizes of the same shape.
class KXTemplateWriter
{
public:
    QDomDocument buildXML2FromTemplates(const KXUnconfiguredTemplateList& templates, const QSize& pageSize) const;
};
