#pragma once

#include "KXMacroModel.h"

#include <QPointer>

class KXAutoBookRankingController;
class KXFotiliModel;
class KXProgressDialogController;

// Builds the product from the book model as one undo step: sets its page
// count, fills its pages in order with the tagged photos (as the book
// compiler spreads them, in the design style's layouts), and makes the
// last page a map of the book's region when the book wants one. After
// doUpdateLandMapOnly() on the book model only the map page is renewed.
// The progress, when given, steps once per page.
class KXMacroBuildBook : public KXMacroModel
{
public:
    KXMacroBuildBook(KXFotiliModel* bookModel, KXModel* product, KXAutoBookRankingController* ranking,
                     KXProgressDialogController* progress);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXFotiliModel> myBookModel;
    KXAutoBookRankingController* myRanking;
    KXProgressDialogController* myProgress;
};
