/*
 * Turns the photo selection, the shape of the current article and the state of the assistant into
 * flags on numbered actions. A selection change enters through one handler, which hands the list
 * to three helpers, refreshes the sorting icon and sets two actions itself. The helpers keep
 * nothing between calls and query page, mode and article afresh each time. The state that is kept
 * is the sorting memory, a function-local static that compares the assistant's last known state
 * with the present one, so that its start and its end each switch the sorting once.
 */
#include "KXActionStateController.h"

#include "KXActionFactoryCommon.h"
#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXAreaType.h"
#include "KXFotoAccess.h"
#include "KXFotoExplorerSettings.h"
#include "KXFotoExplorerWidget.h"
#include "KXGUIWidgetsConfig.h"
#include "KXPlatformIndependent.h"
#include "KXScene.h"

#include <QAction>
#include <QMap>

// Rules for the photos selected in the left dock's photo browser and for its
// sorting.

void KXActionStateController::handleLeftSideFotoSelectionChanged(const KXFotoList& theImageList)
{
    configureCurrentLeftSideFindActions(theImageList);
    configureCurrentLeftSideFotoToBackgroundActions(theImageList);
    configureCurrentLeftSideFotoToCollageActions(theImageList);
    configureCurrentLeftSideFotoSortingActions();
    setActionEnabled(73, !theImageList.isEmpty());
    // The emptiness test has to stay in front of first(), which needs at least one photo. With
    // several photos selected, the first alone decides.
    configureAction(42, KXPlatformIndependent::instance()->offersFotoEditor() && !isAssistantRunning(),
                    !theImageList.isEmpty() && KXFotoAccess::canPartially(theImageList.first(), 31));
    emit actionStatesChanged();
}

// Both actions work on exactly one photo, so an empty selection and a multiple one take the same
// branch and disable them. Visibility is set apart from that and does not depend on the selection.
void KXActionStateController::configureCurrentLeftSideFindActions(const KXFotoList& photos)
{
    const bool editor = weAreInTheEditor();
    if (photos.size() == 1) {
        setActionEnabled(93, editor && KXApplicationController::instance()->containsFoto(photos.first()));
        setActionEnabled(94, !KXFotoAccess::isVideo(photos.first()));
    } else {
        setActionEnabled(93, false);
        setActionEnabled(94, false);
    }
    setActionVisible(93, editor && !isAssistantRunning());
    setActionVisible(94, !isAssistantRunning());
    emit actionStatesChanged();
}

void KXActionStateController::configureCurrentLeftSideFotoToBackgroundActions(const KXFotoList& photos)
{
    // The size test comes before first(), so an empty list ends the evaluation there.
    const bool ok = canCreate(KXAreaTypePhotoBackground) && photos.size() == 1 && !photos.first().isVideo();
    const bool large = isCurrentArticleClass(0x4000);
    const bool leftRight = workingOnLeftToRightProduct();
    const bool leftRightFree = leftRight && !isAssistantRunning();
    const bool topBottom = workingOnTopToBottomProduct();
    const bool onePage = workingOnOnePageProduct();
    const bool fixed = isBackgroundFixed();
    const bool left = isLeftPageUsableAndUnlocked();
    const bool right = isRightPageUsableAndUnlocked();
    const int n = countUsableAndUnlockedPages();

    // Product shape and assistant mostly go into the first flag, selection and page locks into the
    // second. For example, a left-to-right article of class 0x4000 with three free pages and one
    // suitable photo gets 173 with both flags true, while 170 and 172 stay off in the second flag
    // because of large. The rows 227 and 229 ignore the selection.
    configureActions({
        {170, leftRightFree, ok && left && !large},
        {172, leftRightFree, ok && right && !large},
        {173, leftRightFree, ok && (n == 2 || (n == 3 && large))},
        {228, leftRight, ok},
        {230, leftRight, ok},
        {231, leftRightFree && !large, ok},
        {175, onePage, ok && n < 2 && !fixed},
        {233, onePage && countPages() > 1, ok && !fixed},
        {174, topBottom, ok && n == 2},
        {169, topBottom, ok && left},
        {171, topBottom, ok && right},
        {227, topBottom, true},
        {229, topBottom, true},
    });

    if (weAreInTheEditor()) {
        renamePutToAllActions(tr("Foto als Hintergrund"), {
            {233, PutToAllPages::OfCurrentScene},
            {231, PutToAllPages::All},
            {227, PutToAllPages::Upper},
            {228, PutToAllPages::Left},
            {229, PutToAllPages::Lower},
            {230, PutToAllPages::Right},
        });
    }
    emit actionStatesChanged();
}

// The three product shapes exclude each other: a simplex article clears both leftRight and
// topBottom. Unlike in the background rules, locked pages clear the first flag here, and the
// second depends only on more than one photo being selected.
void KXActionStateController::configureCurrentLeftSideFotoToCollageActions(const KXFotoList& photos)
{
    const bool more = photos.size() > 1;
    const KXArticle current = article();
    const bool leftRight = !current.isSimplex() && current.hasHorizontalPages();
    const bool topBottom = !current.isSimplex() && !current.hasHorizontalPages();
    const bool free = !isAssistantRunning();
    const bool left = isLeftPageUsableAndUnlocked();
    const bool right = isRightPageUsableAndUnlocked();
    if (KXApplicationController::instance()->currentModeID() == KXProgramModeFotos) {
        for (int type : {84, 85, 86, 87, 88, 89})
            configureAction(type, false, false);
    } else {
        configureActions({
            {86, leftRight && left && free, more},
            {87, leftRight && right && free, more},
            {89, leftRight && left && right && free, more},
            {85, topBottom && left, more},
            {88, topBottom && right, more},
            {84, current.isSimplex() && left, more},
        });
    }
    emit actionStatesChanged();
}

namespace {
// What the sorting looked like before an assistant started; it sorts by date while it runs.
struct SortingMemory
{
    bool initialised = false;
    bool assistantWasRunning = false;
    int savedOption = 0;
    // Options 4 and 2 share the action 3005, so either one is restored through the same trigger.
    const QMap<int, int> actionForOption = {{4, 3005}, {2, 3005}, {3, 3006}, {1, 3004}};
};

SortingMemory& sortingMemory()
{
    static SortingMemory memory;
    return memory;
}

struct SortIcon
{
    int action;
    const char* iconId;
};

const QMap<int, SortIcon>& sortIcons()
{
    static const QMap<int, SortIcon> icons = {
        {1, {3004, "ico_sort_name_up"}}, {4, {3005, "ico_sort_date_up"}}, {3, {3006, "ico_sort_rating_up"}}};
    return icons;
}
}

// Acts on changes of the assistant's state, not on the state itself. With option 3 set, a call
// after the start saves 3 and switches to 4 through action 3005; the first call after the end
// restores 3 through action 3006. Calls in between do nothing.
void KXActionStateController::updateSortingOptionsForAssistant()
{
    SortingMemory& memory = sortingMemory();
    KXFotoExplorerSettings* settings = KXFotoExplorerSettings::instance();
    const bool running = isAssistantRunning();
    // The first call only records the present state, so an assistant already running at that time
    // does not count as a start.
    if (!memory.initialised) {
        memory.initialised = true;
        memory.assistantWasRunning = running;
    }
    if (running && !memory.assistantWasRunning) {
        // Has to be read before the order is switched, or the assistant's own sorting would be
        // remembered.
        memory.savedOption = settings->sortOption();
        settings->setSortingOrder(4, false);
        myRegistry->action(3005)->activate(QAction::Trigger);
    } else if (!running && memory.assistantWasRunning) {
        settings->setSortOption(memory.savedOption);
        settings->setSortingOrder(memory.savedOption, memory.savedOption == 0);
        myRegistry->action(memory.actionForOption.value(memory.savedOption, 0))->activate(QAction::Trigger);
    }
    memory.assistantWasRunning = running;
}

void KXActionStateController::configureCurrentLeftSideFotoSortingActions() const
{
    const KXFotoExplorerSettings* settings = KXFotoExplorerSettings::instance();
    const int option = settings->sortOption();
    // An option without an entry in the table, such as 2, leaves the icons as they are.
    if (!sortIcons().contains(option))
        return;
    const SortIcon sort = sortIcons().value(option);
    // An ascending sort shows its own arrow; a descending one the action's usual icon.
    const QIcon icon = settings->isAscending(option)
                           ? KXGUIWidgetsConfig::loadIconById(QString::fromLatin1(sort.iconId))
                           : KXActionFactoryCommon::icon(sort.action);
    myRegistry->action(sort.action)->setIcon(icon);
}

void KXActionStateController::updateIcon()
{
    configureCurrentLeftSideFotoSortingActions();
}
