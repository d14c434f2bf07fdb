#include "KXMacroBuildBook.h"

#include "KXAreaOsm.h"
#include "KXAutoBookCompiler.h"
#include "KXFotiliModel.h"
#include "KXMacroApplyStyle.h"
#include "KXMacroChangePageCount.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageList.h"
#include "KXProgressDialogController.h"

namespace {
// The map takes the page within this share of its shorter side.
const double theMapMargin = 0.08;

void putMap(KXPage* page, const KXFotiliModel* book)
{
    for (KXAreaAbstract* old : page->findSomeAreas(KXAreaTypePhoto | KXAreaTypeTileMap))
        page->removeArea(old);
    const QSizeF size = page->size();
    const double margin = qMin(size.width(), size.height()) * theMapMargin;
    auto* map = new KXAreaOsm();
    map->setRect(QRectF(QPointF(margin, margin), size - QSizeF(2 * margin, 2 * margin)));
    map->setGeoPositionRect(book->mapRegion());
    map->setStyling(book->mapStyle());
    page->addPreparedArea(map);
}
}

KXMacroBuildBook::KXMacroBuildBook(KXFotiliModel* bookModel, KXModel* product, KXAutoBookRankingController* ranking,
                                   KXProgressDialogController* progress)
    : KXMacroModel(product), myBookModel(bookModel), myRanking(ranking), myProgress(progress)
{
}

bool KXMacroBuildBook::doCoreAction()
{
    if (!myBookModel || !model())
        return false;
    KXModel* product = model();
    const bool mapOnly = myBookModel->takeLandMapOnly();
    if (!mapOnly && myBookModel->pageCount() > 0
        && product->rangeOfAllNormalPages().countElements() != myBookModel->pageCount())
        KXMacroChangePageCount(product, myBookModel->pageCount(), true).execute();

    const KXPageList numbered = product->pages().filterStyleRange(product->rangeOfAllNormalPages());
    if (numbered.isEmpty())
        return false;
    // The map goes on the last page; the photos fill the pages before it.
    const bool withMap = myBookModel->addMap() && numbered.size() > 1;
    if (withMap)
        putMap(numbered.last(), myBookModel);
    if (mapOnly)
        return true;

    const int photoPages = numbered.size() - (withMap ? 1 : 0);
    const KXFotoList fotos = myBookModel->taggedFotos();
    const KXDesignStyle style = myBookModel->designStyleV2();
    const KXAutoBookParameters parameters(myBookModel->addMap(), double(fotos.size()) / photoPages, fotos.size(),
                                          myBookModel->minimumStars(), style, photoPages, -1, -1, false,
                                          myBookModel->bookTitle());
    const KXAutoBookCompiler compiler(parameters, myBookModel->article(), fotos, myRanking, myProgress);
    QList<KXFotoList> groups;
    for (const KXPageModification& page : compiler.distributeFotosToPages())
        groups << page.fotos();
    // Pages the photos do not reach are emptied of photos too.
    while (groups.size() < photoPages)
        groups << KXFotoList();
    const KXIntRange range(1, photoPages);
    KXMacroApplyStyle apply(style, product, myProgress, range, -1, KXFotosForScenePack(groups, false), 0);
    apply.setSelectedUsingSpotColor(myBookModel->spotColor());
    const bool applied = apply.execute();
    if (myProgress) {
        for (int i = 0; i < numbered.size(); ++i)
            myProgress->advance();
    }
    return applied;
}
