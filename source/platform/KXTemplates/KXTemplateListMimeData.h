#pragma once

#include "KXConfiguredTemplate.h"

class QMimeData;

// Layout templates in drags: one template id per line under mimeType().
class KXTemplateListMimeData
{
public:
    static QString mimeType() { return QStringLiteral("application/x-kx-template-ids"); }
    static bool containsTemplates(const QMimeData* mimeData);
    static KXTemplateList templatesIn(const QMimeData* mimeData);
    static void write(const KXTemplateList& templates, QMimeData* mimeData);
};
