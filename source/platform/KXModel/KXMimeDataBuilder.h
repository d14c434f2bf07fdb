#pragma once

#include "KXAreaAbstractList.h"

class QMimeData;

// Puts areas on the clipboard as a template document under
// "clipboard/template": one <area> element per area with its kind, frame
// (page coordinates), angle, content zoom and turn, decoration, content and
// the index of its page counted from the first page of the copied areas.
class KXMimeDataBuilder
{
public:
    static QString mimeType() { return QStringLiteral("clipboard/template"); }
    // Fills the mime data; the building rules are kept with the document.
    static void templateMimeData(QMimeData* mimeData, const KXAreaAbstractList& areas, int buildingRules);
    static QString templateXml(const KXAreaAbstractList& areas, int buildingRules);
};
