#pragma once

#include "KXArticle.h"
#include "KXCalendarExampleData.h"

#include <QString>
#include <QVector>

// Derives further examples from one calendar design: a variant whose photo
// page has a wanted number of photo areas, and a variant with a coloured
// background (a style sheet of the design other than its current one).
// Every search that finds nothing gives an invalid example.
class KXCalendarExampleFinder
{
public:
    KXCalendarExampleFinder(const KXCalendarExampleData& data, const KXArticle& article);

    // The first of the counts, in the order given, for which the registry
    // holds a page: the design with that page as its photo page.
    KXCalendarExampleData searchNumberOfFotoAreas(const QVector<uint>& counts) const;
    // As above, in another style sheet; never for a creative calendar.
    KXCalendarExampleData searchColoredBackground(const QVector<uint>& counts) const;

    // A copy of the first template of the registry with the first of the
    // counts of photo areas that has one, categorised like the design's
    // template of the type; a null template when no count has one.
    KXUnconfiguredTemplate searchNumberOfFotoAreas(KXCalendarExampleData::TemplateType type,
                                                   const QVector<uint>& counts) const;
    // The title of the design's style sheet now; empty for a creative calendar.
    QString getCurrentBackgroundCssSheet() const;
    // The first style sheet of the template, in title order, that is
    // neither the current one nor the transparent one; empty when there is
    // none or no current one.
    QString getUnusedBackgroundCssSheet(const KXConfiguredTemplate& candidate) const;

private:
    KXCalendarExampleData searchColoredBackgroundSimplex(const QVector<uint>& counts) const;
    KXCalendarExampleData searchColoredBackgroundDuplex(const QVector<uint>& counts) const;

    KXCalendarExampleData myData;
    KXArticle myArticle;
};
