/*
 * Exercises the widget that the details pages derive from: its sections, tool rows, disclosure
 * groups and spot colour switch. A test builds what it needs on a bare page, then changes
 * something through the dock manager, a signal of the page or a resize, and reads the outcome from
 * the resulting Qt widgets and layouts. Tool rows show the actions of the shared registry, so the
 * fixture sees to the action factory before a test builds a row.
 */
#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDetailsWidgetAbstract.h"
#include "KXDisclosureGroup.h"
#include "KXDisclosureGroupSettings.h"
#include "KXScene.h"
#include "KXSpotColorActivationButton.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QSignalSpy>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {
// A page as the subclasses build theirs: sections in order, then a stretch.
class Page : public KXDetailsWidgetAbstract
{
public:
    // Without a parent the page is a window of its own, so a test can show and resize it directly.
    Page() : KXDetailsWidgetAbstract(nullptr) {}
};

class DetailsWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXActionRegistry* registry = KXActionRegistry::instance();
        if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
            registry->addActionFactory(new KXActionFactoryTAV());
    }
    // Constructed before SetUp() runs, so the bare page has to manage without the action factory;
    // only the rows that tests add later need it.
    Page page;
};

// The two flags allowed and only are set on the scene; without a scene null is passed on and they
// have no effect. The last two fields are the expected state of the switch.
struct SpotColorSceneCase
{
    bool withScene;
    bool allowed;
    bool only;
    bool shown;
    bool enabled;
};

class DetailsWidgetSpotColor : public DetailsWidget, public ::testing::WithParamInterface<SpotColorSceneCase> {};

TEST_P(DetailsWidgetSpotColor, TheSwitchFollowsTheDoublePageThroughTheManager)
{
    // The switch must exist before the scene changes, since it is the change that updates it.
    KXSpotColorActivationButton* button = page.createSpotColorActivationButton(page.createItem());
    KXScene scene;
    scene.setSpotColorAllowed(GetParam().allowed);
    scene.setSpotColorOnly(GetParam().only);
    KXDetailsDockWidgetManager::instance()->changeSceneTo(GetParam().withScene ? &scene : nullptr);
    // The page is never shown here, so isVisible() would be false in every case. isHidden() tells
    // whether the switch itself was hidden.
    EXPECT_EQ(!button->isHidden(), GetParam().shown);
    EXPECT_EQ(button->isEnabled(), GetParam().enabled);
    EXPECT_EQ(button->objectName(), QStringLiteral("spotColorActivationButton"));
}

// A scene that allows spot colour shows the switch; one that is spot colour only shows it
// disabled, as there is nothing to choose. A scene that does not allow it hides the switch but
// leaves it enabled, while no scene at all both hides and disables it.
INSTANTIATE_TEST_SUITE_P(Cases, DetailsWidgetSpotColor,
                         ::testing::Values(SpotColorSceneCase{true, true, false, true, true},
                                           SpotColorSceneCase{true, true, true, true, false},
                                           SpotColorSceneCase{true, false, false, false, true},
                                           SpotColorSceneCase{false, true, false, false, false}));

TEST_F(DetailsWidget, APageWithoutSpotColorSwitchIgnoresTheDoublePage)
{
    // Both setters must cope with the missing switch, and neither may create one.
    page.setCurrentScene(nullptr);
    page.setSpotColorChecked(true);
    EXPECT_EQ(page.spotColorActivationButton(), nullptr);
}

TEST_F(DetailsWidget, ToolRowsHoldTheRegistrysActionsSeparatorTypeIncluded)
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    // Each inner list becomes a tool bar in a grid row of its own. Type 0 stands in the middle of
    // the first row to show that it, too, comes from the registry and is not a separator made by
    // the tool bar.
    QWidget* content = page.createDisclosureToolBox(KXDisclosureAlignObjects, {{7, 8, 0, 9}, {10}}, true);
    auto* grid = qobject_cast<QGridLayout*>(content->layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->contentsMargins(), QMargins(29, 0, 0, 0));
    // The bars sit in column 0, while column 2 is given a stretch to take up spare width.
    EXPECT_EQ(grid->columnStretch(2), 1);
    auto* first = qobject_cast<QToolBar*>(grid->itemAtPosition(0, 0)->widget());
    auto* second = qobject_cast<QToolBar*>(grid->itemAtPosition(1, 0)->widget());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->actions(),
              (QList<QAction*>{registry->action(7), registry->action(8), registry->action(0), registry->action(9)}));
    EXPECT_EQ(second->actions(), QList<QAction*>{registry->action(10)});
    // Button names are built from the action type, so type 8 gives toolButton_8.
    EXPECT_EQ(first->widgetForAction(registry->action(8))->objectName(), QStringLiteral("toolButton_8"));
}

// A row of buttons wider than the page stands as a column, every button in
// sight and none put into the bar's extension menu, so the page needs no
// more than the widest button; with room again it is a row once more.
TEST_F(DetailsWidget, ARowTooWideForThePageStandsAsAColumnWithEveryButtonInSight)
{
    const QList<KXActionType> row{24, 25, 20, 21, 22, 23, 142};
    QWidget* content = page.createDisclosureToolBox(KXDisclosureAlignObjects, {row}, true);
    auto* bar = content->findChild<QToolBar*>();
    ASSERT_TRUE(bar);
    // Measured while the bar still lies flat; both the narrow and the wide layout below are judged
    // against this width.
    const int rowWidth = bar->sizeHint().width();
    EXPECT_LT(page.minimumSizeHint().width(), rowWidth);

    const auto expectEveryButtonInSight = [bar, &row] {
        // Qt's own object name for the button that opens the extension menu. It may exist without
        // being shown, so only a visible one counts as a failure.
        auto* extension = bar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_FALSE(extension && extension->isVisible());
        for (KXActionType type : row) {
            QWidget* button = bar->widgetForAction(KXActionRegistry::instance()->action(type));
            // A failing ASSERT leaves only this lambda, not the test, and it compiles because the
            // lambda returns nothing.
            ASSERT_TRUE(button) << type;
            EXPECT_TRUE(button->isVisible()) << type;
            // A clipped button still reports itself visible, so its geometry must also lie within
            // the bar.
            EXPECT_TRUE(bar->rect().contains(button->geometry())) << type;
        }
    };
    // The bar turns after the layout pass that resized it, and its new
    // height takes a further pass.
    const auto layOut = [this](int width) {
        // The generous height leaves room for the upright bar, so only the width decides its
        // direction.
        page.resize(width, 2000);
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
    };
    page.show();
    layOut(page.minimumSizeHint().width());
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    expectEveryButtonInSight();

    layOut(rowWidth + 200);
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    expectEveryButtonInSight();
}

TEST_F(DetailsWidget, APlainItemHasNoHeaderAndSectionsFollowInOrder)
{
    QWidget* plain = page.createItem();
    QWidget* grouped = page.createItem(KXDisclosureZoom, true);
    page.addStretch();
    EXPECT_EQ(plain->property("cssstyle").toString(), QStringLiteral("DockWidgetBackgroundStyle"));
    // Walks the whole parent chain, because a group further up would give the plain item a header
    // as well.
    for (QObject* up = plain; up; up = up->parent())
        EXPECT_EQ(qobject_cast<KXDisclosureGroup*>(up), nullptr);
    EXPECT_NE(qobject_cast<KXDisclosureGroup*>(grouped->parent()), nullptr);
    // Two sections and the stretch. The layout holds the wrapper around each item, hence the
    // comparison with parentWidget() below.
    ASSERT_EQ(page.layout()->count(), 3);
    EXPECT_EQ(page.layout()->itemAt(0)->widget(), plain->parentWidget());
    EXPECT_EQ(page.layout()->itemAt(1)->widget(), grouped->parentWidget());
    EXPECT_NE(page.layout()->itemAt(2)->spacerItem(), nullptr);
}

// One row: the group's state before the request, the request itself, the state expected afterwards
// and how often disclosed may be emitted.
struct OpenRequestCase
{
    bool rememberedOpen;
    bool expand;
    QString id;
    bool disclosedAfter;
    int discloseCalls;
};

class DetailsWidgetOpenRequest : public DetailsWidget, public ::testing::WithParamInterface<OpenRequestCase> {};

TEST_P(DetailsWidgetOpenRequest, OnlyTheNamedGroupChangesAndOnlyWhenItsStateDiffers)
{
    KXDisclosureGroup* group = page.createDisclosureGroup(KXDisclosureClipartColors, true).first;
    // The starting state is set before the spy exists, so this call is not counted.
    group->disclose(GetParam().rememberedOpen);
    QSignalSpy disclosed(group, &KXDisclosureGroup::disclosed);
    emit page.expandDisclosureGroup(GetParam().expand, GetParam().id);
    EXPECT_EQ(group->isDisclosed(), GetParam().disclosedAfter);
    EXPECT_EQ(disclosed.count(), GetParam().discloseCalls);
}

// Opening a closed group emits once, and so does closing an open one. Opening one that is already
// open emits nothing, and an id of another type or an unknown id leaves the group as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, DetailsWidgetOpenRequest,
    ::testing::Values(OpenRequestCase{false, true, KXDisclosureType(KXDisclosureClipartColors).encode(), true, 1},
                      OpenRequestCase{true, true, KXDisclosureType(KXDisclosureClipartColors).encode(), true, 0},
                      OpenRequestCase{true, false, KXDisclosureType(KXDisclosureClipartColors).encode(), false, 1},
                      OpenRequestCase{false, true, KXDisclosureType(KXDisclosureZoom).encode(), false, 0},
                      OpenRequestCase{false, true, QStringLiteral("unknown"), false, 0}));

TEST_F(DetailsWidget, TheSizeHintIsAtMostOneHundredHigh)
{
    // Shifting gives ten distinct types, 1 << 4 = 16 up to 1 << 13 = 8192, so ten sections pile up
    // and the height hint still has to stay within the limit.
    for (int i = 0; i < 10; ++i)
        page.addToolbox(KXDisclosureType::fromValue(qint64(1) << (4 + i)), {7, 8});
    EXPECT_LE(page.sizeHint().height(), 100);
}

TEST_F(DetailsWidget, TheFindTemplateSectionHoldsTwoBarsAndStartsWithoutFinishLine)
{
    QWidget* content = page.addFindTemplate();
    // The returned widget is the content inside the group, so the group is reached through its
    // parent.
    auto* group = qobject_cast<KXDisclosureGroup*>(content->parent());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->type(), KXDisclosureType(KXDisclosureFindTemplate));
    EXPECT_FALSE(group->hasFinishLine());
    EXPECT_EQ(content->findChildren<QToolBar*>().size(), 2);
    // The same left indent as in the tool boxes, so the bars line up with those of other sections.
    EXPECT_EQ(content->layout()->contentsMargins().left(), 29);
}
}
