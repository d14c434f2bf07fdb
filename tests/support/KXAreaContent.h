#pragma once

#include "KXAreaClipart.h"
#include "KXAreaFotoAbstract.h"
#include "KXAreaText.h"

// For tests that fill areas of several kinds alike: what an area shows as
// one string, a photo's path for photo areas and QR codes, the plain text
// of a text area, the clipart's id of a clipart area.
inline void setShownContent(KXAreaAbstract* area, const QString& content)
{
    if (auto* photo = qobject_cast<KXAreaFotoAbstract*>(area))
        photo->setFoto(content.isEmpty() ? KXFoto() : KXFoto(content));
    else if (auto* text = qobject_cast<KXAreaText*>(area))
        text->setText(content);
    else if (auto* clipart = qobject_cast<KXAreaClipart*>(area))
        clipart->setConfiguredClipart(content.isEmpty() ? KXConfiguredDecoration()
                                                        : KXConfiguredDecoration(KXDesignElementID(content)));
}

inline QString shownContent(const KXAreaAbstract* area)
{
    if (const auto* text = qobject_cast<const KXAreaText*>(area))
        return text->text();
    if (const auto* clipart = qobject_cast<const KXAreaClipart*>(area))
        return clipart->abstractDecorationDesignElementID().toString();
    return area ? area->foto().path() : QString();
}
