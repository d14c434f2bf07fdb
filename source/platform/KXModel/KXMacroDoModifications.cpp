#include "KXMacroDoModifications.h"

#include "KXAreaFoto.h"
#include "KXAreaType.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXShownFotoSettings.h"

KXMacroDoModifications::KXMacroDoModifications(KXPage* page, const QList<KXPageModification*>& modifications,
                                               int changeTemplateRule, KXProgressDialogController* progress)
    : KXMacroModel(page ? page->model() : nullptr), myPage(page), myModifications(modifications),
      myChangeTemplateRule(changeTemplateRule)
{
    // A page's few areas are made too fast to show progress for.
    Q_UNUSED(progress)
}

KXMacroDoModifications::~KXMacroDoModifications()
{
    qDeleteAll(myModifications);
}

KXPage* KXMacroDoModifications::pageHoldingCentre(KXPage* page, QRectF& rect)
{
    // A collage over the double page gives each area to the page that
    // holds its centre, in that page's units.
    KXScene* scene = page->scene();
    if (!scene)
        return page;
    const QPointF onDoublePage = rect.center() + scene->offsetBetween(scene->leftPage(), page);
    for (KXPage* each : scene->pages()) {
        const QPointF origin = scene->offsetBetween(scene->leftPage(), each);
        if (onDoublePage.x() < origin.x() + each->size().width() || each == scene->pages().last()) {
            if (each != page)
                rect.translate(scene->offsetBetween(each, page));
            return each;
        }
    }
    return page;
}

bool KXMacroDoModifications::doCoreAction()
{
    myCreated.clear();
    if (!myPage)
        return false;
    for (const KXPageModification* modification : myModifications) {
        for (const KXConfiguredTemplate& configured : modification->templates())
            apply(*modification, configured);
    }
    return !myCreated.isEmpty();
}

void KXMacroDoModifications::apply(const KXPageModification& modification, const KXConfiguredTemplate& configured)
{
    KXPage* page = myPage;
    // Only generated layouts come here: the rule has nothing else to choose.
    Q_UNUSED(myChangeTemplateRule)
    const KXAreaAbstractList before = page->intersectingAreas(modification.areaIntersect(), KXAreaTypePhoto);
    // A collage over the double page takes photos of the other page too.
    // A photo laid out anew keeps its optimisation and red-eye correction;
    // one new to the page (a collage of dropped photos) gets what a photo
    // put into the product gets. The new layout places it.
    const KXShownFotoSettings shownBefore(page->scene() ? page->scene()->areas(KXAreaTypePhoto) : before);
    const KXFotoList fotos = modification.fotos();
    page->setCurrentTemplate(configured, KXPage::LAYOUT_LAYER);
    int next = 0;
    for (const KXTemplateAreaDefinition& definition : configured.areaDefinitions()) {
        if (!definition.isFotoArea())
            continue;
        const QRectF& share = definition.rect();
        const QSizeF size = page->usableSize();
        QRectF rect(share.left() * size.width(), share.top() * size.height(), share.width() * size.width(),
                    share.height() * size.height());
        KXPage* holder = pageHoldingCentre(page, rect);
        // Set up before it goes on the page: one undo command per area.
        auto* area = new KXAreaFoto();
        area->setRect(rect);
        if (next < fotos.size()) {
            area->setFoto(fotos.at(next++));
            shownBefore.giveTo(area);
        }
        myCreated << holder->addPreparedArea(area);
    }
    // Areas of other pages reaching in stay where they are.
    for (KXAreaAbstract* old : before)
        page->removeArea(old);
}
