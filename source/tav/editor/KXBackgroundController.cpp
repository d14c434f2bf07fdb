#include "KXBackgroundController.h"

#include "KXAreaAbstract.h"
#include "KXAreaBackground.h"
#include "KXFotoChecker.h"
#include "KXMacroChangeBackgroundProperties.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroRemoveContent.h"
#include "KXMacroSetFotoBackground.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXSelectBackgroundTargetDialogController.h"

#include <QDebug>

namespace {
// KXImageBackgroundPosition
const int LEFT_PAGE = 1;
const int RIGHT_PAGE = 4;
const int PAGE_BUNDLE = 8;
// KXAreaBackgroundAlignment
const int ALIGN_LEFT = 1;
const int ALIGN_CENTRE = 2;
const int ALIGN_RIGHT = 3;
// KXPageAlignment masks and the page type of normal (content) pages.
const int LEFT_HAND_PAGES = 0x11;
const int RIGHT_HAND_PAGES = 0x22;
const int NORMAL_PAGES = 8;
// Template layers and area intersection of full-page theme content.
const int THEME_FULL_PAGE_LAYERS = 636;
const int THEME_FULL_PAGE_INTERSECTION = 23;

}

KXBackgroundController::KXBackgroundController(QObject* parent) : KXPhotoFunSubController(parent)
{
    setObjectName(QStringLiteral("backgroundController"));
    // Made by the editor controller: it follows the editor's product.
    if (auto* editor = qobject_cast<KXPhotoFunController*>(parent))
        connect(editor, &KXPhotoFunController::modelChanged, this, [this](KXModel* product) { setModel(product); });
}

void KXBackgroundController::setCurrentlyClickedPage(KXPage* thePage)
{
    myCurrentlyClickedPage = thePage;
}

KXFoto KXBackgroundController::checkedFoto(const KXFoto& foto) const
{
    const KXFotoList checked = KXFotoChecker::checkVariousThingsAbout(
        {foto}, KXPhotoFunController::instance()->currentSafeContainer(), nullptr);
    return checked.value(0);
}

void KXBackgroundController::setBackgroundFoto(KXPage* page, const KXFoto& foto, int position)
{
    if (!page)
        return;
    const KXFoto checked = checkedFoto(foto);
    if (!checked.isValid() || !page->canAcceptBackgroundImage())
        return;
    KXMacroSetFotoBackground(page, checked, position).execute();
}

void KXBackgroundController::setBackgroundFotoCurrentLeftPage(KXFoto theFoto)
{
    setBackgroundFoto(visiblePages().value(0), theFoto, LEFT_PAGE);
}

void KXBackgroundController::setBackgroundFotoCurrentRightPage(KXFoto theFoto)
{
    setBackgroundFoto(KXPageList(visiblePages()).lastIgnoreSpine(), theFoto, RIGHT_PAGE);
}

void KXBackgroundController::setBackgroundFotoCurrentPageBundle(KXFoto theFoto)
{
    setBackgroundFoto(visiblePages().value(0), theFoto, PAGE_BUNDLE);
}

void KXBackgroundController::setBackgroundFotoAllLeftPages(KXFoto theFoto)
{
    setBackgroundFotoToAllPages(theFoto, LEFT_PAGE);
}

void KXBackgroundController::setBackgroundFotoAllRightPages(KXFoto theFoto)
{
    setBackgroundFotoToAllPages(theFoto, RIGHT_PAGE);
}

void KXBackgroundController::setBackgroundFotoAllPageBundle(KXFoto theFoto)
{
    setBackgroundFotoToAllPages(theFoto, PAGE_BUNDLE);
}

KXPageList KXBackgroundController::targetPages(int position) const
{
    if (!model())
        return KXPageList();
    const KXPageList candidates = model()->pages().filter(NORMAL_PAGES, true);
    if (model()->isVarioProduct()) {
        // Every double page shows all parts; the photo goes on the part
        // that is being designed, whatever the position.
        const KXPage* reference = nullptr;
        for (const KXPage* page : currentScene() ? currentScene()->pages() : QList<KXPage*>()) {
            if (page->isUsableAndUnlocked()) {
                reference = page;
                break;
            }
        }
        KXPageList samePart;
        for (KXPage* page : candidates) {
            if (reference && page->offsetInVarioProduct() == reference->offsetInVarioProduct())
                samePart << page;
        }
        return samePart;
    }
    switch (position) {
    case LEFT_PAGE:
        return candidates.filterAlignment(LEFT_HAND_PAGES);
    case RIGHT_PAGE:
        return candidates.filterAlignment(RIGHT_HAND_PAGES);
    case PAGE_BUNDLE:
        return candidates;
    default:
        return KXPageList();
    }
}

void KXBackgroundController::setBackgroundFotoToAllPages(const KXFoto& foto, int position)
{
    const KXFoto checked = checkedFoto(foto);
    if (!checked.isValid())
        return;
    KXPageList pages = KXSelectBackgroundTargetDialogController().askOverwriteExistingBackgrounds(targetPages(position));
    if (position == PAGE_BUNDLE && !model()->isVarioProduct())
        pages = pages.filterAwayHalfScenes();
    QList<KXPage*> accepting;
    for (KXPage* page : pages) {
        if (page->canAcceptBackgroundImage())
            accepting << page;
    }
    if (accepting.isEmpty())
        return;
    KXMacroListOfCommands macro(model());
    macro.beginMacro();
    for (KXPage* page : accepting)
        KXMacroSetFotoBackground(page, checked, position).execute();
    macro.endMacro();
}

void KXBackgroundController::moveActiveImageToBackground(KXPage* page, int position,
                                                         const QList<KXPage*>& acceptingPages)
{
    KXAreaAbstract* area = activeArea();
    if (!page || !(area && area->holdsFoto()) || !area->page())
        return;
    // The image is only taken off its page when the background can take it.
    for (const KXPage* needed : acceptingPages) {
        if (!needed || !needed->canAcceptBackgroundImage())
            return;
    }
    const KXFoto foto = area->foto();
    KXMacroListOfCommands macro(page->model());
    macro.beginMacro();
    area->page()->removeArea(area);
    KXMacroSetFotoBackground(page, foto, position).execute();
    macro.endMacro();
}

void KXBackgroundController::currentImage2BackgroundLeft()
{
    KXPage* page = visiblePages().value(0);
    moveActiveImageToBackground(page, LEFT_PAGE, {page});
}

void KXBackgroundController::currentImage2BackgroundRight()
{
    KXPage* page = visiblePages().isEmpty() ? nullptr : visiblePages().last();
    moveActiveImageToBackground(page, RIGHT_PAGE, {page});
}

void KXBackgroundController::currentImage2BackgroundBoth()
{
    moveActiveImageToBackground(visiblePages().value(0), PAGE_BUNDLE, visiblePages());
}

void KXBackgroundController::alignBackground(int alignment)
{
    // An alignment the background already has would only add an empty step.
    if (!myCurrentlyClickedPage || myCurrentlyClickedPage->backgroundArea()->alignment() == alignment)
        return;
    KXMacroChangeBackgroundProperties(KXChangeBackgroundPropertiesInstruction::alignment(
                                          myCurrentlyClickedPage->backgroundArea(), alignment))
        .execute();
}

void KXBackgroundController::alignBackgroundLeft()
{
    alignBackground(ALIGN_LEFT);
}

void KXBackgroundController::alignBackgroundCenter()
{
    alignBackground(ALIGN_CENTRE);
}

void KXBackgroundController::alignBackgroundRight()
{
    alignBackground(ALIGN_RIGHT);
}

void KXBackgroundController::rotateBackground(int angle)
{
    if (angle % 90 != 0) {
        qWarning() << "Rotation nicht um 90 Grad.";
        return;
    }
    if (!myCurrentlyClickedPage) {
        qWarning() << "Keine Seite getroffen.";
        return;
    }
    KXAreaBackground* background = myCurrentlyClickedPage->backgroundArea();
    KXMacroChangeBackgroundProperties(
        KXChangeBackgroundPropertiesInstruction::rotation(background, background->backgroundRotation() + angle))
        .execute();
}

void KXBackgroundController::rotateBackgroundCW()
{
    rotateBackground(90);
}

void KXBackgroundController::rotateBackgroundCCW()
{
    rotateBackground(270);
}

bool KXBackgroundController::removeActiveAreaFromPage()
{
    KXAreaAbstract* area = activeArea();
    if (!area || !area->page() || !area->model())
        return false;
    KXMacroListOfCommands macro(area->model());
    macro.beginMacro();
    area->page()->removeArea(area);
    macro.endMacro();
    return true;
}

void KXBackgroundController::resetBackgroundTemplates(const QList<KXPage*>& pages)
{
    QList<KXPage*> changed;
    for (KXPage* page : pages) {
        if (page && !page->backgroundArea()->templateId().isEmpty())
            changed << page;
    }
    if (changed.isEmpty())
        return;
    KXMacroListOfCommands macro(changed.first()->model());
    macro.beginMacro();
    for (KXPage* page : changed)
        KXMacroChangeBackgroundProperties(
            KXChangeBackgroundPropertiesInstruction::templateId(page->backgroundArea(), QString()))
            .execute();
    macro.endMacro();
}

void KXBackgroundController::removeBackgroundTemplateOnVisiblePages()
{
    if (myCurrentlyClickedPage)
        resetBackgroundTemplates({myCurrentlyClickedPage.data()});
    else
        resetBackgroundTemplates(visiblePages());
}

void KXBackgroundController::removeThemeFullPageContentOnVisiblePages()
{
    removeThemeFullPageContentOnVisiblePages(true);
}

void KXBackgroundController::removeThemeFullPageContentOnVisiblePages(bool setDefaultTemplate)
{
    const QList<KXPage*> pages = visiblePages();
    if (pages.isEmpty() || !model())
        return;
    KXMacroListOfCommands macro(model());
    macro.beginMacro();
    KXMacroListOfCommands removal(model());
    for (KXPage* page : pages)
        removal.add(new KXMacroRemoveContent(page, THEME_FULL_PAGE_LAYERS, true, THEME_FULL_PAGE_INTERSECTION));
    removal.execute();
    if (setDefaultTemplate)
        resetBackgroundTemplates(pages);
    macro.endMacro();
    emit templatesInBookChanged();
}
