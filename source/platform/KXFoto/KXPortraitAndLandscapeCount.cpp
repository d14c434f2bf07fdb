#include "KXPortraitAndLandscapeCount.h"

#include <QImageReader>

KXPortraitAndLandscapeCount::KXPortraitAndLandscapeCount(const KXFotoList& fotos)
{
    for (const KXFoto& foto : fotos) {
        QImageReader reader(foto.path());
        reader.setAutoTransform(true);
        QSize size = reader.size();
        // Turned photos lie the other way round than their pixels.
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            size.transpose();
        if (size.height() > size.width())
            ++myPortrait;
        else if (size.width() > size.height())
            ++myLandscape;
    }
}
