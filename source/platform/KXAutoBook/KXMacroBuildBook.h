#pragma once

#include "KXMacroModel.h"

#include <QPointer>

class KXAutoBookRankingController;
class KXFotiliModel;
class KXProgressDialogController;

// Builds the product from the book model as one undo step: sets its page
// count, fills its pages with the tagged photos and makes the last page a
// map of the book's region when the book wants one. With the ranking
// controller the photos go in capture order by its page plan (moments
// together), each page's photos get places that suit their number and
// shapes and differ from page to page, and the cover gets the ranking's
// cover photo; without it the book compiler spreads the photos evenly in
// the design style's layouts. Every photo it places is fitted, optimised
// and corrected for red eyes as the photo preferences say for a photo put
// in by hand (KXShownFotoSettings). After doUpdateLandMapOnly() on the book
// model only the map page is renewed. The progress, when given, steps once
// per page.
class KXMacroBuildBook : public KXMacroModel
{
public:
    KXMacroBuildBook(KXFotiliModel* bookModel, KXModel* product, KXAutoBookRankingController* ranking,
                     KXProgressDialogController* progress);

protected:
    bool doCoreAction() override;

private:
    bool buildPages();

    QPointer<KXFotiliModel> myBookModel;
    KXAutoBookRankingController* myRanking;
    KXProgressDialogController* myProgress;
};
