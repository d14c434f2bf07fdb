#pragma once

#include "KXTemplateList.h"

#include <QDomDocument>
#include <QSize>

// Writes layout templates in the format KXTemplateReader reads, so that
// the registry reads back what was written (the user's own layouts, the
// layout collections of master mode):
//   <templates width=".." height="..">
//     <template id=".." kind="layout" name=".." pagetypes=".." user="true" mirror="..">
//       <area type=".." x=".." y=".." width=".." height=".." angle="..">photo</area>
//     </template>
//   </templates>
// The templates' areas lie in fractions of the page; they are written in
// units of the given size (one decimal), which the root element names, so
// that a reader divides them back into fractions.
class KXTemplateWriter
{
public:
    QDomDocument buildXML2FromTemplates(const KXTemplateList& templates, const QSize& size) const;
};
