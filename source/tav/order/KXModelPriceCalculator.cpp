/*
 * Reads from the project's document the numbers a price is computed from. The queries ask the
 * model directly and keep no result, so two calls with an edit between them can differ. The
 * inherited unitPrice works on these virtual queries, which lets a subclass replace one of them
 * and reuse the rest. createAddOnStatistic gathers the add-on queries into one object.
 */
#include "KXModelPriceCalculator.h"

#include "KXAreaAbstract.h"
#include "KXAreaQRCode.h"
#include "KXModel.h"

#include <QPair>
#include <QSet>

namespace {
const int MAP_AREA_TYPES = 0x4018;
const int VIDEO_AREA_TYPES = 0x1000;
const int CONTENT_STATUS_FILLED = 2;
// Bit 36 does not fit a 32-bit int, hence qint64 and the LL suffix.
const qint64 FLY_LEAF_CLASS = 0x1000000000LL;

// The project's price inputs with another page count.
class KXModelPriceWithPages : public KXModelPriceCalculator
{
public:
    KXModelPriceWithPages(KXModel* model, int pages) : KXModelPriceCalculator(model), myPages(pages) {}
    int countPages() const override { return myPages; }

private:
    int myPages;
};
}

KXModelPriceCalculator::KXModelPriceCalculator(KXModel* model)
    : myArticleCalculator(KXArticle::null(), 0), myModel(model)
{
}

// Counts uses per price class: two templates of one paying class and a free one give a single
// entry with 2. The [] operator starts a missing class at 0.
QMap<KXPriceClass, int> KXModelPriceCalculator::boughtAdditionalContent() const
{
    QMap<KXPriceClass, int> content;
    for (const KXConfiguredTemplate& used : myModel->allTemplates()) {
        const KXPriceClass priceClass(used.priceClass());
        // A template without a price class costs nothing either.
        if (priceClass.isValid() && !priceClass.isFree())
            ++content[priceClass];
    }
    return content;
}

int KXModelPriceCalculator::countMapAreas() const
{
    return myModel->allVisibleAreas(MAP_AREA_TYPES).filter(MAP_AREA_TYPES, CONTENT_STATUS_FILLED, true).size();
}

int KXModelPriceCalculator::countVideoAreas() const
{
    // The set drops repeats of path and bounds together: one path at 0 to 50 twice and at 10 to 50
    // once gives 2.
    QSet<QPair<QString, QPair<int, int>>> distinct;
    for (const KXAreaQRCode* code : myModel->allVisibleAreas(VIDEO_AREA_TYPES).filter<KXAreaQRCode>()) {
        const KXIntRange bounds = code->decoration().frameBounds();
        distinct.insert(qMakePair(code->video().path(), qMakePair(bounds.first(), bounds.last())));
    }
    return distinct.size();
}

int KXModelPriceCalculator::countPages() const
{
    return myModel->numberedPageCount();
}

KXPriceClass KXModelPriceCalculator::videoAddOn() const
{
    return myModel->videoPriceClass();
}

KXPriceClass KXModelPriceCalculator::spotColorAddOn() const
{
    return myModel->usedSpotColorAddOn();
}

KXArticle KXModelPriceCalculator::article() const
{
    return myModel->article();
}

KXPriceClass KXModelPriceCalculator::flyLeafAddOn() const
{
    return myModel->addOns().priceClass(KXArticleClass(FLY_LEAF_CLASS));
}

KXArticleVariants KXModelPriceCalculator::flyLeafVariant() const
{
    const KXArticleList flyLeaves = myModel->addOns().filter(KXArticleClass(FLY_LEAF_CLASS), true);
    return flyLeaves.size() == 1 ? flyLeaves.first().selectedVariants() : KXArticleVariants();
}

KXModelAddOnStatistic KXModelPriceCalculator::createAddOnStatistic() const
{
    const KXPriceClass spot = spotColorAddOn();
    const KXPriceClass video = videoAddOn();
    const QMap<KXPriceClass, int> content = boughtAdditionalContent();
    const int videos = countVideoAreas();
    const int maps = countMapAreas();
    // Maps come before videos; both are plain ints, so swapping them would still compile.
    KXModelAddOnStatistic result(KXContentStatistic(maps, videos, content), video, spot);
    const KXArticleVariants flyLeafVariants = flyLeafVariant();
    result.setFlyLeafAddOn(flyLeafAddOn(), flyLeafVariants);
    return result;
}

KXMoney KXModelPriceCalculator::unitPriceWithPages(int pages) const
{
    // Only countPages differs in the temporary calculator, so the project itself is not changed. A
    // request for -3 pages is priced as 0.
    return KXModelPriceWithPages(myModel, qMax(0, pages)).unitPrice();
}
