/*
 * Finds each moment's best aesthetics score in a first pass, then measures the analysed shots
 * against it in a second.
 */
#include "KXSpoiltShots.h"

#include <QHash>

QVector<bool> KXSpoiltShots::find(const QVector<KXPhotoAnalysis>& facts, const KXBookSelection::Result& selection)
{
    QVector<bool> spoilt(facts.size(), false);
    // Facts and choices are paired by index; with unequal sizes nothing is marked.
    if (selection.choices.size() != facts.size())
        return spoilt;
    QHash<QString, double> best;
    for (int i = 0; i < facts.size(); ++i) {
        if (!facts.at(i).analysed)
            continue;
        const QString& moment = selection.choices.at(i).momentId;
        best[moment] = qMax(best.value(moment, 0.0), facts.at(i).aesthetics);
    }
    // With a best of 0.8, a shot at 0.3 is spoilt and one at 0.4 is not.
    for (int i = 0; i < facts.size(); ++i) {
        if (facts.at(i).analysed)
            spoilt[i] = facts.at(i).aesthetics < FAR_BELOW_THE_BEST * best.value(selection.choices.at(i).momentId);
    }
    return spoilt;
}
