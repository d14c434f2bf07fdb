/*
 * Turns a set of offered categories into an ordered entry list, puts it into the list model and
 * decides which row becomes current. Choices made by the user and choices made by the code both
 * end in the activated signal, which emitSelectedCategories translates through the model into the
 * categories sent to listeners. The box remembers the last target category, so a repeated call
 * with the same offer and target leaves the current entry alone and sends nothing.
 */
#include "KXThematicCategoryComboBox.h"

#include "KXAutoBookController.h"
#include "KXEditorCommon.h"
#include "KXEditorSettings.h"
#include "KXMainWindow.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXThematicCategoryListModel.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {
// Shared by the style sheet and by the count of visible items, so the drawn height and the
// calculated one agree.
const int ITEM_HEIGHT = 20;
// Room the drop-down list leaves below the box's top within the window.
const int SPACE_AROUND_LIST = 50;
// Covers of these kinds (linen, leather) take no printed background.
const int UNPRINTED_COVER_TYPES = 0xC;

// Adds the category when it is missing; removing it first keeps a listed one from appearing twice.
void moveToFront(KXThematicCategoryList& list, const KXThematicCategory& category)
{
    list.removeAll(category);
    list.prepend(category);
}

void moveToFrontIfListed(KXThematicCategoryList& list, const KXThematicCategory& category)
{
    if (list.contains(category))
        moveToFront(list, category);
}

// The editor is asked only when it is there: a box does not build it.
using KXEditorCommon::currentScene;

// A preselected colour with value 0 counts as no choice, so the spot colour entry is then left out
// even while the assistant runs.
bool assistantOffersSpotColor()
{
    if (!KXPhotoFunController::exists())
        return false;
    const KXPhotoFunController* editor = KXPhotoFunController::instance();
    return editor->isAssistantRunning() && editor->autoBookController()->preselectedSpotColor().value() != 0;
}
}

const QString KXThematicCategoryComboBox::StyleSheet =
    QStringLiteral("KXThematicCategoryComboBox QAbstractItemView::item {min-height: %1px; max-height: %1px;}")
        .arg(ITEM_HEIGHT);

KXThematicCategoryComboBox::KXThematicCategoryComboBox(const KXPseudoThematicCategories& theFlags,
                                                       const KXJigType& theJigType, QWidget* parent)
    : QComboBox(parent), myFlags(theFlags), myJigType(theJigType), myModel(new KXThematicCategoryListModel(this))
{
    // QComboBox sends activated for user choices but not for setCurrentIndex, which is why the
    // methods below emit it themselves.
    connect(this, qOverload<int>(&QComboBox::activated), this, &KXThematicCategoryComboBox::emitSelectedCategories);
    hide();
    // As wide as a few characters, whatever the names: the dock stays narrow.
    // Qt 5.15 deprecates the policy without offering the same behaviour.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLength);
    QT_WARNING_POP
    setModel(myModel);
    // The default delegate of a combo box may ignore item rules in a style sheet;
    // QStyledItemDelegate honours them, and the fixed item height depends on that.
    setItemDelegate(new QStyledItemDelegate(this));
    view()->setStyleSheet(StyleSheet);
    connect(KXMainWindow::instance(), &KXMainWindow::resizing, this,
            &KXThematicCategoryComboBox::adjustMaxVisibleItemsOnMainWindowHeight);
}

void KXThematicCategoryComboBox::setVisibleNameForShowAllEntry(const QString& theName)
{
    myModel->setShowAllVisibleName(theName);
}

bool KXThematicCategoryComboBox::myContentIs(const KXThematicCategoryList& theCategories) const
{
    return myModel->isThisMyContent(theCategories);
}

void KXThematicCategoryComboBox::exchangeContent(const KXThematicCategoryList& theCategories)
{
    myModel->setCategories(theCategories);
}

// With the all flag one entry keeps the box hidden and two show it; without the flag a single
// entry is enough. A forced invisibility overrides both.
void KXThematicCategoryComboBox::updateVisibility()
{
    // An all entry alone offers no choice.
    const int needed = myFlags.testFlag(KXPseudoThematicCategoryAll) ? 2 : 1;
    setVisible(!myForceInvisible && count() >= needed);
}

int KXThematicCategoryComboBox::bestCurrentRow(const KXThematicCategory& theFirst,
                                               const KXThematicCategory& theSecond) const
{
    if (myModel->rowCount() == 0)
        return -1;
    const int firstRow = myModel->rowOf(theFirst);
    // An empty category is no real wish, so it falls through to the second one even if a row
    // equals it.
    if (firstRow >= 0 && !theFirst.isEmpty())
        return firstRow;
    return std::max(myModel->rowOf(theSecond), 0);
}

// The list is built from the bottom up: each later step moves its entries above the earlier ones.
// With everything present the order from the top is all, spot colour, favourites, user layouts,
// user masks, user mask frames, user cliparts, fits to style, recycle bin, passepartouts, frames,
// the finishings and then the rest alphabetically. Reordering the steps reorders the box.
KXThematicCategoryList KXThematicCategoryComboBox::createEntryList(const KXThematicCategorySet& theCategories) const
{
    KXThematicCategoryList list;
    if (myFlags.testFlag(KXPseudoThematicCategoryThematic))
        list = theCategories.toList();
    // Taken out even when the set offers them; they return further down if their flags ask for
    // them.
    list.removeAll(KXThematicCategory::recycleBin());
    list.removeAll(KXThematicCategory::favourites());
    list.removePrimaryCategories();
    std::stable_sort(list.begin(), list.end(), &KXThematicCategory::compareAlphabetically);
    // Each goes in front of the one before: silver ink first, emboss last.
    for (const KXThematicCategory& finishing : {KXThematicCategory::emboss(), KXThematicCategory::silver(),
                                                KXThematicCategory::gold(), KXThematicCategory::roseGold(),
                                                KXThematicCategory::silverInk()})
        moveToFrontIfListed(list, finishing);
    if (myFlags.testFlag(KXPseudoThematicCategoryPasspartouts) && myFlags.testFlag(KXPseudoThematicCategoryFrames)) {
        moveToFront(list, KXThematicCategory::frames());
        moveToFront(list, KXThematicCategory::passpartouts());
    }
    if (myFlags.testFlag(KXPseudoThematicCategoryRecycleBin))
        moveToFront(list, KXThematicCategory::recycleBin());
    if (myFlags.testFlag(KXPseudoThematicCategoryFitsToStyle) && showFitsToStyleV2Category())
        moveToFront(list, KXThematicCategory::fitsToStyleV2Category());
    for (const KXThematicCategory& own : {KXThematicCategory::userCliparts(), KXThematicCategory::userMaskFrames(),
                                          KXThematicCategory::userMask(), KXThematicCategory::userLayouts()})
        moveToFrontIfListed(list, own);
    if (myFlags.testFlag(KXPseudoThematicCategoryFavourites))
        moveToFront(list, KXThematicCategory::favourites());
    if (assistantOffersSpotColor())
        moveToFront(list, KXThematicCategory::fitsToSpotColor());
    if (myFlags.testFlag(KXPseudoThematicCategoryAll))
        moveToFront(list, KXThematicCategory::categoryAll());
    return list;
}

bool KXThematicCategoryComboBox::showFitsToStyleV2Category() const
{
    const KXScene* scene = currentScene();
    if (!scene)
        return false;
    // The mask matches when either of its two bits is set: a cover type of 4 gives 4 & 0xC = 4,
    // which hides the entry, while 1 gives 0 and lets the style decide.
    if (myJigType == 1 && scene->isCover() && (scene->article().coverType() & UNPRINTED_COVER_TYPES))
        return false;
    return scene->containsStyleTemplate() && !scene->containsBasicStyle();
}

void KXThematicCategoryComboBox::setThematicCategorySet(const KXThematicCategorySet& theCategories)
{
    setThematicCategorySet(theCategories, KXThematicCategory());
}

void KXThematicCategoryComboBox::setThematicCategorySet(const KXThematicCategorySet& theCategories,
                                                        const KXThematicCategory& theDefaultThematicCategory)
{
    const KXThematicCategoryList entries = createEntryList(theCategories);
    const bool contentChanged = !myContentIs(entries);
    const KXThematicCategory fitsToStyle = KXThematicCategory::fitsToStyleV2Category();
    const bool listsFitsToStyle = entries.contains(fitsToStyle);

    // A double page of a style shows what fits to it the first time the
    // entry appears, unless the user keeps layouts across pages.
    KXThematicCategory target = theDefaultThematicCategory;
    bool targetHasPriority = false;
    // The row lookup has to run before exchangeContent, while the model still holds the previous
    // entries; afterwards the entry would never look new.
    if (!KXEditorSettings::instance()->keepLayoutOnPageChange() && listsFitsToStyle && myModel->rowOf(fitsToStyle) < 0) {
        target = fitsToStyle;
        targetHasPriority = true;
    }

    if (contentChanged || target != myLastTargetCategory) {
        myLastTargetCategory = target;
        // Read before the exchange, because resetting the model drops the current index and the
        // user's choice would be lost.
        const KXThematicCategory current = myModel->categoryAt(currentIndex());
        if (contentChanged)
            exchangeContent(entries);
        // Normally the current entry survives if it is still listed, and the target is the
        // fallback. A newly appeared style entry reverses this and wins over the current one.
        const int row = targetHasPriority ? bestCurrentRow(target, current) : bestCurrentRow(current, target);
        // Passing through -1 makes the second call a real index change even if the row is the same
        // as before.
        setCurrentIndex(-1);
        setCurrentIndex(row);
        // The controller hears the choice even when the row stayed the same.
        emit activated(row);
    }
    // Its name follows the style of the double page.
    if (listsFitsToStyle)
        update();
    updateVisibility();
}

// A category that is not listed selects row 0. The signal goes out even if that row was already
// current, so listeners are told again.
void KXThematicCategoryComboBox::changeToCategory(const KXThematicCategory& theCategory)
{
    const int row = std::max(myModel->rowOf(theCategory), 0);
    if (row != currentIndex())
        setCurrentIndex(row);
    emit activated(row);
}

void KXThematicCategoryComboBox::setForceInvisible(bool theInvisible)
{
    myForceInvisible = theInvisible;
    updateVisibility();
}

// For a window height of 800 and a top of 150 this gives (800 - 200) / 20 = 30 entries; a height
// of 200 with a top of 160 gives 0, which is raised to 1.
void KXThematicCategoryComboBox::adjustMaxVisibleItemsOnMainWindowHeight(const QSize& theNewMainWindowSize)
{
    const int top = mapTo(window(), QPoint(0, 0)).y();
    // However small the window, the list shows one entry.
    setMaxVisibleItems(std::max(1, (theNewMainWindowSize.height() - (top + SPACE_AROUND_LIST)) / ITEM_HEIGHT));
}

void KXThematicCategoryComboBox::onSpotColorChanged(const KXSpotColor& spotColor, bool forceUpdate)
{
    const KXThematicCategory current = myModel->categoryAt(currentIndex());
    // Unless forced, a new colour moves the box only when a spot colour category is current, so
    // another choice of the user stays.
    if (!forceUpdate && !current.isSpotColorCategory())
        return;
    const KXThematicCategory wanted = KXThematicCategory::fromSpotColor(spotColor);
    if (wanted != current)
        changeToCategory(wanted);
}

// An index of -1, as sent for a box without rows, yields an empty set.
void KXThematicCategoryComboBox::emitSelectedCategories(int index)
{
    emit selectedCategoryChanged(myModel->effectiveCategories(index));
}
