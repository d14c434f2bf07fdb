#pragma once

#include "KXAreaAbstractList.h"
#include "KXFoto.h"

#include <QList>
#include <QPointer>

class KXAreaAbstract;
class KXAreaFotoAbstract;

// The lab's optimisation and the red-eye correction of the photos that
// areas show, noted before a layout makes their frames anew: a photo laid
// out again keeps what it had (no question a second time), one new to them
// gets what the photo preferences give a photo put in (KXNewFotoDecisions).
class KXShownFotoSettings
{
public:
    KXShownFotoSettings() = default;
    explicit KXShownFotoSettings(const KXAreaAbstractList& areas);

    // For an area that took its photo: kept or decided.
    void giveTo(KXAreaFotoAbstract* area) const;
    // For every photo area among these that was not among the noted ones
    // (a frame the layout made): a photo new to them comes in as one put in
    // by hand (KXNewFotoDecisions::applyTo), one noted keeps what it had and
    // is only fitted into its new frame; a photo in two new frames is
    // decided once.
    void giveToNewAreas(const KXAreaAbstractList& areas) const;

private:
    struct Shown
    {
        KXFoto foto;
        bool optimised;
        int optimisationUsage;
        bool redEyesRemoved;
    };
    static Shown shownBy(const KXAreaFotoAbstract* area);
    // Gives the area what its photo had among these; false when it had none.
    static bool takeKnown(KXAreaFotoAbstract* area, const QList<Shown>& known);
    bool wasNoted(const KXAreaAbstract* area) const;

    QList<Shown> myShown;
    // An area gone since cannot be taken for a new one at its address.
    QList<QPointer<KXAreaAbstract>> myNoted;
};
