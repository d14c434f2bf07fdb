#pragma once

#include "KXFoto.h"

#include <QHash>
#include <QObject>
#include <QTimer>

// Rates photos with one to five stars, one photo per turn of the event
// loop, so the window stays responsive and a cancel takes effect before
// the next photo. Each photo's technical quality (KXPhotoQuality) and its
// EXIF facts go to the photo-selection library (KXTesselRating); the stars
// are written beside the photo (KXRatingSidecar) as soon as it is rated.
class KXAutomaticRanking : public QObject
{
    Q_OBJECT

public:
    enum ExecutionStatus { NotStarted = 0, Running = 1, Done = 2 };

    explicit KXAutomaticRanking(QObject* parent = nullptr);

    // Starts rating the photos; the flag asks for a ranking of the whole
    // list against each other, which this rating does not need.
    void executeLegacyRanking(const KXFotoList& fotos, bool rankAgainstEachOther);
    int executionStatus() const { return myStatus; }
    void resetExecutionStatus();
    // Stops before the next photo; the photos rated so far keep their stars.
    void cancelRanking();

    // The stars given in the last run, by photo path.
    QHash<QString, int> stars() const { return myStars; }

signals:
    void rankingReady();
    void progressVisible(bool visible);
    void initProgressBar(int totalSteps);
    void increaseProgress(int steps);

private:
    void rateNext();

    KXFotoList myFotos;
    int myNext = 0;
    int myStatus = NotStarted;
    QHash<QString, int> myStars;
    QTimer myStep;
};
