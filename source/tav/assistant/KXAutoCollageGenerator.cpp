#include "KXAutoCollageGenerator.h"

#include "KXFotoAccess.h"
#include "KXMath.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QDateTime>
#include <QtMath>

namespace {
const double INITIAL_FAIRNESS = 0.9;
const double FAIRNESS_FACTOR = 0.9;
const double LEAST_REDUCED_FAIRNESS = 0.7;
const int LAYOUTS = 8;
const int FOTO_AREA = 2;
// How the modification puts the collage on the page: insertion strategy 1,
// photo insert rule 1, the photos replace the page's, page type 8, the
// page's own areas (KXAreaIntersect 2).
const int INSERTION_STRATEGY = 1;
const int FOTO_INSERT_RULE = 1;
const int MODIFICATION_PAGE_TYPE = 8;
const int OWN_AREAS = 2;
// The size taken for a photo whose file tells none (also for photos beyond the list).
const QSizeF UNKNOWN_FOTO_SIZE(1500, 1000);

double aspectOf(const QRect& rect)
{
    return double(rect.right() - rect.left() + 1) / double(rect.bottom() - rect.top() + 1);
}
}

KXAutoCollageGenerator::KXAutoCollageGenerator(const KXFotoList& fotos, KXPage* page, bool wholeDoublePage)
    : myFotos(fotos), myPage(page), myWholeDoublePage(wholeDoublePage)
{
    KXMath::initRandom();
}

QRect KXAutoCollageGenerator::totalSpace() const
{
    if (!myPage)
        return QRect();
    const QSizeF size = myWholeDoublePage && myPage->scene() ? myPage->scene()->totalSizeWithBleedBorders()
                                                             : myPage->totalSize();
    const QPoint offset = myPage->bleedingOffset().toPoint();
    const int width = qRound(size.width());
    const int height = qRound(size.height());
    return QRect(QPoint(-offset.x(), -offset.y()), QPoint(width - offset.x() - 1, height - offset.y() - 1));
}

int KXAutoCollageGenerator::randomizeFairness(int value, int bound, double fairness)
{
    const int sign = KXMath::randint(0, 1) != 0 ? -1 : 1;
    const double r = KXMath::randint(0, 100) / 100.0;
    const int x = int(qFloor((r * sign * (1 - fairness) + 1) * value));
    if (x == 0)
        return 1;
    if (bound < x)
        return bound - 1;
    return x;
}

double KXAutoCollageGenerator::reduceFairness(double fairness)
{
    return fairness < LEAST_REDUCED_FAIRNESS ? fairness : fairness * FAIRNESS_FACTOR;
}

QList<double> KXAutoCollageGenerator::fotoAspects(int count) const
{
    QList<double> aspects;
    for (int i = 0; i < count; ++i) {
        const QSizeF size = i < myFotos.size() ? KXFotoAccess::preferredSize(myFotos.at(i), 0, true)
                                               : UNKNOWN_FOTO_SIZE;
        aspects << size.width() / size.height();
    }
    return aspects;
}

QList<KXTemplateAreaDefinition> KXAutoCollageGenerator::distributeImagesToRect(int count, const QRect& rect,
                                                                               double fairness) const
{
    if (count <= 0)
        return {};
    const KXCollageSplitPlanner planner(fotoAspects(count), aspectOf(rect));
    return distributeImagesToRect(planner, 0, count, rect, fairness);
}

QList<KXTemplateAreaDefinition> KXAutoCollageGenerator::distributeImagesToRect(const KXCollageSplitPlanner& planner,
                                                                               int first, int count,
                                                                               const QRect& rect,
                                                                               double fairness) const
{
    QList<KXTemplateAreaDefinition> definitions;
    if (count <= 0)
        return definitions;
    const KXCollageSplitPlanner::Split split = planner.split(first, count);
    if (count == 1 || !split.isValid()) {
        const QRectF area(rect.left(), rect.top(), rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1);
        const QSizeF usable = myPage ? myPage->usableSize() : QSizeF(1, 1);
        definitions << KXTemplateAreaDefinition(FOTO_AREA,
                                                QRectF(area.left() / usable.width(), area.top() / usable.height(),
                                                       area.width() / usable.width(),
                                                       area.height() / usable.height()));
        return definitions;
    }
    const int w = rect.right() - rect.left();
    const int h = rect.bottom() - rect.top();
    const int extent = split.acrossWidth ? w + 1 : h + 1;
    // The cut varies at random around the one where both parts fit their
    // photos alike, within what keeps them fitting.
    const QPair<double, double> range = KXCollageSplitPlanner::shareRange(split, aspectOf(rect));
    const int even = qRound(split.evenShare() * extent);
    const int lowest = qMax(1, qCeil(range.first * extent));
    const int highest = qMin(extent - 1, qFloor(range.second * extent));
    int s = randomizeFairness(even, extent, fairness);
    s = lowest <= highest ? qBound(lowest, s, highest) : qBound(1, even, qMax(1, extent - 1));
    QRect firstPart;
    QRect secondPart;
    // The parts overlap by two units, and the second reaches one unit
    // beyond its parent: the areas meet without a gap.
    if (split.acrossWidth) {
        firstPart.setCoords(rect.left(), rect.top(), rect.left() + s, rect.bottom());
        secondPart.setCoords(rect.left() + s - 1, rect.top(), rect.right() + 1, rect.bottom());
    } else {
        firstPart.setCoords(rect.left(), rect.top(), rect.right(), rect.top() + s);
        secondPart.setCoords(rect.left(), rect.top() + s - 1, rect.right(), rect.bottom() + 1);
    }
    const double reduced = reduceFairness(fairness);
    definitions << distributeImagesToRect(planner, first, split.firstCount, firstPart, reduced);
    definitions << distributeImagesToRect(planner, first + split.firstCount, count - split.firstCount, secondPart,
                                          reduced);
    return definitions;
}

KXUnconfiguredTemplate KXAutoCollageGenerator::createLayoutTemplateSkeleton(KXPage* page)
{
    KXUnconfiguredTemplate skeleton = KXUnconfiguredTemplate::create(LAYOUTS);
    const QString created = QDateTime::currentDateTime().toString(Qt::ISODate);
    // A made layout is known by its time of making; it is in no registry.
    skeleton.setDesignElementID(KXDesignElementID(QStringLiteral("collage-") + created));
    skeleton.setName(created);
    if (page) {
        skeleton.setPageTypes(page->pageType());
        if (page->article().isValid())
            skeleton.setArticles({page->article().articleId()});
    }
    skeleton.setVisibleInList(false);
    return skeleton;
}

QList<KXPageModification*> KXAutoCollageGenerator::createCollage()
{
    KXUnconfiguredTemplate skeleton = createLayoutTemplateSkeleton(myPage);
    for (const KXTemplateAreaDefinition& definition :
         distributeImagesToRect(myFotos.size(), totalSpace(), INITIAL_FAIRNESS))
        skeleton.addAreaDefinition(definition);
    auto* modification = new KXPageModification(INSERTION_STRATEGY, FOTO_INSERT_RULE, true, false, false,
                                                MODIFICATION_PAGE_TYPE, OWN_AREAS);
    modification->addTemplate(KXConfiguredTemplate(skeleton));
    modification->setFotos(myFotos);
    return {modification};
}
