/*
 * Builds a random collage by cutting the page's space in two until each piece holds one photo,
 * then wraps the pieces as the areas of a layout in a page modification. createCollage takes the
 * rectangle from totalSpace, lets distributeImagesToRect recurse over it and adds the resulting
 * areas to the template from createLayoutTemplateSkeleton. Fairness travels down the recursion and
 * shrinks to a floor on the way, so deeper cuts may stray further from the even share than the
 * first. Two calls with the same photos can give different collages.
 */
#include "KXAutoCollageGenerator.h"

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
    // A double page can only be measured through its scene; without one the page's own size is
    // used.
    const QSizeF size = myWholeDoublePage && myPage->scene() ? myPage->scene()->totalSizeWithBleedBorders()
                                                             : myPage->totalSize();
    const QPoint offset = myPage->bleedingOffset().toPoint();
    const int width = qRound(size.width());
    const int height = qRound(size.height());
    // This QRect constructor takes inclusive corners, hence the minus one: a width of 200 with an
    // offset of 10 runs from -10 to 189, which is 200 units again.
    return QRect(QPoint(-offset.x(), -offset.y()), QPoint(width - offset.x() - 1, height - offset.y() - 1));
}

// Scales value by a random factor between fairness and 2 - fairness and rounds down: 4 at fairness
// 0.9 becomes 3 or 4, as the product lies between 3.6 and 4.4. A result of 0 is raised to 1 and
// one above bound drops to bound - 1.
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
    // The limit is tested before multiplying, so the last step lands below it: 0.9, 0.81, 0.729,
    // 0.6561, and there it stays.
    return fairness < LEAST_REDUCED_FAIRNESS ? fairness : fairness * FAIRNESS_FACTOR;
}

QList<KXTemplateAreaDefinition> KXAutoCollageGenerator::distributeImagesToRect(int count, const QRect& rect,
                                                                               double fairness) const
{
    QList<KXTemplateAreaDefinition> definitions;
    if (count <= 0)
        return definitions;
    if (count == 1) {
        // QRect's right and bottom are inclusive, so one is added to get the true extent.
        const QRectF area(rect.left(), rect.top(), rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1);
        const QSizeF usable = myPage ? myPage->usableSize() : QSizeF(1, 1);
        definitions << KXTemplateAreaDefinition(FOTO_AREA,
                                                QRectF(area.left() / usable.width(), area.top() / usable.height(),
                                                       area.width() / usable.width(),
                                                       area.height() / usable.height()));
        return definitions;
    }
    // Starting from INITIAL_FAIRNESS, k stays between 1 and count - 1, so both parts get a photo
    // and the recursion ends. Of 5 photos, k starts from 2 and the second part takes the rest.
    const int k = randomizeFairness(count / 2, count, fairness);
    const int w = rect.right() - rect.left();
    const int h = rect.bottom() - rect.top();
    QRect firstPart;
    QRect secondPart;
    // The parts overlap by two units, and the second reaches one unit
    // beyond its parent: the areas meet without a gap.
    if (w > h) {
        // Multiplying before dividing keeps the integer share from collapsing to 0. For 4 photos
        // on 0 to 99 with k = 2, s is 50 before the random change; with 50 the parts are 0 to 50
        // and 49 to 100.
        const int s = randomizeFairness(k * (w + 1) / count, w + 1, fairness);
        firstPart.setCoords(rect.left(), rect.top(), rect.left() + s, rect.bottom());
        secondPart.setCoords(rect.left() + s - 1, rect.top(), rect.right() + 1, rect.bottom());
    } else {
        const int s = randomizeFairness(k * (h + 1) / count, h + 1, fairness);
        firstPart.setCoords(rect.left(), rect.top(), rect.right(), rect.top() + s);
        secondPart.setCoords(rect.left(), rect.top() + s - 1, rect.right(), rect.bottom() + 1);
    }
    const double reduced = reduceFairness(fairness);
    definitions << distributeImagesToRect(k, firstPart, reduced);
    definitions << distributeImagesToRect(count - k, secondPart, reduced);
    return definitions;
}

KXUnconfiguredTemplate KXAutoCollageGenerator::createLayoutTemplateSkeleton(KXPage* page)
{
    KXUnconfiguredTemplate skeleton = KXUnconfiguredTemplate::create(LAYOUTS);
    const QString created = QDateTime::currentDateTime().toString(Qt::ISODate);
    skeleton.setName(created);
    // The model holds a template as a page's layout only when it has a
    // design element id: the collage takes one from its time of making.
    skeleton.setDesignElementID(KXDesignElementID(QStringLiteral("collage-") + created));
    // Without a page the template stays free of page types and articles.
    if (page) {
        skeleton.setPageTypes(page->pageType());
        if (page->article().isValid())
            skeleton.setArticles({page->article().articleId()});
    }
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
