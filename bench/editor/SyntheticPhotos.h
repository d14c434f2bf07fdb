#pragma once

#include <QString>
#include <QStringList>

// Photo files as a camera writes them: 4000 × 3000 JPEGs of quality 90
// whose content (colour gradients, shapes and sensor-like noise) keeps
// them at a few megabytes each, so that decoding costs what it does with
// real photos.
class SyntheticPhotos
{
public:
    static const int WIDTH = 4000;
    static const int HEIGHT = 3000;
    // Writes the photos that are missing in the folder (all cores); the
    // paths of all of them, or none when one cannot be written.
    static QStringList ensure(const QString& folder, int count);
};
