#include "KXScene.h"

#include "KXPage.h"

KXPage* KXScene::addPage(int pageType)
{
    auto* page = new KXPage(pageType, this);
    myPages.append(page);
    return page;
}
