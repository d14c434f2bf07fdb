#pragma once

#include <QMetaType>

// How the ranking treats faces when it chooses photos for the book.
enum KXFacePreference
{
    KXFacePreferenceIgnoreFaces = 0,
    KXFacePreferencePreferFaces = 1,
    KXFacePreferencePreferNoFaces = 2
};

Q_DECLARE_METATYPE(KXFacePreference)
