/*
 * Checks the text that names the card shown by a double page, in several naming styles. Six scenes
 * at two double pages per card make three cards, and the renderer receives a scene picked by its
 * index from 0 plus an offset.
 */
#include "KXModel.h"
#include "KXPageNaming.h"
#include "KXScene.h"

#include <gtest/gtest.h>

namespace {
// Cards of two sides: each card is two double pages.
class TwoSidedCards : public KXModel
{
public:
    int subPagesPerCard() const override { return 2; }
};

struct NamingCase {
    const char* name;
    int style;
    int scene;
    int offset;
    const char* expected;
};
}

class PageNaming : public ::testing::TestWithParam<NamingCase>
{
};

TEST_P(PageNaming, NamesTheCardADoublePageShows)
{
    const NamingCase& c = GetParam();
    TwoSidedCards cards;
    for (int i = 0; i < 6; ++i)
        cards.addScene()->addPage(8);
    EXPECT_EQ(KXPageNaming::instance()->renderAsText(cards.article(), cards.sceneAt(c.scene), c.offset, 0, c.style),
              QString::fromUtf8(c.expected));
}

// Scene 5 belongs to card 5 / 2 = 2 counted from 0, hence "Karte 3". Scene 4 falls on that card
// too, named "1C" in the quartet style.
INSTANTIATE_TEST_SUITE_P(
    Styles, PageNaming,
    ::testing::Values(NamingCase{"NumberedFirstCardFront", 0x4000, 0, 0, "Karte 1"},
                      NamingCase{"NumberedRearOfTheThirdCard", 0x4000, 5, 0, "Karte 3"},
                      NamingCase{"PokerSecondCard", 0x800, 2, 0, "Kreuz König"},
                      NamingCase{"SheepsheadOffsetCountsOn", 0x10000, 0, 1, "Kreuz 10"},
                      NamingCase{"QuartetThirdCard", 0x2000, 4, 0, "1C"}),
    [](const auto& info) { return std::string(info.param.name); });
