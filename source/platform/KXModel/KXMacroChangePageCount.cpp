/*
 * Brings the number of inner pages to the wanted count by adding or removing whole scenes at the
 * end. Pages of the cover types are not counted.
 */
#include "KXMacroChangePageCount.h"

#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

namespace {
int numberedPages(const KXScene* scene)
{
    int count = 0;
    for (const KXPage* page : scene->pages()) {
        if (!page->isType(KXModel::COVER_PAGE_TYPES))
            ++count;
    }
    return count;
}
}

std::unique_ptr<KXMacroChangePageCount> KXMacroChangePageCount::createAddChunk(KXModel* model, bool silent)
{
    // Without a model the count is 0, which doCoreAction() rejects before touching the product.
    const int pages = model ? model->rangeOfAllNormalPages().countElements() + model->pageIncrement() : 0;
    return std::make_unique<KXMacroChangePageCount>(model, pages, silent);
}

bool KXMacroChangePageCount::doCoreAction()
{
    Q_UNUSED(mySilent)
    KXModel* product = model();
    if (myPageCount < 1)
        return false;
    int pages = product->rangeOfAllNormalPages().countElements();
    // Whole double pages may overshoot: from 24 pages, a target of 27 gives 28 with two pages
    // each. The loop below leaves that alone, since 28 - 2 is under 27.
    while (pages < myPageCount) {
        if (!product->canAddFurtherPages())
            return false;
        product->appendDoublePage();
        pages += numberedPages(product->scenes().last());
    }
    // The scene at the editor's start index is never removed.
    while (product->scenes().size() > product->editorStartSceneIndex() + 1) {
        const int last = numberedPages(product->scenes().last());
        if (last == 0 || pages - last < myPageCount)
            break;
        product->removeLastScene();
        pages -= last;
    }
    return true;
}
