#pragma once

#include "KXConfiguredTemplate.h"
#include "KXMultiColorConfig.h"

#include <QPixmap>

// Draws the small preview of a template for the content lists: the page in
// the template's proportions with its background and its areas (photo areas
// grey, text areas lined, the rest outlined).
class KXTemplatePreviewPainter
{
public:
    static QPixmap draw(const KXConfiguredTemplate& configured, const QSize& size,
                        const KXMultiColorConfig& colors = KXMultiColorConfig());
};
