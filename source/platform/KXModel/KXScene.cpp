#include "KXScene.h"

#include "KXAreaAbstract.h"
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

KXArticle KXScene::article() const
{
    KXModel* owner = model();
    return owner ? owner->article() : KXArticle::null();
}

void KXScene::setContentAllowed(bool masks, bool cliparts, bool backgrounds)
{
    myMasksAllowed = masks;
    myClipartsAllowed = cliparts;
    myBackgroundsAllowed = backgrounds;
}

int KXScene::index() const
{
    KXModel* owner = model();
    return owner ? owner->scenes().indexOf(const_cast<KXScene*>(this)) : -1;
}

QSize KXScene::usableSize() const
{
    qreal width = 0;
    qreal height = 0;
    for (const KXPage* page : myPages) {
        width += page->size().width();
        height = qMax(height, page->size().height());
    }
    return QSizeF(width, height).toSize();
}

KXAreaAbstractList KXScene::areas() const
{
    KXAreaAbstractList result;
    for (const KXPage* page : myPages)
        result += page->areas();
    return result;
}

KXAreaAbstractList KXScene::qrCodeAreas(const KXFoto& foto) const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : areas().filter(KXAreaQRCode)) {
        if (KXFoto(area->content()) == foto)
            result << area;
    }
    return result;
}

QList<KXPage*> KXScene::usableAndUnlockedPages() const
{
    QList<KXPage*> result;
    for (KXPage* page : myPages) {
        if (page->isUsable() && !page->isLocked())
            result << page;
    }
    return result;
}

bool KXScene::hasUsableAndUnlockedLeftPage() const
{
    const KXPage* page = leftPage();
    return page && page->isUsable() && !page->isLocked();
}

bool KXScene::hasUsableAndUnlockedRightPage() const
{
    const KXPage* page = rightPage();
    return page && page->isUsable() && !page->isLocked();
}

bool KXScene::hasLockedPages() const
{
    for (KXPage* page : myPages) {
        if (page->isLocked())
            return true;
    }
    return false;
}

bool KXScene::containsPage(const KXPage* page) const
{
    return page && myPages.contains(const_cast<KXPage*>(page));
}

bool KXScene::canCreateArea(int areaTypeMask) const
{
    return (myCreatableAreaTypes & areaTypeMask) != 0 && !usableAndUnlockedPages().isEmpty();
}
