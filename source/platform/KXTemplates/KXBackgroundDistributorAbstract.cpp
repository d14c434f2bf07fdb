/*
 * Finds the template with the closest background colour in one pass over the list, keeping the
 * best candidate so far.
 */
#include "KXBackgroundDistributorAbstract.h"

#include <limits>

KXConfiguredTemplate KXBackgroundDistributorAbstract::findBestTemplateForColor(const KXTemplateList& templates,
                                                                               const QColor& color)
{
    KXConfiguredTemplate best = KXConfiguredTemplate::null();
    if (!color.isValid())
        return best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const KXConfiguredTemplate& candidate : templates) {
        const QColor own = candidate.unconfiguredTemplate().backgroundColor();
        if (!own.isValid())
            continue;
        const int red = own.red() - color.red();
        const int green = own.green() - color.green();
        const int blue = own.blue() - color.blue();
        // For the colour (250, 250, 250) a white template is at 25 + 25 + 25 = 75. The largest
        // distance, 3 * 255 * 255 = 195075, stays below the starting value, so the first coloured
        // template is always taken.
        const int distance = red * red + green * green + blue * blue;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}
