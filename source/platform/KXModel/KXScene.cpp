#include "KXScene.h"

#include "KXModel.h"
#include "KXPage.h"

KXPage* KXScene::addPage(int pageType)
{
    auto* page = new KXPage(pageType, this);
    myPages.append(page);
    return page;
}

KXModel* KXScene::model() const
{
    return qobject_cast<KXModel*>(parent());
}

int KXScene::index() const
{
    KXModel* owner = model();
    return owner ? owner->scenes().indexOf(const_cast<KXScene*>(this)) : -1;
}
