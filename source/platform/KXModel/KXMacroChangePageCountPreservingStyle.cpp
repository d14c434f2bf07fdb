#include "KXMacroChangePageCountPreservingStyle.h"

#include "KXMacroChangePageCount.h"

bool KXMacroChangePageCountPreservingStyle::doCoreAction()
{
    // The new double pages copy the last one's page kinds; no style is laid anew.
    return KXMacroChangePageCount(model(), myTarget, mySilent).execute();
}
