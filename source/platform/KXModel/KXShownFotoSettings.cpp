/*
 * Carries correction settings from old areas to new ones, matched by photo and not by area. The
 * constructor has to run while the old areas still show their photos. Afterwards giveTo and
 * giveToNewAreas both try takeKnown first and turn to KXNewFotoDecisions for a photo it does not
 * find.
 */
#include "KXShownFotoSettings.h"

#include "KXAreaFotoAbstract.h"
#include "KXNewFotoDecisions.h"
#include "KXNewFotoFitting.h"

KXShownFotoSettings::KXShownFotoSettings(const KXAreaAbstractList& areas)
{
    for (KXAreaAbstract* area : areas) {
        // Areas without a photo are noted too, so one that is filled later is not taken for a new
        // frame.
        myNoted << area;
        const auto* shown = qobject_cast<const KXAreaFotoAbstract*>(area);
        if (shown && shown->foto().isValid())
            myShown << shownBy(shown);
    }
}

bool KXShownFotoSettings::takeKnown(KXAreaFotoAbstract* area, const QList<Shown>& known)
{
    // If a photo was shown with differing settings, the first entry wins.
    for (const Shown& shown : known) {
        if (shown.foto == area->foto()) {
            area->setABK(shown.optimised);
            area->setABOUsage(shown.optimisationUsage);
            area->setRedEyesRemoved(shown.redEyesRemoved);
            return true;
        }
    }
    return false;
}

KXShownFotoSettings::Shown KXShownFotoSettings::shownBy(const KXAreaFotoAbstract* area)
{
    return Shown{area->foto(), area->abkEnabled(), area->determineKXABOUsage(), area->redEyesRemoved()};
}

void KXShownFotoSettings::giveTo(KXAreaFotoAbstract* area) const
{
    if (area && area->foto().isValid() && !takeKnown(area, myShown))
        KXNewFotoDecisions::decideFor(area);
}

void KXShownFotoSettings::giveToNewAreas(const KXAreaAbstractList& areas) const
{
    // A photo placed twice (inside and on the cover) is decided once.
    QList<Shown> known = myShown;
    for (KXAreaAbstract* area : areas) {
        auto* photo = qobject_cast<KXAreaFotoAbstract*>(area);
        if (!photo || !photo->foto().isValid() || wasNoted(area))
            continue;
        if (takeKnown(photo, known)) {
            KXNewFotoFitting::fit(photo);
        } else {
            KXNewFotoDecisions::applyTo(photo);
            // Added after applyTo, so that the entry holds the settings as decided and the photo's
            // next frame takes them over.
            known << shownBy(photo);
        }
    }
}

bool KXShownFotoSettings::wasNoted(const KXAreaAbstract* area) const
{
    for (const QPointer<KXAreaAbstract>& noted : myNoted) {
        if (noted.data() == area)
            return true;
    }
    return false;
}
