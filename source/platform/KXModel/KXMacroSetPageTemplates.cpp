#include "KXMacroSetPageTemplates.h"

#include "KXAreaAbstract.h"
#include "KXAreaType.h"
#include "KXPage.h"

KXMacroSetPageTemplates::KXMacroSetPageTemplates(KXPage* page, const KXTemplateList& templates, int, int)
    : KXMacroModel(page ? page->model() : nullptr), myPage(page), myTemplates(templates)
{
}

bool KXMacroSetPageTemplates::doCoreAction()
{
    if (!myPage || myTemplates.isEmpty() || !myTemplates.first().isValid())
        return false;
    const KXConfiguredTemplate layout = myTemplates.first();
    myPage->setLayoutTemplate(layout);
    if (!layout.id().endsWith(QLatin1String(" Ohne Rahmen")))
        return true;
    const KXAreaAbstractList photos = myPage->findSomeAreas(KXAreaTypePhoto);
    KXAreaAbstract* photo = photos.isEmpty() ? myPage->addArea(KXAreaTypePhoto) : photos.first();
    if (!photo)
        return false;
    photo->setRect(QRectF(QPointF(0, 0), myPage->size()));
    photo->setAngle(0);
    return true;
}
