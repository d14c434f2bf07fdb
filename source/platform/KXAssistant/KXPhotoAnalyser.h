#pragma once

#include "KXPhotoAnalysis.h"

#include <QString>

// Analyses one photo file: its EXIF facts (capture time, position, stars,
// orientation) and, from a copy decoded at a small scale, its quality
// (KXPhotoQuality) and feature print (KXFeaturePrint). Touches no shared
// state, so any number of threads may analyse at once.
class KXPhotoAnalyser
{
public:
    static KXPhotoAnalysis analyse(const QString& path);
};
