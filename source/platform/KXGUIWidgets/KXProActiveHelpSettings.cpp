/*
 * Stores the state of the guided help as entries: one list of completed tours, one number per tour
 * position and one number per decision. The kinds are kept apart, so completing a tour leaves its
 * position in place, and clearing one kind leaves the others.
 */
#include "KXProActiveHelpSettings.h"

namespace {
QString positionKey(const QString& tour)
{
    return QStringLiteral("tourPositions/") + tour;
}
}

void KXProActiveHelpSettings::setTourCompleted(const QString& tour)
{
    // A tour completed twice stays in the list once.
    QStringList tours = completedTours();
    if (!tours.contains(tour))
        tours << tour;
    writeEntry(QStringLiteral("completedTours"), tours, true);
}

void KXProActiveHelpSettings::clearCompletedTours()
{
    deleteEntry(QStringLiteral("completedTours"));
}

int KXProActiveHelpSettings::tourPosition(const QString& tour) const
{
    // A tour without an entry gives 0, the same as one left at step 0.
    return readNumEntry(positionKey(tour), 0, true);
}

void KXProActiveHelpSettings::setTourPosition(const QString& tour, int step)
{
    writeEntry(positionKey(tour), step, true);
}

void KXProActiveHelpSettings::removeTourPositions()
{
    // Removing the group key removes every position below it.
    deleteEntry(QStringLiteral("tourPositions"));
}

void KXProActiveHelpSettings::setShowContextSensitiveHelp(const KXDecision& decision)
{
    writeEntry(QStringLiteral("showContextSensitiveHelp"), decision.value(), true);
}

void KXProActiveHelpSettings::setShowNews(const KXDecision& decision)
{
    writeEntry(QStringLiteral("showNews"), decision.value(), true);
}

void KXProActiveHelpSettings::setDontShowToursIfCompleted(const KXDecision& decision)
{
    writeEntry(QStringLiteral("dontShowToursIfCompleted"), decision.value(), true);
}
