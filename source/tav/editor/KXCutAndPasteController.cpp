/*
 * Moves areas, photos and text between the editor and the system clipboard. Cut and copy store the
 * selected areas as a template; paste looks at the clipboard's formats and takes the template,
 * photo or text path. When the layout is fixed, a pasted template only fills existing areas and a
 * cut clears photo areas instead of deleting them. Template and text pastes share a counter per
 * page that shifts repeated pastes diagonally, and resetPagesToInsertationTimesMap() starts this
 * cascade afresh.
 */
#include "KXCutAndPasteController.h"

#include "KXAreaAbstract.h"
#include "KXAreaCreationController.h"
#include "KXAreaText.h"
#include "KXDirectoryConfig.h"
#include "KXEditorCommon.h"
#include "KXFontTester.h"
#include "KXFoto.h"
#include "KXFotoSafeContainer.h"
#include "KXGraphicsPagesView.h"
#include "KXHtmlFilter.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroPasteAreasFromClipboard.h"
#include "KXMacroPasteClipboard.h"
#include "KXMimeDataBuilder.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageList.h"
#include "KXPhotoFunController.h"
#include "KXRequestEditor.h"
#include "KXScene.h"
#include "KXTemplatePaster.h"
#include "KXUndoController.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMimeData>
#include <QtDebug>

namespace {
const int ABILITY_COPY = 0x80;
const int ABILITY_CUT = 0x40;
const int CLIPBOARD_BUILDING_RULES = 0x803;
const int PAGE_TYPE_WITHOUT_DESIGN = 1;
// Shift per repeated paste, applied to x and y alike.
const qreal CASCADE_STEP = 85;
// A paste whose centre would leave the double page starts the cascade two
// steps up-left of the copied place.
const int CASCADE_RESTART = -2;
// The text area kinds, for the place of a new text area.
const int TEXT_AREA_KINDS = 0x2020;

using KXEditorCommon::editor;

QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

// Gives the page's rectangle relative to the left page of its scene. A page without a scene is
// placed at the origin.
QRectF pageRectInScene(const KXPage* page)
{
    KXScene* scene = page->scene();
    const QPointF offset = scene ? scene->offsetBetween(scene->leftPage(), page) : QPointF();
    return QRectF(offset, page->size());
}

}

KXCutAndPasteController::KXCutAndPasteController(QObject* parent)
    : QObject(parent),
      mySafeContainer(new KXFotoSafeContainer(QDir(KXDirectoryConfig::dataHome()).filePath(QStringLiteral("clipboard"))))
{
    setObjectName(QStringLiteral("cutAndPasteController"));
}

KXCutAndPasteController::~KXCutAndPasteController()
{
    // The container is created with new and has no parent to free it, so it is deleted here.
    delete mySafeContainer;
}

// Without a current scene the layout counts as free.
bool KXCutAndPasteController::layoutIsFixed() const
{
    KXScene* scene = editor()->currentScene();
    return scene && scene->hasLockedPages();
}

void KXCutAndPasteController::clipboardCut()
{
    clipboardCutOrCopyInternal(true);
}

void KXCutAndPasteController::clipboardCopy()
{
    clipboardCutOrCopyInternal(false);
}

void KXCutAndPasteController::clipboardCutOrCopyInternal(bool cut)
{
    const KXAreaAbstractList selected = editor()->selectedAreas();
    if (selected.listIsOneTextAreaWithSelectedText()) {
        // The text area puts its marked text on the clipboard itself.
        if (KXGraphicsPagesView* view = editor()->graphicsPagesView())
            view->sendQKeySequenceToSingleActiveTextArea(QKeySequence(Qt::CTRL + (cut ? Qt::Key_X : Qt::Key_C)));
        return;
    }
    // All needed flags must be present together. A cut needs 0x80 | 0x40 = 0xC0, so a selection
    // offering just 0x80 can be copied but not cut.
    const int needed = cut ? ABILITY_COPY | ABILITY_CUT : ABILITY_COPY;
    if ((selected.combinedAbilities() & needed) != needed) {
        if (!selected.isEmpty())
            KXRequestEditor::instance()->showClipboardCutNotPossibleDueToLockedPages();
        return;
    }
    auto* mimeData = new QMimeData();
    KXMimeDataBuilder::templateMimeData(mimeData, selected, CLIPBOARD_BUILDING_RULES);
    // The clipboard takes ownership of the data object, so it must not be deleted here. The areas
    // are written to it before the cut removes them.
    clipboard()->setMimeData(mimeData, QClipboard::Clipboard);
    if (!cut)
        return;
    // Cutting is one undo step however the areas go.
    KXMacroListOfCommands bracket(selected.first()->model());
    bracket.beginMacro();
    KXAreaCreationController* creation = editor()->areaCreationController();
    if (layoutIsFixed()) {
        // A fixed layout keeps its photo frames; only their photos (and masks) go.
        creation->clearContent(selected.filter(KXAreaTypePhoto));
        KXAreaAbstractList others = selected;
        for (KXAreaAbstract* photo : selected.filter(KXAreaTypePhoto))
            others.removeAll(photo);
        // Deleting an empty list takes the theme content off the pages in
        // view: cutting photos alone must not.
        if (!others.isEmpty())
            creation->deleteAreas(others);
    } else {
        creation->deleteAreas(selected);
    }
    bracket.endMacro();
}

// The order of the tests matters when the clipboard offers several formats: the editor's own
// template wins over photos, and text is the last resort.
void KXCutAndPasteController::clipboardPaste()
{
    const QMimeData* mimeData = clipboard()->mimeData(QClipboard::Clipboard);
    if (!mimeData)
        return;
    if (mimeData->hasFormat(KXMimeDataBuilder::mimeType()))
        pasteTemplate(mimeData);
    else if (KXFotoList::containsFotos(mimeData))
        pasteFotos(editor()->selectedAreas(), mimeData);
    else
        pasteText(mimeData);
}

// Pages under the selection are entered with count 0, so the first paste there already lands 85
// away from the copied areas instead of covering them. A page not entered gets its first paste
// without any shift.
void KXCutAndPasteController::resetPagesToInsertationTimesMap()
{
    myPagesToInsertationTimes.clear();
    for (KXPage* page : KXPageList::intersectingPages(editor()->selectedAreas()))
        myPagesToInsertationTimes.insert(page, 0);
    myLastPastedTextArea = nullptr;
}

void KXCutAndPasteController::pasteTemplate(const QMimeData* mimeData)
{
    const QString templateXml = QString::fromUtf8(mimeData->data(KXMimeDataBuilder::mimeType()));
    qDebug().noquote() << "clipboard template:" << templateXml;
    if (layoutIsFixed()) {
        copyContentOfTemplateIntoExistingAreas(templateXml);
        return;
    }
    // When nothing was pasted the editor is still notified, with an empty list of added areas.
    if (!pasteTemplateOntoPage(templateXml))
        editor()->onAreasAddedNotified(KXAreaAbstractList());
}

void KXCutAndPasteController::copyContentOfTemplateIntoExistingAreas(const QString& templateXml)
{
    KXMacroPasteAreasFromClipboard macro(editor()->activePage(), editor()->selectedAreas(), templateXml);
    // Nothing to copy leaves no empty step in the undo history.
    if (!macro.changesSomething() || !macro.execute())
        KXRequestEditor::instance()->showClipboardPasteNotPossibleDueToLockedPages();
}

// One usable, unlocked page permits any template. Otherwise the template must consist of text
// areas alone.
bool KXCutAndPasteController::pasteTemplateAllowed(const QString& templateXml) const
{
    KXScene* scene = editor()->currentScene();
    if (scene && !scene->usableAndUnlockedPages().isEmpty())
        return true;
    return KXTemplatePaster::hasOnlyTextAreas(KXTemplatePaster::areaDefinitions(templateXml));
}

bool KXCutAndPasteController::pasteTemplateOntoPage(const QString& templateXml)
{
    KXScene* scene = editor()->currentScene();
    if (!scene)
        return false;
    if (!pasteTemplateAllowed(templateXml)) {
        KXRequestEditor::instance()->showClipboardPasteNotPossibleDueToLockedPages();
        return false;
    }
    KXPage* page = editor()->activePage();
    if (!page || page->pageType() == PAGE_TYPE_WITHOUT_DESIGN)
        page = scene->firstUsableAndUnlockedPage();
    // Unreadable clipboard content pastes nothing and leaves no undo step.
    if (!page || KXTemplatePaster::areaDefinitions(templateXml).isEmpty())
        return false;
    // Computing the offset also advances the page's paste counter, so the checks that turn content
    // away come first.
    const QPointF offset = calculateTranslationForAreasToBePasted(page, areaListOfClipboardTemplate(page, templateXml));
    KXMacroListOfCommands bracket(scene->model());
    bracket.beginMacro();
    KXMacroPasteClipboard paste(scene, page, templateXml, offset);
    const bool pasted = paste.execute();
    // The bracket is closed before the result is looked at, so a failed paste does not leave it
    // open.
    bracket.endMacro();
    if (!pasted)
        return false;
    // The product reported the pasted areas (notifyNewAreasAdded).
    editor()->selectLastAddedAreas();
    return true;
}

// Measures where the template's areas would land without pasting them: the macro is only asked for
// its page mapping at zero offset and never executed. The areas built for this are temporary and
// deleted once their frames have been moved from page to scene coordinates.
QList<QRectF> KXCutAndPasteController::areaListOfClipboardTemplate(KXPage* page, const QString& templateXml) const
{
    QList<QRectF> frames;
    KXScene* scene = editor()->currentScene();
    if (!scene)
        return frames;
    const KXMacroPasteClipboard measure(scene, page, templateXml, QPointF());
    for (const auto& entry : measure.calculateTemplate2PageMapping()) {
        const QPointF offset = pageRectInScene(entry.first).topLeft();
        const KXAreaAbstractList areas = KXTemplatePaster::instance()->buildAreas(entry.second);
        for (const KXAreaAbstract* area : areas)
            frames << area->rect().translated(offset);
        qDeleteAll(areas);
    }
    return frames;
}

// Returns the shift for the next paste and records it. On a page not seen before, successive
// pastes get 0, 85, 170 and so on. When a centre would leave the scene the count is set to -2 and
// the shift is -170; the pastes after that get (-2 + 1) * 85 = -85, then 0, then 85 again.
QPointF KXCutAndPasteController::calculateTranslationForAreasToBePasted(KXPage* page,
                                                                        const QList<QRectF>& areasInScene)
{
    if (!myPagesToInsertationTimes.contains(page)) {
        myPagesToInsertationTimes.insert(page, 0);
        return QPointF(0, 0);
    }
    const int times = myPagesToInsertationTimes.value(page);
    const qreal step = (times + 1) * CASCADE_STEP;
    if (centerOfEveryToBePastedAreaIsAboveTheSceneBottomRight(page->scene(), areasInScene, QPointF(step, step))) {
        myPagesToInsertationTimes.insert(page, times + 1);
        return QPointF(step, step);
    }
    myPagesToInsertationTimes.insert(page, CASCADE_RESTART);
    return QPointF(CASCADE_RESTART * CASCADE_STEP, CASCADE_RESTART * CASCADE_STEP);
}

// Tests the right and bottom edges, where the cascade is heading. With the right edge at 1000, a
// centre at 950 shifted by 85 reaches 1035 and fails; a centre exactly on the edge fails too. A
// missing scene or an empty list passes.
bool KXCutAndPasteController::centerOfEveryToBePastedAreaIsAboveTheSceneBottomRight(
    const KXScene* scene, const QList<QRectF>& areasInScene, const QPointF& offset) const
{
    if (!scene)
        return true;
    const QRectF bounds = scene->sceneRect();
    for (const QRectF& frame : areasInScene) {
        const QPointF centre = frame.center() + offset;
        if (centre.x() >= bounds.right() || centre.y() >= bounds.bottom())
            return false;
    }
    return true;
}

void KXCutAndPasteController::pasteFotos(const KXAreaAbstractList& selectedAreas, const QMimeData* mimeData)
{
    const KXFotoList fotos(mimeData, mySafeContainer);
    KXScene* scene = editor()->currentScene();
    if (fotos.isEmpty() || !scene)
        return;
    const bool ownList = mimeData->hasFormat(KXFotoList::mimeType());
    // In a scene with a design template, photos need a photo area in the scene or in the
    // selection; otherwise the paste ends before any undo bracket is opened.
    if (scene->containsDesignTemplate() && !scene->hasArea(KXAreaTypePhoto, 1)
        && selectedAreas.filter(KXAreaTypePhoto).isEmpty())
        return;
    KXMacroListOfCommands bracket(scene->model());
    bracket.beginMacro();
    // Photos from other programs replace the selection; our own list fills
    // it. Deleting nothing would take the theme content off instead.
    if (!scene->containsDesignTemplate() && !ownList && !selectedAreas.isEmpty())
        editor()->areaCreationController()->deleteAreas(selectedAreas);
    // Adding inside the same bracket as the deletion lets one undo bring the replaced areas back.
    editor()->addFotos(fotos);
    bracket.endMacro();
}

// HTML is preferred when both forms are offered. simplified() trims the text and turns runs of
// white space, line breaks included, into single spaces, so two pasted lines become one.
QString KXCutAndPasteController::decodeText(const QMimeData* mimeData)
{
    if (mimeData->hasHtml())
        return KXHtmlFilter::filterClipboardText(mimeData->html().simplified());
    if (mimeData->hasText())
        return KXFontTester::instance()->replaceMSShell(mimeData->text().simplified());
    return QString();
}

void KXCutAndPasteController::pasteText(const QMimeData* mimeData)
{
    const QString text = decodeText(mimeData);
    if (text.isEmpty())
        return;
    if (auto* active = qobject_cast<KXAreaText*>(editor()->activeArea())) {
        KXMacroListOfCommands bracket(active->model());
        bracket.beginMacro();
        active->insertText(text);
        bracket.endMacro();
        return;
    }
    // Without a place of its own the text goes where a new area goes.
    KXAreaAbstract* area = editor()->areaCreationController()->newArea(
        KXAreaTypeText, calculatePosititonForNewAreaTextOfClipBoardTextContent(), text);
    // The new area is remembered so that the next text paste can measure the cascade against it.
    if (area)
        myLastPastedTextArea = area;
}

// Takes the place a new text area would get and shifts it by the page's cascade. The counter is
// the one template pastes use, so both kinds advance it together.
KXPhotoFunPosition KXCutAndPasteController::calculatePosititonForNewAreaTextOfClipBoardTextContent()
{
    KXPhotoFunPosition position =
        editor()->areaCreationController()->findNewAreaPosition(KXPhotoFunPosition(), TEXT_AREA_KINDS);
    KXPage* page = editor()->activePage();
    if (!page)
        page = position.page();
    if (!page)
        return {};
    // Without an earlier pasted text area on a page the list stays empty and the shift passes the
    // edge test unmeasured; the check on position.pages() below then catches a place off the
    // pages.
    QList<QRectF> measured;
    if (myLastPastedTextArea && myLastPastedTextArea->page())
        measured << myLastPastedTextArea->rectInModel();
    position.setRect(position.rect().translated(calculateTranslationForAreasToBePasted(page, measured)));
    // A place beside every page falls back to where a new area goes anyway.
    if (position.pages().isEmpty())
        return {};
    return position;
}
