#pragma once

#include "KXDecision.h"
#include "KXFoto.h"
#include "KXSingleton.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QWaitCondition>

// What is known about photo files that are being made (copies, converted
// videos) and the user's choices per photo. Manifestation status: 0
// nothing known, 1 being made, 2 made, 3 failed; 2 or more is final, and
// every making ends in one. Locked: the jobs that make files report from
// their worker threads.
class KXFotoStatusRegistry : public KXSingleton<KXFotoStatusRegistry>
{
    friend class KXSingleton<KXFotoStatusRegistry>;

public:
    enum Manifestation { Unknown = 0, InProgress = 1, Manifested = 2, Failed = 3 };

    int manifestationStatus(const KXFoto& foto) const;
    void setManifestationStatus(const KXFoto& foto, int status);
    // Whether the photo's file is there to be read: made, or, for a photo
    // that nothing makes (status 0), whose file exists.
    bool isManifestated(const KXFoto& foto) const;
    // Whether the photo cannot be used: its making failed, or nothing is
    // making it and its file is gone.
    bool isFotoUnhealthy(const KXFoto& foto) const;
    // Blocks while the photo is being made; answers the status it reached.
    int waitForManifestation(const KXFoto& foto) const;
    // Whether the photo is still being made (status 1), so that waiting for
    // it makes sense.
    bool isWaitingForManifestation(const KXFoto& foto) const { return manifestationStatus(foto) == InProgress; }
    void invalidateStatus(const KXFoto& foto);
    // Whether the user wants the automatic image correction for the photo;
    // when never said, yes unless the photo's edit prohibits it.
    KXDecision preferUseABK(const KXFoto& foto) const;
    void setPreferUseABK(const KXFoto& foto, const KXDecision& decision);
    // Photos whose automatic optimisation must stay off (their edit already
    // corrected them).
    bool isAboProhibited(const KXFoto& foto) const;
    void setAboProhibited(const KXFoto& foto, bool prohibited);
    // Forgets everything, for tests.
    void clear();

private:
    KXFotoStatusRegistry() = default;
    mutable QMutex myMutex;
    mutable QWaitCondition myChanged;
    QHash<QString, int> myStatus;
    QHash<QString, int> myDecisions;
    QSet<QString> myAboProhibited;
};
