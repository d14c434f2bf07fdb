#pragma once

#include "KXAbstractPriceCalculator.h"
#include "KXArticlePriceCalculator.h"
#include "KXModelAddOnStatistic.h"

class KXModel;

// The price inputs of a designed project, taken from its document: paying
// templates, map and video areas, pages, the video, spot-colour and
// fly-leaf add-ons. Every query walks the project anew; the calculator is
// meant to live for one computation on the project of the moment.
class KXModelPriceCalculator : public KXAbstractPriceCalculator
{
public:
    explicit KXModelPriceCalculator(KXModel* model);

    QMap<KXPriceClass, int> boughtAdditionalContent() const override;
    int countMapAreas() const override;
    // One video placed twice with the same frame bounds counts once.
    int countVideoAreas() const override;
    int countPages() const override;
    KXPriceClass videoAddOn() const override;
    KXPriceClass spotColorAddOn() const override;
    KXArticle article() const override;
    KXPriceClass flyLeafAddOn() const override;
    // The variants of the project's one fly-leaf supplement; none when it
    // has none or several.
    KXArticleVariants flyLeafVariant() const override;

    // What the product dialogs start from.
    KXModelAddOnStatistic createAddOnStatistic() const;
    // The unit price the project would have with the given number of pages
    // (none below 0), everything else as it is: pages beyond those the
    // article includes are priced in page packages begun.
    KXMoney unitPriceWithPages(int pages) const;

private:
    KXArticlePriceCalculator myArticleCalculator;
    KXModel* myModel;
};
