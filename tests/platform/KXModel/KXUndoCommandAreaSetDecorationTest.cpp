/*
 * Checks that the decoration command writes the chosen parts of a decoration to a list of areas,
 * and that one undo takes them back. The fixture builds a product with three areas on a page, and
 * run() executes the command inside a macro so that the change reaches the undo controller. The
 * tests then read the decoration from the areas themselves. They cover the part mask, marker
 * values that leave an area's own value alone, and the area filter.
 */
#include "KXAreaAbstract.h"
#include "KXAreaType.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXUndoCommandAreaSetDecoration.h"
#include "KXUndoController.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// A red border, a shadow of 40 % and half transparency.
KXAreaDecoration dressed()
{
    KXBorderConfig border;
    border.setIsEnabled(true);
    border.setColor(Qt::red);
    KXShadowConfig shadow;
    shadow.setEnabled(true);
    shadow.setIntensityInPercent(40);
    return KXAreaDecoration(border, shadow, 0.5);
}

// The three flags tell what the areas should show after the command ran with part, a bit mask: 1
// is the border, 2 the shadow, 4 the transparency, so 3 means border and shadow.
struct DecorationPartCase
{
    const char* name;
    int part;
    bool border, shadow, transparent;
};
} // namespace

// Two photo areas and a text on one page, all undecorated.
class DecorationCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        product.reset(new KXModel());
        KXPage* page = product->addScene()->addPage(2);
        first = page->addArea(KXAreaTypePhoto);
        second = page->addArea(KXAreaTypePhoto);
        text = page->addArea(KXAreaTypeText);
    }
    int steps() const { return product->undoController()->steps(); }
    void run(KXUndoCommandAreaSetDecoration* command)
    {
        KXMacroListOfCommands macro(product.get());
        macro.add(command);
        macro.execute();
    }

    std::unique_ptr<KXModel> product;
    KXAreaAbstract* first = nullptr;
    KXAreaAbstract* second = nullptr;
    KXAreaAbstract* text = nullptr;
};

class DecorationCommandParts : public DecorationCommand, public ::testing::WithParamInterface<DecorationPartCase>
{
};

// The areas start undecorated, so a part outside the mask must still read as off, or as 1.0 for
// alpha. Both areas change in a single step, hence one undo has to empty both.
TEST_P(DecorationCommandParts, OnlyTheGivenPartsChangeAndUndoBringsThemBack)
{
    run(new KXUndoCommandAreaSetDecoration({first, second}, dressed(), GetParam().part, KXAreaFilter()));
    for (KXAreaAbstract* area : {first, second}) {
        EXPECT_EQ(area->decoration().borderConfig().isEnabled(), GetParam().border);
        EXPECT_EQ(area->decoration().shadowConfig().enabled(), GetParam().shadow);
        EXPECT_EQ(area->decoration().alpha() < 1.0, GetParam().transparent);
    }
    EXPECT_EQ(steps(), 1);
    product->undoController()->undo();
    EXPECT_TRUE(first->decoration().isEmpty());
    EXPECT_TRUE(second->decoration().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Parts, DecorationCommandParts,
                         ::testing::Values(DecorationPartCase{"Border", 1, true, false, false},
                                           DecorationPartCase{"Shadow", 2, false, true, false},
                                           DecorationPartCase{"Transparency", 4, false, false, true},
                                           DecorationPartCase{"BorderAndShadow", 3, true, true, false}),
                         [](const ::testing::TestParamInfo<DecorationPartCase>& info) { return std::string(info.param.name); });

// An invalid colour and an intensity of -1 mark values to be left alone. Part 3 covers border and
// shadow, yet red stays red, blue stays blue and the intensity stays 40.
TEST_F(DecorationCommand, MarkedValuesKeepEachAreasOwn)
{
    KXAreaDecoration blue = dressed();
    KXBorderConfig border = blue.borderConfig();
    border.setColor(Qt::blue);
    blue.setBorderConfig(border);
    first->setDecoration(dressed());
    second->setDecoration(blue);
    KXAreaDecoration mixed = dressed();
    border = mixed.borderConfig();
    border.setColor(QColor());
    mixed.setBorderConfig(border);
    KXShadowConfig shadow = mixed.shadowConfig();
    shadow.setIntensityInPercent(-1);
    mixed.setShadowConfig(shadow);
    run(new KXUndoCommandAreaSetDecoration({first, second}, mixed, 3, KXAreaFilter()));
    EXPECT_EQ(first->decoration().borderConfig().color(), QColor(Qt::red));
    EXPECT_EQ(second->decoration().borderConfig().color(), QColor(Qt::blue));
    EXPECT_EQ(second->decoration().shadowConfig().intensityInPercent(), 40);
}

// Of the three areas, first already has this decoration and text does not pass the photo filter,
// which leaves second and a count of 1. The count is read before run(), while second still
// differs.
TEST_F(DecorationCommand, TheFilterKeepsOtherKindsOutAndEqualAreasCountNot)
{
    first->setDecoration(dressed());
    auto* command = new KXUndoCommandAreaSetDecoration({first, second, text}, dressed(), 63,
                                                       KXAreaFilter(KXAreaTypePhoto, 0));
    EXPECT_EQ(command->count(), 1);
    run(command);
    EXPECT_EQ(second->decoration(), dressed());
    EXPECT_TRUE(text->decoration().isEmpty());
}
