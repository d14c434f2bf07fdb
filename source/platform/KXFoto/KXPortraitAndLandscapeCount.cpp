#include "KXPortraitAndLandscapeCount.h"

#include "KXShownImageReader.h"

KXPortraitAndLandscapeCount::KXPortraitAndLandscapeCount(const KXFotoList& fotos)
{
    for (const KXFoto& foto : fotos) {
        // Turned photos lie the other way round than their pixels.
        const QSize size = KXShownImageReader(foto.path()).shownSize();
        if (size.height() > size.width())
            ++myPortrait;
        else if (size.width() > size.height())
            ++myLandscape;
    }
}
