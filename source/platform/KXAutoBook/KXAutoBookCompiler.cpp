/*
 * Splits the photo list into one share per page and trims each share to the design style's limit.
 * A page count below 1 gives an empty list.
 */
#include "KXAutoBookCompiler.h"

KXAutoBookCompiler::KXAutoBookCompiler(const KXAutoBookParameters& parameters, const KXArticle& article,
                                       const KXFotoList& fotos, KXAutoBookRankingController* ranking,
                                       KXProgressDialogController* progress)
    : myParameters(parameters), myArticle(article), myFotos(fotos)
{
    Q_UNUSED(ranking)
    Q_UNUSED(progress)
}

QList<KXPageModification> KXAutoBookCompiler::distributeFotosToPages() const
{
    QList<KXPageModification> pages;
    const int pageCount = myParameters.pageCount();
    if (pageCount < 1)
        return pages;
    const int limit = myParameters.designStyle().maxFotosPerPage();
    const QList<KXFotoList> shares = myFotos.splitEvenly(pageCount);
    for (const KXFotoList& share : shares) {
        KXPageModification page;
        KXFotoList fotos = share;
        // With a limit of 4, a share of 6 loses its last two photos; they do not move to the next
        // page. A limit of 0 or less means no trimming.
        if (limit > 0 && fotos.size() > limit)
            fotos.erase(fotos.begin() + limit, fotos.end());
        page.setFotos(fotos);
        pages << page;
    }
    return pages;
}
