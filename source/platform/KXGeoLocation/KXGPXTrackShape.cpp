/*
 * Maps a shape to the parts it may draw; an unlisted value, such as none or natural, counts like
 * an area.
 */
#include "KXGPXTrackShape.h"

KXGPXTrackDisplayOptions KXGPXTrackShape::availableDisplayOptions() const
{
    switch (myValue) {
    case KXGPXTrackShapePoint:
        return KXGPXTrackDisplayNothing;
    case KXGPXTrackShapeLine:
        return KXGPXTrackDisplayLine;
    default:
        return KXGPXTrackDisplayLine | KXGPXTrackDisplayFill;
    }
}
