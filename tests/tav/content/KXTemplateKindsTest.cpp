/*
 * Drives the selection controllers for layouts, backgrounds, theme contents and frame parts
 * without a view, and checks what they offer, filter and signal. Tests that need templates insert
 * their own first and then bring a controller to its starting state. Tests that count signals
 * attach a QSignalSpy just before the steps under test, so moving a spy up or down changes the
 * expected counts. The controllers also read editor settings that are shared by the whole process,
 * which is why the common fixture resets them after each test.
 */
#include "KXContentFilterParameter.h"
#include "KXEditorSettings.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXTemplateFilterAbstract.h"
#include "KXTemplateListModel.h"
#include "KXTemplateSelectionControllerBackgrounds.h"
#include "KXTemplateSelectionControllerFrameGlasses.h"
#include "KXTemplateSelectionControllerFramePassepartouts.h"
#include "KXTemplateSelectionControllerLayouts.h"
#include "KXTemplateSelectionControllerThemeContents.h"
#include "KXTestTemplates.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace KXTestTemplates;

namespace {
// The backgrounds pane with its filter in reach.
class Backgrounds : public KXTemplateSelectionControllerBackgrounds
{
public:
    // Wraps the given set as the single entry of a categorization, under key 1, and asks the pane
    // for the filter it would use. The cast is to a reference, so a filter of another type throws
    // std::bad_cast and fails the test. The parameter is returned by value because the filter
    // itself is destroyed on return.
    KXContentFilterParameter filterFor(const KXThematicCategorySet& thematic) const
    {
        KXCategorization categorization;
        categorization.insert(1, thematic);
        std::unique_ptr<KXContentFilterAbstract> filter(createFilter(categorization, KXDesignElementIDSet()));
        return dynamic_cast<const KXTemplateFilterAbstract&>(*filter).parameter();
    }
};

KXThematicCategorySet set(const QList<KXThematicCategory>& categories)
{
    KXThematicCategorySet result;
    for (const KXThematicCategory& each : categories)
        result.insert(each);
    return result;
}

// Set on the controller and also used as the expected value. It has to differ from
// anyMultiColorConfig(), or the colour cases could not tell a kept choice from a dropped one.
const KXMultiColorConfig CHOSEN(3, 1, true);
}

class TemplateKinds : public ::testing::Test
{
protected:
    void TearDown() override
    {
        forget();
        // The settings object is a singleton, so a value set by one test would still hold in the
        // next. The reset runs even when an assertion has ended the test early.
        KXEditorSettings::instance()->setKeepLayoutOnPageChange(false);
    }
};

TEST_F(TemplateKinds, TheLayoutsOfferEachPhotoAreaCountOnceInOrder)
{
    const QString counted = QStringLiteral("Zählprüfung");
    // The area counts 4, 2, 4 and 1 are out of order and hold one duplicate, so the expected 1, 2,
    // 4 needs both sorting and merging.
    insert({make(8, QStringLiteral("count-a"), counted, 4), make(8, QStringLiteral("count-b"), counted, 2),
            make(8, QStringLiteral("count-c"), counted, 4), make(8, QStringLiteral("count-d"), counted, 1)});
    KXTemplateSelectionControllerLayouts layouts;
    layouts.setUpdateAllImmediately(true);
    layouts.setArticle(book());
    layouts.setSelectedCategories(only(category(counted)));
    // Attached after the article and category are set, so the single expected signal is the one
    // from updateCategoriesNow().
    QSignalSpy offered(&layouts, &KXTemplateSelectionController::availableNumberOfImageAreasChanged);

    layouts.updateCategoriesNow();

    EXPECT_EQ(layouts.availableNumberOfImageAreas(), QList<int>({1, 2, 4}));
    ASSERT_EQ(offered.count(), 1);
    EXPECT_EQ(offered.first().at(0).value<QList<int>>(), QList<int>({1, 2, 4}));
}

struct ColourCase
{
    // Becomes the last part of the test's name, so it must be unique within the suite and may hold
    // only letters, digits and underscores.
    const char* name;
    QList<KXThematicCategory> chosen;
    bool multiColor;
    KXMultiColorConfig config;
};

class BackgroundColours : public TemplateKinds, public ::testing::WithParamInterface<ColourCase>
{
};

TEST_P(BackgroundColours, TheFilterTakesTheChosenColoursOnlyForMultiColourAlone)
{
    Backgrounds backgrounds;
    // Set in each case, so where anyMultiColorConfig() is expected, the case proves that the
    // filter leaves the chosen colours out, not that none were chosen.
    backgrounds.setColorConfig(CHOSEN);
    const KXContentFilterParameter parameter = backgrounds.filterFor(set(GetParam().chosen));
    EXPECT_EQ(parameter.multiColor(), GetParam().multiColor);
    EXPECT_EQ(parameter.multiColorConfig(), GetParam().config);
    EXPECT_EQ(parameter.multiColorConfig().isValid(), GetParam().config.isValid());
}

// The flag and the configuration are decided separately. Multi-colour with "Natur" turns the flag
// off but still passes CHOSEN on, while the recycle bin and the favourites replace it with
// anyMultiColorConfig(), even when multi-colour is chosen as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundColours,
    ::testing::Values(
        ColourCase{"MultiColourAlone", {KXThematicCategory::multiColor()}, true, CHOSEN},
        ColourCase{"MultiColourAndAnother", {KXThematicCategory::multiColor(), category(QStringLiteral("Natur"))},
                   false, CHOSEN},
        ColourCase{"RecycleBin", {KXThematicCategory::recycleBin()}, false, KXMultiColorConfig::anyMultiColorConfig()},
        ColourCase{"Favourites", {KXThematicCategory::favourites(), KXThematicCategory::multiColor()}, false,
                   KXMultiColorConfig::anyMultiColorConfig()}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChooserCase
{
    const char* name;
    QList<KXThematicCategory> chosen;
    bool enabled;
};

class BackgroundColourChooser : public TemplateKinds, public ::testing::WithParamInterface<ChooserCase>
{
};

TEST_P(BackgroundColourChooser, WorksOnlyWhileMultiColourAloneIsChosen)
{
    KXTemplateSelectionControllerBackgrounds backgrounds;
    QSignalSpy chooser(&backgrounds, &KXTemplateSelectionControllerBackgrounds::enableColorSelection);
    backgrounds.setSelectedCategories(set(GetParam().chosen));
    ASSERT_EQ(chooser.count(), 1);
    EXPECT_EQ(chooser.first().at(0).toBool(), GetParam().enabled);
}

// An empty choice is a case of its own: the signal must still come once, carrying false, so that a
// chooser enabled earlier gets switched off.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundColourChooser,
    ::testing::Values(ChooserCase{"MultiColourAlone", {KXThematicCategory::multiColor()}, true},
                      ChooserCase{"WithAnother", {KXThematicCategory::multiColor(), KXThematicCategory::flatColor()}, false},
                      ChooserCase{"Nothing", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateKinds, TheSameColoursAgainNeitherFilterNorTell)
{
    KXTemplateSelectionControllerBackgrounds backgrounds;
    // The first call makes CHOSEN the current configuration before the spies exist. Only the
    // second, equal call is observed, and it must neither announce a change nor reset the list
    // model.
    backgrounds.setColorConfig(CHOSEN);
    QSignalSpy told(&backgrounds, &KXTemplateSelectionControllerBackgrounds::colorConfigChanged);
    QSignalSpy reset(backgrounds.model(), &QAbstractItemModel::modelReset);
    backgrounds.setColorConfig(CHOSEN);
    EXPECT_EQ(told.count(), 0);
    EXPECT_EQ(reset.count(), 0);
}

// A calendar's themes are chosen by their template group: the thematic
// chooser goes, the sheets of the group's themes come.
TEST_F(TemplateKinds, ACalendarsThemesOfferTheSheetsOfItsTemplateGroup)
{
    const KXThematicCategory group = category(QStringLiteral("Kalendergruppe"));
    QList<KXUnconfiguredTemplate> themes;
    // Gives two themes, "theme-Hell" and "theme-Dunkel", each with one sheet titled like its
    // suffix. As no theme has both sheets, the expected pair can only come from collecting over
    // all themes of the group.
    for (const QString& sheet : {QStringLiteral("Hell"), QStringLiteral("Dunkel")}) {
        KXUnconfiguredTemplate theme = make(4, QStringLiteral("theme-") + sheet, QStringLiteral("Kalender"));
        theme.setThematicCategories(2, only(group));
        KXCssSheetTitleIdMap sheets;
        sheets.insert(sheet, QStringLiteral("* { color: black; }"));
        theme.setCssSheets(sheets);
        themes << theme;
    }
    insert(themes);
    KXTemplateSelectionControllerThemeContents contents;
    contents.setUpdateAllImmediately(true);
    // Attached before the article is set, so the count of one covers setting the article and
    // choosing the group together.
    QSignalSpy hidden(&contents, &KXContentController::forceThematicCategoryComboBoxInvisible);

    contents.setArticle(KXArticle(4712, QStringLiteral("Kalender"), KXArticleClass(2), 1));
    contents.setSelectedTemplateCategoryGroup(only(group));

    ASSERT_EQ(hidden.count(), 1);
    EXPECT_TRUE(hidden.first().at(0).toBool());
    QStringList offered;
    for (const KXThematicCategory& sheet : contents.availableCssSheets())
        offered << sheet.internalName();
    // Sorted because only the set of titles matters here, not the order in which the controller
    // returns them.
    offered.sort();
    EXPECT_EQ(offered, QStringList({QStringLiteral("Dunkel"), QStringLiteral("Hell")}));
}

TEST_F(TemplateKinds, APagesFrameChangeRefreshesEachFramePartListOnce)
{
    KXModel product;
    KXScene* scene = product.addScene();
    KXPage* page = scene->addPage(8);
    // Declared after the product, so both controllers are destroyed before the model they are
    // connected to.
    KXTemplateSelectionControllerFrameGlasses glasses;
    KXTemplateSelectionControllerFramePassepartouts passepartouts;
    glasses.setUpdateAllImmediately(true);
    passepartouts.setUpdateAllImmediately(true);
    // Connecting the same model twice must not double the connections. If it did, one frameChanged
    // would reach each controller twice and the counts below would be 2.
    for (int twice = 0; twice < 2; ++twice) {
        glasses.connectModel(&product);
        passepartouts.connectModel(&product);
    }
    QSignalSpy glassesChecked(&glasses, &KXContentController::pleaseCheckActions);
    QSignalSpy passepartoutsChecked(&passepartouts, &KXContentController::pleaseCheckActions);

    emit page->frameChanged(true);

    EXPECT_EQ(glassesChecked.count(), 1);
    EXPECT_EQ(passepartoutsChecked.count(), 1);
}

class LayoutsFollowThePage : public TemplateKinds, public ::testing::WithParamInterface<bool>
{
};

TEST_P(LayoutsFollowThePage, UnlessTheLayoutIsKeptOnPageChange)
{
    const QString followed = QStringLiteral("Folgeprüfung");
    insert({make(8, QStringLiteral("follow-1"), followed, 1), make(8, QStringLiteral("follow-3"), followed, 3)});
    KXTemplateSelectionControllerLayouts layouts;
    layouts.setUpdateAllImmediately(true);
    layouts.setArticle(book());
    // Must be set before adjustToNewScene(), the step under test. With false the pane takes
    // "follow-3" from the page; with true its current template stays empty, so the ID is an empty
    // string.
    KXEditorSettings::instance()->setKeepLayoutOnPageChange(GetParam());
    KXModel product;
    KXScene* scene = product.addScene();
    KXPage* page = scene->addPage(8);
    page->setLayoutTemplate(KXConfiguredTemplate(
        KXTemplateRegistry::instance()->findTemplateByDesignElementId(KXDesignElementID(QStringLiteral("follow-3")))));

    layouts.adjustToNewScene(scene);

    EXPECT_EQ(layouts.currentTemplate().designElementID().toString(),
              GetParam() ? QString() : QStringLiteral("follow-3"));
}

INSTANTIATE_TEST_SUITE_P(KeepLayout, LayoutsFollowThePage, ::testing::Bool());
