#pragma once

#include "KXConfiguredTemplate.h"

class QMimeData;

// Templates in drags: one template per line under mimeType(), its id and,
// after a tab, the title of its chosen style sheet. Reading gives the
// registry's template of that id (an id-only one when it knows none).
class KXTemplateListMimeData
{
public:
    static QString mimeType() { return QStringLiteral("application/x-kx-template-ids"); }
    static bool containsTemplates(const QMimeData* mimeData);
    static KXTemplateList templatesIn(const QMimeData* mimeData);
    static void write(const KXTemplateList& templates, QMimeData* mimeData);
};
