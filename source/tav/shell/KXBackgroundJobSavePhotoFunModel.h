#pragma once

#include <QMutex>

// Background job that writes the edited product's auto-restore copy.
class KXBackgroundJobSavePhotoFunModel
{
public:
    // Serialises the runs of all jobs of this class.
    static QRecursiveMutex myMutex;
};
