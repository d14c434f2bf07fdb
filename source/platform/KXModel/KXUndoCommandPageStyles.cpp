/*
 * Remembers each page's style when made, writes styles straight into the pages, and sends one
 * signal after the loop, however many pages changed.
 */
#include "KXUndoCommandPageStyles.h"

#include "KXModel.h"
#include "KXPage.h"

KXUndoCommandPageStyles::KXUndoCommandPageStyles(KXModel* model, const QList<KXPage*>& pages,
                                                 const KXDesignElementID& style)
    : KXUndoCommandFunModel(model), myStyle(style)
{
    myPages.reserve(pages.size());
    myOldStyles.reserve(pages.size());
    for (KXPage* page : pages) {
        // The two lists run in parallel: entry i of myOldStyles belongs to page i. A page deleted
        // later leaves a null entry in its place, so the indexes still match.
        myPages << page;
        myOldStyles << page->designStyleID();
    }
}

void KXUndoCommandPageStyles::redo()
{
    for (const QPointer<KXPage>& page : qAsConst(myPages)) {
        if (page)
            page->myDesignStyle = myStyle;
    }
    announce();
}

void KXUndoCommandPageStyles::undo()
{
    for (int i = 0; i < myPages.size(); ++i) {
        if (KXPage* page = myPages.at(i))
            page->myDesignStyle = myOldStyles.at(i);
    }
    announce();
}

void KXUndoCommandPageStyles::announce() const
{
    if (KXModel* product = model())
        emit product->checkDesignElementFittingToStyle();
}
