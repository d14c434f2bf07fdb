#pragma once

#include "KXMapFittingChoice.h"

#include <QCoreApplication>

// Something no longer fits the map section: 1 photos to be pinned lie
// outside it, 2 a track leaves a legacy map's section.
class KXMapFittingSituation
{
    Q_DECLARE_TR_FUNCTIONS(KXMapFittingSituation)

public:
    enum Situation { FotosOutside = 1, TrackOutside = 2 };

    explicit KXMapFittingSituation(int situation) : mySituation(situation) {}

    int situation() const { return mySituation; }
    // A German question through the prompt routing (object name
    // "mapFittingSituation"); closing it cancels.
    KXMapFittingChoice askTheUser() const;

private:
    int mySituation;
};
