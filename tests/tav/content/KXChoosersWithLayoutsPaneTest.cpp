// The category and photo-count boxes wired to a layouts pane as the tab
// is built: the user's choices narrow the pane's list, and the pane's
// answers move the boxes without setting off another round.
#include "KXEditorSettings.h"
#include "KXNumberOfFotoAreasComboBox.h"
#include "KXTabFactoryTemplatesLayouts.h"
#include "KXTemplateListModel.h"
#include "KXTemplateSelectionControllerLayouts.h"
#include "KXTestTemplates.h"
#include "KXThematicCategoryComboBox.h"
#include "KXThematicCategoryListModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace KXTestTemplates;

namespace {
const QString WEDDING = QStringLiteral("Zählhochzeit");
const QString TRAVEL = QStringLiteral("Zählreise");

QStringList shownLayouts(const KXTemplateSelectionControllerLayouts& pane)
{
    QStringList ids;
    for (const KXConfiguredTemplate& each : pane.model()->templates())
        ids << each.designElementID().toString();
    return ids;
}

// The pane and its two boxes, joined in a ring: the pane offers and moves categories and counts,
// and the boxes hand the user's choices back to it.
class ChoosersOfTheLayoutsTab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The counts are spread so that 2 exists only under TRAVEL, and 1 and 3 only under
        // WEDDING. A change of category can therefore rule out the chosen count.
        insert({make(8, QStringLiteral("wedding-1"), WEDDING, 1), make(8, QStringLiteral("wedding-3"), WEDDING, 3),
                make(8, QStringLiteral("travel-2"), TRAVEL, 2)});
        // The tests read the pane's list straight after a pick and never run the event loop, so
        // the list has to be rebuilt within the call.
        pane.setUpdateAllImmediately(true);
        pane.setArticle(book());

        QObject::connect(&pane, &KXContentController::availableCategoriesChanged, &categories,
                qOverload<const KXThematicCategorySet&>(&KXThematicCategoryComboBox::setThematicCategorySet));
        QObject::connect(&pane, &KXContentController::categoryChanged, &categories, &KXThematicCategoryComboBox::changeToCategory);
        QObject::connect(&categories, &KXThematicCategoryComboBox::selectedCategoryChanged, &pane,
                &KXContentController::setSelectedCategories);
        QObject::connect(&pane, &KXTemplateSelectionController::availableNumberOfImageAreasChanged, &counts,
                &KXNumberOfFotoAreasComboBox::setAvailableNumberOfImageAreas);
        QObject::connect(&pane, &KXContentController::changeToNumberOfImageAreas, &counts,
                &KXNumberOfFotoAreasComboBox::changeToNumberOfImageAreas);
        QObject::connect(&counts, &KXNumberOfFotoAreasComboBox::numberOfImageAreasChanged, &pane,
                &KXContentController::setNumberOfImageAreasDirectly);
        // The connections were made after setArticle(), so nothing the pane sent during it has
        // reached the boxes; they are filled by hand here. The count starts at 2, which the
        // wedding layouts do not have.
        categories.setThematicCategorySet(pane.availableCategories());
        counts.setAvailableNumberOfImageAreas(pane.availableNumberOfImageAreas(), 2);
    }

    void TearDown() override
    {
        forget();
        // The settings are one shared object, so the flag is put to false for the tests that
        // follow.
        KXEditorSettings::instance()->setKeepLayoutOnPageChange(false);
    }

    // As the user picks an entry: it becomes current, then the box tells.
    static void pick(QComboBox& box, int row)
    {
        box.setCurrentIndex(row);
        // Qt emits activated() for a user's choice but not for setCurrentIndex(), so the signal
        // has to be sent by hand.
        emit box.activated(row);
    }
    void pickCategory(const QString& name) { pick(categories, categories.thematicListModel()->rowOf(category(name))); }
    // Counts are found by item data, not by text. For a count that is not offered findData() gives
    // row -1, which would clear the box.
    void pickCount(int count) { pick(counts, counts.findData(count, Qt::UserRole)); }

    KXTemplateSelectionControllerLayouts pane;
    KXThematicCategoryComboBox categories{KXPseudoThematicCategories(391), 8};
    KXNumberOfFotoAreasComboBox counts;
};
} // namespace

TEST_F(ChoosersOfTheLayoutsTab, ACategoryAndACountNarrowThePanesListAndTheBoxesFollowOnce)
{
    QSignalSpy categoryChoices(&categories, &KXThematicCategoryComboBox::selectedCategoryChanged);
    QSignalSpy countChoices(&counts, &KXNumberOfFotoAreasComboBox::numberOfImageAreasChanged);

    pickCategory(WEDDING);
    EXPECT_EQ(pane.selectedCategories(), only(category(WEDDING)));
    // Two photos are not among the wedding layouts: any number is shown.
    EXPECT_EQ(counts.currentData(Qt::UserRole).toInt(), -1);
    EXPECT_EQ(pane.numberOfImageAreas(), -1);
    EXPECT_EQ(shownLayouts(pane), (QStringList{QStringLiteral("wedding-1"), QStringLiteral("wedding-3")}));

    pickCount(3);
    EXPECT_EQ(pane.numberOfImageAreas(), 3);
    EXPECT_EQ(shownLayouts(pane), QStringList{QStringLiteral("wedding-3")});
    EXPECT_EQ(categories.currentText(), WEDDING);

    // The category box spoke only for the user's pick; the pane's reaction to the count leaves it
    // silent.
    EXPECT_EQ(categoryChoices.count(), 1);
    // The first change is the box falling back from 2 to any number, the second is the picked 3.
    EXPECT_EQ(countChoices.count(), 2);
}

TEST_F(ChoosersOfTheLayoutsTab, ThePanesCategoryMovesTheBox)
{
    // The signal is emitted from outside, so the pane's own selection follows by way of the box:
    // changeToCategory() moves it, and selectedCategoryChanged() then calls
    // setSelectedCategories().
    emit pane.categoryChanged(category(TRAVEL));

    EXPECT_EQ(categories.currentText(), TRAVEL);
    EXPECT_EQ(pane.selectedCategories(), only(category(TRAVEL)));
    // TRAVEL has a layout for two photos, so the count from SetUp() stays.
    EXPECT_EQ(counts.currentData(Qt::UserRole).toInt(), 2);
    EXPECT_EQ(shownLayouts(pane), QStringList{QStringLiteral("travel-2")});
}

// The layouts tab's photo-count and style-sheet boxes take no more width
// than their minimum contents length asks for.
TEST(ChoosersOfTheLayoutsTabFactory, TheCountAndStyleSheetBoxesAdjustToTheMinimumContentsLength)
{
    const KXTabFactoryTemplatesLayouts factory;
    QWidget parent;
    // The parent deletes the boxes at the end of the test; the list only borrows the pointers.
    const QList<QComboBox*> boxes{factory.createNumberOfImageAreasComboBox(&parent),
                                  factory.createThematicCategoryBoxCssSheets(&parent)};
    for (const QComboBox* box : boxes) {
        EXPECT_EQ(box->parent(), &parent);
        EXPECT_EQ(box->sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLength) << box->metaObject()->className();
    }
}
