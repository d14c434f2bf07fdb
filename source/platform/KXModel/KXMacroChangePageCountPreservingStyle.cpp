#include "KXMacroChangePageCountPreservingStyle.h"

#include "KXModel.h"

bool KXMacroChangePageCountPreservingStyle::doCoreAction()
{
    KXModel* product = model();
    const int minimum = product->hasCover() ? 2 : 1;
    if (myTarget < minimum)
        return false;
    while (product->scenes().size() < myTarget)
        product->appendDoublePage();
    while (product->scenes().size() > myTarget)
        product->removeLastScene();
    return true;
}
