/*
 * Applies and removes design styles, steers the tabs of the left dock and sets the start month of
 * a product. The style panes announce a choice by signal, and connectStyleSelectionControllers()
 * leads it to the drag-and-drop controller, the assistant or this class. Styles chosen for page
 * ranges pass through applyStyleToPageRanges(), which makes one undo step of them. A running
 * assistant changes the way for several calls: dropped styles and raised tabs then go to it. The
 * pages of a book template are shown with a delay, through a variable that holds the latest
 * request.
 */
#include "KXPhotoFunController.h"

#include "KXPhotoFunControllerHelpers.h"
#include "KXAutoBookController.h"
#include "KXDragAndDropController.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDockWidgetManager.h"
#include "KXEditorSettings.h"
#include "KXStoryboardDockWidgetManager.h"
#include "KXGraphicsPagesView.h"
#include "KXLogger.h"
#include "KXContentControllerRegistry.h"
#include "KXDecorationRegistry.h"
#include "KXDecorationSelectionController.h"
#include "KXMainWindow.h"
#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXMacroListOfCommands.h"
#include "KXPage.h"
#include "KXFotoSelectionController.h"
#include "KXAreaFotoAbstract.h"
#include "KXAppearanceConfig.h"
#include "KXAreaClipart.h"
#include "KXAreaMaskable.h"
#include "KXAreaQRCode.h"
#include "KXContentController.h"
#include "KXDesignStyleRegistry.h"
#include "KXBookTemplatePagesSelectionController.h"
#include "KXDesignStyleSelectionController.h"
#include "KXDesignStyleSelectionControllerBookTemplates.h"
#include "KXDesignStyleTargetDialog.h"
#include "KXMacroApplyStyle.h"
#include "KXMacroRemoveStyle.h"
#include "KXTargetDesignStyleDialog.h"
#include "KXUndoCommandFunModelSetDate.h"
#include "KXScene.h"
#include "KXModelCalendar.h"
#include "KXContentListModel.h"
#include "KXTemplateSelectionControllerThemeContents.h"

#include <QTimer>

#include <QAction>

// ---- design styles, the left dock's tabs and calendar dates

namespace {
// Raw values of KXTabWidgetType: they are wrapped into that type to raise a tab and compared with
// its value() when one was raised.
const int MASKS_TAB = 2;
const int THEMES_TAB = 4;
const int CLIPARTS_TAB = 5;
const int DESIGN_STYLES_TAB = 11;
const int BOOK_TEMPLATES_TAB = 18;
// The kind of content under which the registry keeps the pane that onTabRaiseOnDlpClosed() looks
// up.
const int THEME_CONTENTS_JIG = 64;
// Raising a tab shows or hides the search field above the tabs.
const int SEARCH_FIELD_ACTION = 1400;
const int BOOK_TEMPLATE_PAGES_DELAY_MS = 300;
// The book template whose pages the book-template pages pane shows next.
KXDesignStyle theShownBookTemplate;
}

// The user picks the page ranges in a modal dialog; cancelling it changes nothing, and a null
// style does not even open it. The last constructor argument is true here and false in
// removeStyle().
void KXPhotoFunController::applyStylePartially(const KXDesignStyle& theStyle, const KXSpotColor& theSpotColor)
{
    if (theStyle.isNull())
        return;
    KXDesignStyleTargetDialog dialog(nullptr, model(), theStyle, true);
    if (dialog.exec() == QDialog::Accepted)
        applyStyleToPageRanges(dialog.resultRange(), theStyle, theSpotColor);
}

// Each range is first cleared and then given the style. The surrounding macro joins all ranges, so
// one undo takes the whole application back.
void KXPhotoFunController::applyStyleToPageRanges(const QList<KXIntRange>& thePageRanges,
                                                  const KXDesignStyle& theStyle, const KXSpotColor& theSpotColor)
{
    KXMacroListOfCommands macro(model());
    macro.beginMacro();
    for (const KXIntRange& range : thePageRanges) {
        // The old style goes first, so that the new one is laid on pages without its remains.
        KXMacroRemoveStyle(model(), range, nullptr).execute();
        KXMacroApplyStyle application(theStyle, model(), nullptr, range, -1, KXFotosForScenePack(true), 0);
        // Has to be set before execute(), which does the work with it.
        application.setSelectedUsingSpotColor(theSpotColor);
        application.execute();
    }
    logStyleApply(thePageRanges, theStyle);
    macro.endMacro();
}

// Looks for the first page of the current scene that has a style and offers that style in the
// dialog. Without a scene or a styled page the dialog gets a default-constructed one.
void KXPhotoFunController::removeStyle() const
{
    const KXScene* scene = currentScene();
    KXDesignStyle style;
    // A missing scene is turned into an empty page list, so the loop simply does not run.
    for (const KXPage* page : scene ? scene->pages() : QList<KXPage*>()) {
        if (page->hasDesignStyle()) {
            style = KXDesignStyleRegistry::instance()->findStyleByDesignElementId(page->designStyleID());
            break;
        }
    }
    KXDesignStyleTargetDialog dialog(nullptr, model(), style, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    KXMacroListOfCommands macro(model());
    macro.beginMacro();
    // Several ranges are removed inside one macro and return with a single undo.
    for (const KXIntRange& range : dialog.resultRange())
        KXMacroRemoveStyle(model(), range, nullptr).execute();
    macro.endMacro();
}

void KXPhotoFunController::logStyleApply(const QList<KXIntRange>& thePageRanges, const KXDesignStyle& theStyle) const
{
    KXLogger::instance()->legacyLog(fillStyleLogLine(
        QStringLiteral("ACTION:appyStyle METHOD:menudialog TYPE:%1 COVER:%2 %3 MAXPAGES:%4 DESIGNELEMENTID:%5 NAME:%6"),
        thePageRanges, theStyle, model()->pageCount()));
}

// Splits the ranges into the cover, known by a last page of -1, and the others. For the cover
// alone, %2 becomes 1 and %3 gets the text of the range from 0 to 0, so that field of the line is
// not left empty.
QString KXPhotoFunController::fillStyleLogLine(const QString& line, const QList<KXIntRange>& thePageRanges,
                                               const KXDesignStyle& theStyle, int thePageCount)
{
    bool cover = false;
    QStringList others;
    for (const KXIntRange& range : thePageRanges) {
        if (range.last() == -1)
            cover = true;
        else
            others << range.toLogString();
    }
    if (others.isEmpty())
        others << KXIntRange(0, 0).toLogString();
    // Each arg() fills the lowest placeholder still open, so the order of the calls has to follow
    // %1 to %6. The style's name goes in with the last call, together with the identifier, so a
    // percent sign in it is not taken for a placeholder. A negative page count is logged as 0.
    return line.arg(theStyle.isBookTemplate() ? QStringLiteral("book") : QStringLiteral("style"))
        .arg(cover ? 1 : 0)
        .arg(others.join(QLatin1Char(' ')))
        .arg(uint(qMax(0, thePageCount)))
        .arg(theStyle.designElementID().toString(), theStyle.visibleName());
}

// While the assistant runs it takes the style for itself, and whether the drop was on the cover
// plays no part.
void KXPhotoFunController::onDesignStyleDroppedOnStoryBoard(const KXDesignStyle& theDesignStyle, bool isCover,
                                                            const KXSpotColor& theSpotColor)
{
    if (isAssistantRunning())
        myAutoBookController->onDesignStyleDropped(theDesignStyle, theSpotColor);
    else
        myDragAndDropController->handleDesignStyleDropEventOnStoryBoard(theDesignStyle, theSpotColor, isCover);
}

// The price overlay is closed because its amount may no longer hold once the style is on the
// pages.
void KXPhotoFunController::onApplyingStyleAboutToStart()
{
    emit applyingStyleAboutToStart();
    setSpotColorPriceOverlayVisible(false, KXMoney(0));
}

void KXPhotoFunController::showBookTemplatePages(const KXDesignStyle& theStyle) const
{
    // Kept outside the call because the timer reads it when it fires. With template A at 0 ms and
    // template B at 100 ms, the timers fire at 300 and 400 ms and both announce B.
    theShownBookTemplate = theStyle;
    // Single styles and the basic design have no template pages to show, so the tab stays where it
    // is and callers may pass whatever style they have.
    if (!theStyle.isValid() || theStyle.isBasicDesign() || !theStyle.isBookTemplate())
        return;
    raiseComponentsTab(KXTabWidgetType(BOOK_TEMPLATES_TAB));
    // The tab is up first; a later call within the delay shows its style instead.
    QTimer::singleShot(BOOK_TEMPLATE_PAGES_DELAY_MS, const_cast<KXPhotoFunController*>(this), [] {
        emit KXContentControllerRegistry::instance()->bookTemplatesSelectionController()->showBookTemplatePages(
            theShownBookTemplate);
    });
}

// Answers for the first part in the list and the first page that has a style: that page decides,
// even when a later one would give another answer. No scene, no part or no styled page gives
// false.
bool KXPhotoFunController::pageStyleHasAreaDeco(const QList<KXAreaDecorationPart>& theParts) const
{
    const KXScene* scene = currentScene();
    if (!scene || theParts.isEmpty())
        return false;
    for (const KXPage* page : scene->pages()) {
        if (page->hasDesignStyle())
            return page->styleDefinesDecorationPart(theParts.first());
    }
    return false;
}

// Offers the design chooser for a product, provided that the user's settings and the appearance
// configuration both allow it. The chosen design goes on the whole product, and its template pages
// are shown afterwards if it has them.
void KXPhotoFunController::startFotoBookTemplateSelectionDialog(const KXSpotColor& theSpotcolor)
{
    if (!hasProduct() || !KXEditorSettings::instance()->showMVDDesignChooserDialog()
        || !KXAppearanceConfig::instance()->allowTargetDesignStyleDialog())
        return;
    KXTargetDesignStyleDialog dialog(KXMainWindow::exists() ? KXMainWindow::instance() : nullptr,
                                     designSelectionDialogModelsForMVD(), theSpotcolor, article());
    // The dialog lives on the stack, so this connection ends with the method.
    connect(&dialog, &KXTargetDesignStyleDialog::pleaseDownloadMoreDesigns, this,
            &KXPhotoFunController::handleDownloadMoreForDesignSelectionDialog);
    if (dialog.exec() != QDialog::Accepted) {
        KXLogger::instance()->legacyLog(QStringLiteral("DESIGNSTYLEPREVIEW ACTION:cancel"));
        return;
    }
    const KXDesignStyle chosen = dialog.designStyle();
    // Cover and normal pages go in as two ranges of one call, which keeps them in one undo step.
    applyStyleToPageRanges({model()->rangeOfCoverPages(), model()->rangeOfAllNormalPages()}, chosen, theSpotcolor);
    // May be called for each kind of design, since it returns by itself for one that is not a book
    // template.
    showBookTemplatePages(chosen);
}

// The controllers are created at the first call and then shared by all later ones, so that the
// dialog finds the same lists each time. Nobody is given ownership of them here; callers must not
// delete them.
QList<KXContentController*> KXPhotoFunController::designSelectionDialogControllersForMVD() const
{
    // Of their own, apart from the left dock's panes: the chooser's lists
    // keep to the product's article whatever the panes show.
    static const QList<KXContentController*> theControllers = [] {
        const QList<KXContentController*> made{new KXDesignStyleSelectionController(),
                                               new KXDesignStyleSelectionControllerBookTemplates(false),
                                               new KXDesignStyleSelectionControllerBookTemplates(true)};
        for (KXContentController* controller : made)
            controller->setUpdateAllImmediately(true);
        return made;
    }();
    return theControllers;
}

// Maps each list model to its kind of content and its selection model, as the dialog needs them. A
// controller that is not a style controller gets a null selection model.
QHash<QAbstractItemModel*, QPair<KXJigType, QItemSelectionModel*>>
KXPhotoFunController::designSelectionDialogModelsForMVD()
{
    QHash<QAbstractItemModel*, QPair<KXJigType, QItemSelectionModel*>> models;
    for (KXContentController* controller : designSelectionDialogControllersForMVD()) {
        // Set at every call and before the model is handed out, because the lists outlive a dialog
        // and may still stand at another product's article.
        controller->setArticle(article());
        auto* styles = qobject_cast<KXDesignStyleSelectionControllerAbstract*>(controller);
        models.insert(static_cast<QAbstractItemModel*>(controller->model()),
                      qMakePair(controller->jigType(), styles ? styles->selectionModel() : nullptr));
    }
    return models;
}

// The first controller with the requested kind of content handles the download; a kind that
// matches none is ignored.
void KXPhotoFunController::handleDownloadMoreForDesignSelectionDialog(const KXJigType& theJigType) const
{
    for (KXContentController* controller : designSelectionDialogControllersForMVD()) {
        if (controller->jigType() == theJigType) {
            controller->handleDownloadMore();
            return;
        }
    }
}

void KXPhotoFunController::scrollToDesignStyle(const KXDesignElementID& theID) const
{
    // Callers such as onAutoBookDefaultStyleApplied() pass their identifier unchecked, so an
    // invalid one ends here.
    if (!theID.isValid())
        return;
    KXContentControllerRegistry::instance()->designStyleSelectionController()->jumpTo(theID);
}

void KXPhotoFunController::onAutoBookDefaultStyleApplied(const KXDesignElementID& theId) const
{
    scrollToDesignStyle(theId);
}

// In the editor the details dock shows unless the assistant runs, and the storyboard dock shows in
// either case. In the other modes the details dock is hidden, while the storyboard dock is not
// touched.
void KXPhotoFunController::updateLeftSideTabs(bool firstStart)
{
    KXDockWidgetManager::instance()->updateTabs(model(), firstStart);
    KXDetailsDockWidgetManager* details = KXDetailsDockWidgetManager::instance();
    if (KXApplicationController::instance()->currentModeID() == KXProgramModeEditor) {
        details->setVisible(!isAssistantRunning());
        // The state is read back from the dock, so the member holds what the dock reports and not
        // what was asked of it.
        myDetailsDockVisible = details->isVisible();
        KXStoryboardDockWidgetManager::instance()->setVisible(true);
    } else {
        details->setVisible(false);
        myDetailsDockVisible = details->isVisible();
    }
}

// The tab is remembered and the search field's action triggered in both cases. After that a
// running assistant alone is told; without it, the signal says whether templates or styles are in
// front, and other tabs send none.
void KXPhotoFunController::onTabRaise(const KXTabWidgetType& theTabWidgetType)
{
    myLastRaisedTabType = theTabWidgetType.value();
    KXActionRegistry::instance()->action(SEARCH_FIELD_ACTION)->activate(QAction::Trigger);
    if (isAssistantRunning()) {
        autoBookController()->onTabRaise(theTabWidgetType);
        return;
    }
    if (theTabWidgetType.value() == DESIGN_STYLES_TAB)
        emit bookTemplatesOrStylesTabActive(false);
    else if (theTabWidgetType.value() == BOOK_TEMPLATES_TAB)
        emit bookTemplatesOrStylesTabActive(true);
}

void KXPhotoFunController::onTabRaiseOnDlpClosed(const KXTabWidgetType& theTabWidgetType)
{
    // The download portal's themes are the only designs activated on return.
    if (theTabWidgetType.value() != THEMES_TAB)
        return;
    // The pane may be missing, in which case nothing is activated.
    if (KXContentController* themes = KXContentControllerRegistry::instance()->controller(THEME_CONTENTS_JIG))
        themes->activateLastDownloaded();
}

// Obeyed just while the assistant runs; at other times the request is dropped and the user's tab
// stays in front.
void KXPhotoFunController::handleRaiseTab(const KXTabWidgetType& theTabWidgetType)
{
    if (isAssistantRunning())
        raiseComponentsTab(theTabWidgetType);
}

void KXPhotoFunController::raiseComponentsTab(const KXTabWidgetType& theTabWidgetType) const
{
    KXDockWidgetManager::instance()->raiseComponentsTab(theTabWidgetType);
}

// Shows the photo of the active area, or the video behind a QR code, in the photo pane. Without an
// active area both casts give null and the photo stays invalid, so neither selection nor tab
// changes.
void KXPhotoFunController::findFotoOnLeftHandSide()
{
    KXFoto foto;
    KXAreaAbstract* area = activeArea();
    if (auto* code = qobject_cast<KXAreaQRCode*>(area))
        foto = code->video();
    else if (auto* photo = qobject_cast<KXAreaFotoAbstract*>(area))
        foto = photo->foto();
    if (!foto.isValid())
        return;
    KXContentControllerRegistry::fotoSelectionController()->selectFoto(foto);
    raiseComponentsTab(KXTabWidgetType(KXPhotoFunControllerDetail::PHOTOS_TAB));
}

// Leads from the active area to its clipart or mask in the left dock. The tab is raised after the
// area is known to have something to show, so a maskable area without a mask leaves the dock as it
// is.
void KXPhotoFunController::findDesignElementOnLeftSide()
{
    KXAreaAbstract* area = activeArea();
    KXContentControllerRegistry* panes = KXContentControllerRegistry::instance();
    if (auto* clipart = qobject_cast<KXAreaClipart*>(area)) {
        raiseComponentsTab(KXTabWidgetType(CLIPARTS_TAB));
        // Passes the clipart with the area's own configuration; findOriginalClipartOnLeftSide()
        // selects the plain one instead.
        panes->clipartSelectionController()->selectDecoration(clipart->configuredClipart());
    } else if (auto* maskable = qobject_cast<KXAreaMaskable*>(area)) {
        if (!maskable->hasMask())
            return;
        raiseComponentsTab(KXTabWidgetType(MASKS_TAB));
        panes->passepartoutSelectionController()->selectDecoration(KXConfiguredDecoration(maskable->mask()));
    }
}

void KXPhotoFunController::findOriginalClipartOnLeftSide()
{
    // With no active area the cast gives null as well, so this one test covers both cases.
    auto* clipart = qobject_cast<KXAreaClipart*>(activeArea());
    if (!clipart)
        return;
    // The registry's clipart, without the area's colours and settings.
    const KXDecorationClipart* original =
        KXDecorationRegistry::instance()->clipart(clipart->configuredClipart().designElementID());
    if (!original)
        return;
    raiseComponentsTab(KXTabWidgetType(CLIPARTS_TAB));
    KXContentControllerRegistry::instance()->clipartSelectionController()->selectDecoration(
        KXConfiguredDecoration(original->designElementID()));
}

// Brings the views into line with a calendar that was just set up: it repeats its signals, and the
// themes pane selects the calendar's current template group. Other products are left alone.
void KXPhotoFunController::setupCalendarModel()
{
    auto* calendar = qobject_cast<KXModelCalendar*>(model());
    if (!calendar)
        return;
    calendar->emitSignals();
    if (KXTemplateSelectionControllerThemeContents* themes =
            KXContentControllerRegistry::instance()->themeContentSelectionController())
        themes->setSelectedTemplateCategoryGroup(KXThematicCategorySet{calendar->currentTemplateGroup()});
}

// Moves the start to another month and keeps the day where the month has it. From 31 January 2023
// to February 2023 the day is the smaller of 31 and 28, so 28; a product without a valid start
// gets the 1st.
void KXPhotoFunController::setStartMonth(int theMonth, int theYear, bool stickPageContent)
{
    const QDate current = model()->startDate();
    const QDate firstOfMonth(theYear, theMonth, 1);
    // Catches a month such as 13 before daysInMonth() is asked, which gives 0 for an invalid date.
    if (!firstOfMonth.isValid())
        return;
    // 31 January becomes the last day of February.
    const QDate date(theYear, theMonth, qMin(current.isValid() ? current.day() : 1, firstOfMonth.daysInMonth()));
    // An unchanged date adds no command, so the undo stack gets no step without effect.
    if (date == current)
        return;
    KXMacroListOfCommands macro(model());
    macro.add(new KXUndoCommandFunModelSetDate(model(), date, stickPageContent));
    macro.execute();
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->update();
}

// The style panes change no product themselves: what they announce is
// applied here, by the drag-and-drop controller and the assistant.
void KXPhotoFunController::connectStyleSelectionControllers()
{
    // The connections below are plain ones, so this must run once per controller: a second run
    // would double them and a style would be applied twice for one activation.
    KXContentControllerRegistry* panes = KXContentControllerRegistry::instance();
    KXBookTemplatePagesSelectionController* pages = panes->bookTemplatePagesSelectionController();
    // Both panes get the same four connections through their common base class. The casts give the
    // list a single element type, without which it could not be deduced.
    for (KXDesignStyleSelectionControllerAbstract* styles :
         {static_cast<KXDesignStyleSelectionControllerAbstract*>(panes->designStyleSelectionController()),
          static_cast<KXDesignStyleSelectionControllerAbstract*>(panes->bookTemplatesSelectionController())}) {
        connect(styles, &KXDesignStyleSelectionControllerAbstract::styleActivated, myDragAndDropController,
                &KXDragAndDropController::applyStyleOnEntireProduct);
        connect(styles, &KXDesignStyleSelectionControllerAbstract::pleaseApplyStylePartially, this,
                &KXPhotoFunController::applyStylePartially);
        // This pair runs the other way: the assistant tells the panes which style it applied and
        // whether it is running, so they can keep track of the last one.
        connect(myAutoBookController, &KXAutoBookController::styleChanged, styles,
                &KXDesignStyleSelectionControllerAbstract::storeLastApplied);
        connect(myAutoBookController, &KXAutoBookController::assistantRunning, styles,
                &KXDesignStyleSelectionControllerAbstract::setTrackLastAppliedDesignElement);
    }
    // Applies to the pane of single styles alone, in addition to the connection made in the loop:
    // its activation reaches the drag-and-drop controller and the assistant as well.
    connect(panes->designStyleSelectionController(), &KXDesignStyleSelectionControllerAbstract::styleActivated,
            myAutoBookController, &KXAutoBookController::onDesignStyleDropped);
    // The signal that showBookTemplatePages() sends after its delay arrives here, at the pane with
    // the template's pages.
    connect(panes->bookTemplatesSelectionController(), &KXDesignStyleSelectionControllerAbstract::showBookTemplatePages,
            pages, &KXBookTemplatePagesSelectionController::onBookTemplateChange);
    connect(pages, &KXBookTemplatePagesSelectionController::bookTemplatePageDoubleClicked, myDragAndDropController,
            &KXDragAndDropController::applyBookTemplatePage);
}
