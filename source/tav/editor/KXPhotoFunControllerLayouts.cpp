/*
 * Changes layouts on the current double page, mostly through macros, and keeps the spine text in
 * step with the title. Commands that would set the spine text wait in myPendingSpineTextCommands,
 * which owns them; onTitleAreaModified decides whether they still fit, and copyTitleContentToSpine
 * runs the first and drops the rest. The title-to-spine action is the switch for all this, and
 * updateCopyTitleTextToSpineOption turns it off once the two texts differ. The remaining methods
 * write the scene to PDF or report a page's layout as XML.
 */
#include "KXPhotoFunController.h"

#include "KXUniqueFilenameMaker.h"
#include "KXLogger.h"
#include "KXPhotoFunPosition.h"
#include "KXActionRegistry.h"
#include "KXMacroListOfCommands.h"
#include "KXPage.h"
#include "KXRequestEditor.h"
#include "KXAreaText.h"
#include "KXMacroCopyLayout.h"
#include "KXMacroMirrorAreas.h"
#include "KXMacroSetPageTemplates.h"
#include "KXTemplateBuilder.h"
#include "KXTemplateRegistry.h"
#include "KXTemplateWriter.h"
#include "KXUndoCommandAreaListRemoveRedEyes.h"
#include "KXUndoCommandAreaSetText.h"
#include "KXScene.h"

#include <QAction>
#include <QDir>

// ---- layouts and areas of the current double page

namespace {
const int MIRROR_TOP_BOTTOM = 1;
const int MIRROR_LEFT_RIGHT = 2;
const int ALL_AREA_TYPES = 0x7F7F;
const int INTERSECTING_TARGET_PAGE = 22;
const int LAYOUT_PAGE_TYPE = 8;
const qint64 CANVAS_CLASS = 0x20;
const int FRAMELESS_INSERTION = 1;
const int FRAMELESS_CHANGE_RULE = 0x14;
const int SECOND_TEXT_KIND = 0x2000;
const int SPINE_PAGE_TYPES = 0xF03E1;
const int TITLE_TO_SPINE = 520;
const int PDF_RENDERING_RULE = 6434816;
const int LAYOUT_BUILDING_RULES = 0xB23;
// Longer titles do not fit on a spine.
const int LONGEST_SPINE_TITLE = 99;

// Null and areas that hold no text both give an empty string, so callers that must tell a missing
// area from an empty one test the pointer themselves.
QString areaText(const KXAreaAbstract* area)
{
    const auto* text = qobject_cast<const KXAreaText*>(area);
    return text ? text->text() : QString();
}

// "test<n>.pdf" in the folder, or the first free "test<n> (<k>).pdf" when
// that file is there already: files written before are kept.
QString freePdfName(const QDir& folder, int pageNumber)
{
    const QFileInfo wanted(folder.filePath(QStringLiteral("test%1.pdf").arg(pageNumber)));
    return KXUniqueFilenameMaker::makeHumanCompatibleUniqueFileName(wanted, false).absoluteFilePath();
}
} // namespace

void KXPhotoFunController::mirrorLayoutHorizontally()
{
    mirrorLayout(MIRROR_TOP_BOTTOM);
}

void KXPhotoFunController::mirrorLayoutVertically()
{
    mirrorLayout(MIRROR_LEFT_RIGHT);
}

// A selection limits the mirroring to its areas; without one the whole scene is mirrored. With
// neither, no macro is run.
void KXPhotoFunController::mirrorLayout(int mirrorRule)
{
    KXAreaAbstractList areas = selectedAreas();
    if (areas.isEmpty() && currentScene())
        areas = currentScene()->areas();
    if (!areas.isEmpty())
        KXMacroMirrorAreas(areas, mirrorRule).execute();
}

void KXPhotoFunController::copyLeftLayoutToRight()
{
    copyLayout(0, 1);
}

void KXPhotoFunController::copyRightLayoutToLeft()
{
    copyLayout(1, 0);
}

// The indexes are positions in the scene's page list, 0 for left and 1 for right, so a scene with
// a single page is left alone.
void KXPhotoFunController::copyLayout(int fromIndex, int toIndex)
{
    KXScene* scene = currentScene();
    if (!scene || scene->pages().size() < 2)
        return;
    KXPage* source = scene->pages().at(fromIndex);
    KXPage* target = scene->pages().at(toIndex);
    KXMacroListOfCommands macro(model());
    // The bracket joins copying and mirroring, so that undo takes both back in one step.
    macro.beginMacro();
    KXMacroCopyLayout(source, target).execute();
    // Mirroring puts what lay at the outer edge of the source page at the outer edge of the facing
    // page. The areas are collected after the copy, because they are the ones to be mirrored.
    KXMacroMirrorAreas(target->intersectingAreas(INTERSECTING_TARGET_PAGE, ALL_AREA_TYPES), MIRROR_LEFT_RIGHT)
        .execute();
    macro.endMacro();
}

void KXPhotoFunController::removePhotoFrame()
{
    KXTemplateRegistry* registry = KXTemplateRegistry::instance();
    if (!registry->hasFrameCategories(KXTemplateContext(article(), LAYOUT_PAGE_TYPE, KXArticleVariants())))
        return;
    // The template is looked up by its literal German name, so these strings must match the
    // registry and must not be translated.
    const QString name = isCurrentArticleClass(KXArticleClass(CANVAS_CLASS)) ? QStringLiteral("Leinwand Ohne Rahmen")
                                                                              : QStringLiteral("Poster Ohne Rahmen");
    KXMacroSetPageTemplates(activePage(), {registry->findTemplateByName(name)}, FRAMELESS_INSERTION,
                            FRAMELESS_CHANGE_RULE)
        .execute();
}

void KXPhotoFunController::toggleSpineLogo()
{
    KXModel* product = model();
    if (!product->hasSpine())
        return;
    KXMacroListOfCommands macro(product);
    macro.beginMacro();
    product->setSpineLogo(!product->hasSpineLogo());
    macro.endMacro();
}

void KXPhotoFunController::updateAreaContentWatcher(const KXAreaAbstractList& areas)
{
    // An unchanged list returns early, so repeated calls do not connect an area twice, which would
    // run onAreaContentChanged twice for one change.
    if (areas == myWatchedAreas)
        return;
    // The old areas are disconnected before the list is replaced; afterwards nothing would
    // remember which ones to release.
    for (KXAreaAbstract* area : qAsConst(myWatchedAreas)) {
        if (area)
            disconnect(area, &KXAreaAbstract::contentChanged, this, &KXPhotoFunController::onAreaContentChanged);
        connectOrDisconnectTitleArea(area, false);
    }
    myWatchedAreas = areas;
    for (KXAreaAbstract* area : qAsConst(myWatchedAreas)) {
        if (area)
            connect(area, &KXAreaAbstract::contentChanged, this, &KXPhotoFunController::onAreaContentChanged);
        connectOrDisconnectTitleArea(area, true);
    }
}

void KXPhotoFunController::connectOrDisconnectTitleArea(KXAreaAbstract* area, bool connect) const
{
    Q_UNUSED(area)
    Q_UNUSED(connect)
}

void KXPhotoFunController::onAreaContentChanged(KXAreaAbstract* theArea)
{
    if (theArea && theArea->areaType() == SECOND_TEXT_KIND)
        updateCopyTitleTextToSpineOption();
}

bool KXPhotoFunController::isCopyTitleTextToSpineOptionActive() const
{
    QAction* option = KXActionRegistry::instance()->action(TITLE_TO_SPINE);
    // An unregistered action counts as switched off.
    return option && option->isChecked();
}

// Can only switch the option off, also when spine or title is missing. The raw texts are compared:
// the title "Our", line break, "Year" does not equal the spine text "Our Year", so the option is
// unchecked.
void KXPhotoFunController::updateCopyTitleTextToSpineOption()
{
    if (!isCopyTitleTextToSpineOptionActive())
        return;
    const KXAreaAbstract* spine = model()->spineArea(SPINE_PAGE_TYPES);
    const KXAreaAbstract* title = model()->titleArea();
    // Line breaks count: a title of two lines is no longer what the spine says.
    if (!spine || !title || areaText(spine) != areaText(title))
        KXActionRegistry::instance()->checkAction(TITLE_TO_SPINE, false);
}

void KXPhotoFunController::writeCurrentSceneToPdf()
{
    KXScene* scene = currentScene();
    if (!scene)
        return;
    const QDir home(QDir::homePath());
    const QList<KXPage*> pages = scene->pages();
    // File numbers start at 1: a double page gives test1.pdf and test2.pdf in the home folder, if
    // those names are free.
    for (int i = 0; i < pages.size(); ++i)
        scene->renderPageAsPDF(freePdfName(home, i + 1), pages.at(i), PDF_RENDERING_RULE);
}

void KXPhotoFunController::removeRedEyes()
{
    KXLogger::instance()->legacyLog(QStringLiteral("RE"));
    // The command is built first because only it knows how many photos it would correct. It is
    // deleted here when that is none; once added, it is left to the macro.
    auto* command = new KXUndoCommandAreaListRemoveRedEyes(selectedAreas(), nullptr, nullptr);
    // Without a photo to correct there is no undo step.
    if (command->count() == 0) {
        delete command;
        return;
    }
    KXMacroListOfCommands macro(model());
    macro.add(command);
    macro.execute();
}

// Takes ownership: a command still waiting is deleted by clearPendingSpineTextCommands, so the
// caller must not free it.
void KXPhotoFunController::addPendingSpineTextCommand(KXUndoCommandAreaSetText* command)
{
    if (command)
        myPendingSpineTextCommands << command;
}

void KXPhotoFunController::clearPendingSpineTextCommands()
{
    // qDeleteAll frees the commands but leaves their pointers in the list, hence the clear right
    // after.
    qDeleteAll(myPendingSpineTextCommands);
    myPendingSpineTextCommands.clear();
}

// The title as one line, the way a spine shows it.
QString KXPhotoFunController::titleTextForSpine() const
{
    const KXAreaAbstract* title = model()->titleArea();
    // One space replaces one line break, so the length stays the same and onTitleAreaModified can
    // compare it with the number of characters added.
    return title ? areaText(title).replace(QStringLiteral("\n"), QStringLiteral(" ")) : QString();
}

// Decides whether the waiting spine texts survive an edit of the title. They are kept while the
// option is on and an existing spine shows another text; otherwise they are deleted.
void KXPhotoFunController::onTitleAreaModified(int thePosition, int charsRemoved, int charsAdded)
{
    const QString title = titleTextForSpine();
    const KXAreaAbstract* spine = model()->spineArea(SPINE_PAGE_TYPES);
    const bool spineDiffers = spine && areaText(spine) != title;
    // The whole title put anew as it was (an undo, a reload): the spine
    // text waiting for it still fits.
    const bool sameTitleAgain = thePosition == 0 && charsRemoved == charsAdded && charsAdded == title.size();
    // For the title "Summer" this is a change at position 0 with 6 characters removed and 6 added.
    // Equal counts do not prove equal text, so a waiting command must also carry that very title.
    if (sameTitleAgain) {
        for (const KXUndoCommandAreaSetText* command : qAsConst(myPendingSpineTextCommands))
            if (command->newText() == title)
                return;
    }
    if (hasProduct() && spineDiffers && isCopyTitleTextToSpineOptionActive())
        return;
    clearPendingSpineTextCommands();
}

void KXPhotoFunController::copyTitleContentToSpine()
{
    auto* title = qobject_cast<KXAreaText*>(model()->titleArea());
    // Returning here keeps the waiting commands; past this point they are used or deleted.
    if (!isCopyTitleTextToSpineOptionActive() || !hasProduct() || !title || myPendingSpineTextCommands.isEmpty())
        return;
    const QString text = titleTextForSpine();
    const KXAreaAbstract* spine = model()->spineArea(SPINE_PAGE_TYPES);
    // A title of 99 characters is still copied, one of 100 is not, and its waiting commands are
    // dropped below.
    if (spine && areaText(spine) != text && text.size() <= LONGEST_SPINE_TITLE) {
        KXMacroListOfCommands macro(model());
        macro.beginMacro();
        // takeFirst removes the command from the list, so the clearing at the end does not delete
        // what the macro now holds.
        macro.add(myPendingSpineTextCommands.takeFirst());
        // The copy must not count as a change of the title.
        QTextDocument* document = title->textDocument();
        const bool wasBlocked = document->blockSignals(true);
        macro.execute();
        macro.endMacro();
        // Restores the earlier state instead of simply unblocking, so a block set by a caller
        // stays in force.
        document->blockSignals(wasBlocked);
    }
    clearPendingSpineTextCommands();
}

void KXPhotoFunController::printLayoutOnActivePage() const
{
    KXPage* page = activePage();
    if (!page)
        return;
    // The active area decides the page: its position is normalized to find the page it belongs to,
    // which may differ from the active one. If that yields no page, the active page stays.
    if (KXAreaAbstract* area = activeArea()) {
        if (KXPage* areaPage = KXPhotoFunPosition(area->page(), area->rect(), area->angle()).normalized().page())
            page = areaPage;
    }
    const KXUnconfiguredTemplate layout = KXTemplateBuilder::buildLayoutTemplate(page, LAYOUT_BUILDING_RULES, 0);
    // toSize rounds the usable page size to whole numbers before it goes into the XML.
    const QDomDocument xml = KXTemplateWriter().buildXML2FromTemplates(
        {layout}, KXPhotoFunPosition(page, QPointF()).usablePageSize().toSize());
    KXRequestEditor::instance()->informationAboutLayout(xml.toString(2));
}
