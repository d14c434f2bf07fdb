/*
 * Works through a copied photo list, driven by a timer that calls rateNext once per photo. A run
 * ends either in rateNext, which reports rankingReady, or in cancelRanking, which does not.
 */
#include "KXAutomaticRanking.h"

#include "KXMediaDescriptor.h"
#include "KXMetaData.h"
#include "KXPhotoQuality.h"
#include "KXRatingSidecar.h"
#include "KXTesselRating.h"

#include <QtDebug>

KXAutomaticRanking::KXAutomaticRanking(QObject* parent) : QObject(parent)
{
    // With an interval of 0 the timer fires whenever the event loop has handled its waiting
    // events.
    myStep.setInterval(0);
    connect(&myStep, &QTimer::timeout, this, &KXAutomaticRanking::rateNext);
}

void KXAutomaticRanking::executeLegacyRanking(const KXFotoList& fotos, bool)
{
    // A start during a run replaces the list and begins again at the first photo, with no stars.
    myFotos = fotos;
    myNext = 0;
    myStars.clear();
    myStatus = Running;
    emit progressVisible(true);
    emit initProgressBar(myFotos.size());
    myStep.start();
}

void KXAutomaticRanking::resetExecutionStatus()
{
    myStep.stop();
    myStatus = NotStarted;
}

void KXAutomaticRanking::cancelRanking()
{
    if (myStatus != Running)
        return;
    myStep.stop();
    myStatus = NotStarted;
    emit progressVisible(false);
}

void KXAutomaticRanking::rateNext()
{
    if (myNext >= myFotos.size()) {
        myStep.stop();
        myStatus = Done;
        emit progressVisible(false);
        emit rankingReady();
        return;
    }
    // The index moves on before anything can return early, so a skipped photo is not tried again.
    const KXFoto foto = myFotos.at(myNext++);
    const QString path = foto.path();
    const KXPhotoQuality quality = KXPhotoQuality::measureFile(path);
    const KXMetaData exif = KXMetaData::read(KXMediaDescriptor(QFileInfo(path), KXVideoFrameIndex()));
    // A video or a picture that cannot be decoded keeps no stars of ours.
    if (!quality.isValid() && exif.rating() < 1) {
        // Skipped photos count as a step too, so the progress still reaches the announced total.
        emit increaseProgress(1);
        return;
    }
    KXTesselRating::Facts facts;
    facts.path = path;
    facts.width = quality.width();
    facts.height = quality.height();
    // 0 stands for an unknown capture time.
    facts.takenMs = exif.captureTime().isValid() ? exif.captureTime().toMSecsSinceEpoch() : 0;
    facts.userRating = exif.rating();
    facts.aesthetics = quality.aestheticsScore();
    const int stars = KXTesselRating::stars(facts);
    myStars.insert(path, stars);
    // A failed write is only logged: the stars stay in myStars and the run goes on.
    if (!KXRatingSidecar::write(path, stars))
        qWarning() << "could not write the rating of" << path;
    emit increaseProgress(1);
}
