#include "KXAreaClipart.h"

void KXAreaClipart::writeContent(QDomElement& area, const KXAreaFileContext&) const
{
    writeClipart(area);
}

void KXAreaClipart::readContent(const QDomElement& area, const KXAreaFileContext&)
{
    if (readClipart(area))
        return;
    // Earlier files kept the clipart's id as the element's text.
    const QString id = area.text().trimmed();
    setConfiguredClipart(id.isEmpty() ? KXConfiguredDecoration() : KXConfiguredDecoration(KXDesignElementID(id)));
}
