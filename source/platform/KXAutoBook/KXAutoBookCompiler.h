#pragma once

#include "KXArticle.h"
#include "KXAutoBookParameters.h"
#include "KXFoto.h"
#include "KXPageModification.h"

#include <QList>

class KXAutoBookRankingController;
class KXProgressDialogController;

// Spreads photos over the pages of a book: the pages in order, each taking
// the next photos of the list, as evenly as the count allows (earlier pages
// take the one more). A page takes no more photos than the design style's
// layouts hold; photos left over then stay out of the book, which the
// caller sees by counting. The ranking and the progress are not used: the
// photos come chosen and sorted.
class KXAutoBookCompiler
{
public:
    KXAutoBookCompiler(const KXAutoBookParameters& parameters, const KXArticle& article, const KXFotoList& fotos,
                       KXAutoBookRankingController* ranking, KXProgressDialogController* progress);

    // One modification per page, naming the page's photos.
    QList<KXPageModification> distributeFotosToPages() const;

private:
    KXAutoBookParameters myParameters;
    KXArticle myArticle;
    KXFotoList myFotos;
};
