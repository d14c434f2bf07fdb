// The navigation bar's counter agrees with the names the storyboard gives
// the scenes of the bundled products.
#include "KXArticle.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXSceneCounterText.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
struct CounterCase
{
    const char* name;
    int article;
    // The scene counted, from the end when negative.
    int scene;
    const char* expected;
};

void PrintTo(const CounterCase& c, std::ostream* os)
{
    *os << c.name;
}

class SceneCounter : public ::testing::TestWithParam<CounterCase>
{
};
} // namespace

TEST_P(SceneCounter, NamesTheSceneAsItsPagesAreNumbered)
{
    const CounterCase& c = GetParam();
    const std::unique_ptr<KXModel> model(KXModelFactory::createFullModel(KXArticle::createFromArticleId(c.article), false));
    const QList<KXScene*> scenes = model->scenes();
    ASSERT_GT(scenes.size(), 2);
    const KXScene* scene = scenes.at(c.scene < 0 ? scenes.size() + c.scene : c.scene);
    EXPECT_EQ(KXSceneCounterText::text(*model, scene), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Products, SceneCounter,
    ::testing::Values(
        // The calendar's sheets: the August sheet is "Seite 8" of twelve months.
        CounterCase{"CalendarMonthSheet", 4201, 8, "Seite 8 von 12"},
        CounterCase{"CalendarLastSheet", 4201, -1, "Seite 12 von 12"},
        CounterCase{"BookDoublePage", 1001, 2, "Doppelseite 3 von 13"}),
    [](const ::testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

TEST(SceneCounter, NoSceneGivesNoText)
{
    const std::unique_ptr<KXModel> model(KXModelFactory::createFullModel(KXArticle::createFromArticleId(4201), false));
    EXPECT_TRUE(KXSceneCounterText::text(*model, nullptr).isEmpty());
}
