#pragma once

#include <QString>
#include <QStringList>

// Camera-like JPEGs for the production benchmark: gradients and shapes
// under strong sensor noise, so that they compress as badly as real photos
// and decoding costs what it does with them.
class NoisyPhotos
{
public:
    // Writes the photos of this size that are missing in the folder (on
    // the global pool) and answers the paths of all of them; none when one
    // cannot be written. The prefix keeps the sizes apart.
    static QStringList ensure(const QString& folder, const QString& prefix, int count, int width, int height);
};
