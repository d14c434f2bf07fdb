/*
 * Puts a track shape and its marker into one translatable German name. The marker's word is picked
 * first, because both the point and the line branch may need it.
 */
#include "KXGPXFullShape.h"

#include <QCoreApplication>

QString KXGPXFullShape::displayName() const
{
    const char* context = "KXGPXFullShape";
    const QString marker = myMarkerShape == KXGPXMarkerPin    ? QCoreApplication::translate(context, "Stecknadel")
                           : myMarkerShape == KXGPXMarkerFlag ? QCoreApplication::translate(context, "Fähnchen")
                                                              : QCoreApplication::translate(context, "Punkt");
    // An area ignores its marker. A line with a pin reads "Linie mit Stecknadel an Start und
    // Ende".
    switch (myTrackShape.value()) {
    case KXGPXTrackShapePoint:
        return marker;
    case KXGPXTrackShapeArea:
        return QCoreApplication::translate(context, "Fläche");
    case KXGPXTrackShapeLine:
        if (myMarkerShape == KXGPXMarkerNone)
            return QCoreApplication::translate(context, "Linie");
        return QCoreApplication::translate(context, "Linie mit %1 an Start und Ende").arg(marker);
    default:
        return QCoreApplication::translate(context, "Wie in der Datei");
    }
}
