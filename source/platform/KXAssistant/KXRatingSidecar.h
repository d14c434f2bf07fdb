#pragma once

#include <QString>

// The stars of a copied photo, kept beside it in an XMP sidecar file
// ("<file name>.xmp", property "Xmp.xmp.Rating") that photo programs read
// with the photo. The copy itself stays byte for byte what the camera
// wrote, so that it can always be checked against its source.
class KXRatingSidecar
{
public:
    static QString pathFor(const QString& photoPath) { return photoPath + QStringLiteral(".xmp"); }
    // Writes the sidecar as a whole (never half); false when it could not.
    static bool write(const QString& photoPath, int stars);
};
