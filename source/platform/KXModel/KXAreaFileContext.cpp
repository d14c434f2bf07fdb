/*
 * Looks up a map element's tracks by its line and column, and parses the element if none were read
 * aside.
 */
#include "KXAreaFileContext.h"

#include "KXGPXTrackSelectionXml.h"

KXGPXTrackSelection KXAreaFileContext::tracksOf(const QDomElement& map) const
{
    const auto read = tracksReadAside.constFind({map.lineNumber(), map.columnNumber()});
    return read != tracksReadAside.constEnd() ? *read : KXGPXTrackSelectionXml::read(map);
}
