/*
 * Follows a spot colour through the editor, from a choice in the pop-up, a call or a
 * recommendation by the product to the product's colour, the selected texts, the undo history and
 * the log. The fixture adds its own article and priced colour add-ons to the catalogue once, then
 * gives each test a product of that article with hints, overlay and animation reset. Tables of
 * cases cover recommendations, the gloss hint and the price overlay, whose outcome depends on the
 * colour or price that came before. Colours are written as numbers: 1 gold, 2 silver, 4 white, 8
 * copper and 0 for none.
 */
#include "KXEditorAreaFixture.h"

#include "KXActionRegistry.h"
#include "KXActionStateController.h"
#include "KXFotoExplorerWidget.h"
#include "KXArticlePriceCalculator.h"
#include "KXAreaText.h"
#include "KXAutoBookController.h"
#include "KXEditorOverlayHint.h"
#include "KXLogger.h"
#include "KXSpotColorAction.h"
#include "KXSpotColorPriceOverlay.h"

#include <QSignalSpy>

namespace {
const int SPOT_ARTICLE = 9431;
// Also appears in the log, where triggering the action is written as "A335".
const int SPOT_ACTION = 335;

KXSpotColor ink(int value)
{
    return KXSpotColor(value);
}
}

// The fixture's book, printed in spot colours: gold and silver cost 5,00 €,
// white 7,00 €, copper 9,00 €. The add-ons take ids below the bundled
// catalogue's, so they are the ones found.
class KXSpotColorTest : public KXEditorAreaFixture
{
protected:
    static void SetUpTestSuite()
    {
        KXEditorAreaFixture::SetUpTestSuite();
        KXArticle book(SPOT_ARTICLE, QStringLiteral("Buch mit Schmuckfarbe"), KXArticleClass(1), 1, KXMoney(2000));
        // The colours are set before the article is added, so the catalogue gets the article
        // complete.
        book.setAvailableSpotColors({ink(1), ink(2), ink(4), ink(8)});
        KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
        catalogue->add(book);
        // Pairs of colour and price in cents: 700 is shown as 7,00 €. Gold and silver share a
        // price on purpose, as the overlay cases need two colours that cost the same.
        const QList<QPair<int, qint64>> prices = {{1, 500}, {2, 500}, {4, 700}, {8, 900}};
        for (const auto& price : prices) {
            KXArticle addOn(8900 + price.first, QStringLiteral("Schmuckfarbe"), KXArticleClass(0), 1, KXMoney(price.second));
            // The price class ties an add-on to its colour; the id, such as 8904 for white, only
            // has to be free.
            addOn.setPriceClass(KXArticle::spotColorPriceClass(ink(price.first)));
            catalogue->add(addOn);
        }
    }

    void SetUp() override
    {
        KXEditorAreaFixture::SetUp();
        // The fixture's product, now of the spot-colour article.
        product->setArticle(KXArticle::createFromArticleId(SPOT_ARTICLE), true);
        // The action's state was worked out for the former article, so it is brought up to date
        // after the change.
        editor->actionStateController()->updateSpotColorActions();
        registry()->action(SPOT_ACTION)->setEnabled(true);
        editor->setupSpotColor();
        // Hints come from static accessors and may still be open from an earlier test. Checks of
        // their visibility mean something only if they start closed.
        KXEditorOverlayHint::spotColorGlossNotification()->close();
        KXEditorOverlayHint::fontFamilyChangedOnSpotColor()->close();
        editor->spotColorPriceOverlay()->close();
        editor->graphicsPagesView()->animateSpotColor(0);
        // Connected last, so that the lines hold what the test body logs and not the setup's own
        // output.
        QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, editor,
                         [this](const QString& line) { lines << line; });
    }

    void TearDown() override
    {
        // The lambda writes into this fixture but the connection belongs to the editor, so a line
        // logged after the fixture is gone would reach a destroyed list.
        QObject::disconnect(KXLogger::instance(), &KXLogger::newLoggedLine, editor, nullptr);
        // A running assistant brings up the price overlay, which would change the outcome of tests
        // that follow.
        editor->autoBookController()->setRunning(false);
        KXEditorAreaFixture::TearDown();
    }

    static KXActionRegistry* registry() { return KXActionRegistry::instance(); }
    KXSpotColorAction* action() const
    {
        return qobject_cast<KXSpotColorAction*>(registry()->action(SPOT_ACTION));
    }
    // Gives null if the area made isn't a text area.
    KXAreaText* text(KXPage* page, const QRectF& rect)
    {
        return qobject_cast<KXAreaText*>(area(page, rect, KXAreaTypeText, QStringLiteral("Hallo")));
    }
    // Sets the product's colour outside the undo history.
    void startWith(const KXSpotColor& colour) { product->setSpotColor(colour); }
    bool animating() const { return editor->graphicsPagesView()->isAnimatingSpotColor(); }

    QStringList lines;
};

TEST_F(KXSpotColorTest, NoColourChangesNoDecorationAndDoesNotAnimateButIsAnnounced)
{
    // Starts from gold, so that choosing no colour is a real change that has to be undoable.
    startWith(ink(1));
    KXAreaText* selected = text(left, {0, 0, 300, 100});
    select({selected});
    QSignalSpy changed(editor, &KXPhotoFunController::spotColorChanged);

    editor->spotColorSelected(KXSpotColor());

    EXPECT_FALSE(product->spotColor().isValid());
    EXPECT_FALSE(selected->spotColorApplied());
    EXPECT_FALSE(animating());
    // Stops on a missing signal, as the next line reads the first one. Listeners have to hear of
    // the removal too, and get an invalid colour.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(changed.first().first().value<KXSpotColor>().isValid());
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(KXSpotColorTest, ColourOnSelectedTextsLogsAndUndoesInOneStep)
{
    startWith(ink(1));
    KXAreaText* first = text(left, {0, 0, 300, 100});
    KXAreaText* second = text(right, {0, 0, 300, 100});
    KXAreaText* unselected = text(right, {0, 500, 300, 100});
    KXAreaAbstract* photo = area(left, {0, 500, 300, 300});
    // The photo is part of the selection to show that an area without text neither disturbs the
    // change nor adds an undo step.
    select({first, second, photo});

    editor->spotColorSelected(ink(2));

    // Compares only the first two lines, the action's number before its value, and leaves open
    // what is logged after them.
    EXPECT_EQ(lines.mid(0, 2), (QStringList{QStringLiteral("A335"), QStringLiteral("SPOTCOLOR ACTION:select VALUE:silver")}));
    EXPECT_EQ(product->spotColor(), ink(2));
    EXPECT_TRUE(first->spotColorApplied());
    EXPECT_TRUE(second->spotColorApplied());
    EXPECT_FALSE(unselected->spotColorApplied());
    EXPECT_TRUE(animating());
    // The product's colour and both texts' decoration form one step, so the single undo below has
    // to bring all three back.
    EXPECT_EQ(undoSteps(), 1);

    undo();
    EXPECT_EQ(product->spotColor(), ink(1));
    EXPECT_FALSE(first->spotColorApplied());
    EXPECT_FALSE(second->spotColorApplied());
}

TEST_F(KXSpotColorTest, ChoosingInThePopUpMakesTheColourTheProducts)
{
    action()->showPopUp();
    ASSERT_NE(action()->popUp(), nullptr);
    auto* white = action()->popUp()->findChild<QAction*>(QStringLiteral("spotColor_white"));
    ASSERT_NE(white, nullptr);
    // The price is separated from the sign by a no-break space, so an ordinary space in the
    // expected text would not match.
    EXPECT_EQ(white->text(), QStringLiteral("Weiß (+ 7,00\u00a0€)"));

    white->trigger();

    EXPECT_EQ(product->spotColor(), ink(4));
    action()->popUp()->close();
}

TEST_F(KXSpotColorTest, PricesGoToTheActionForColoursOneFourTwoEight)
{
    // The spy is attached before the update, since the prices are passed on only as signals, one
    // for each colour.
    QSignalSpy prices(action(), &KXSpotColorAction::spotColorPriceChanged);
    editor->updateSpotColorPrices();
    QStringList order;
    for (const QList<QVariant>& price : prices)
        order << price.at(0).toString() + QLatin1Char('=') + price.at(1).toString();
    // The order is part of the check: white comes before silver although its value is higher.
    EXPECT_EQ(order, (QStringList{QStringLiteral("gold=5,00\u00a0€"), QStringLiteral("white=7,00\u00a0€"),
                                  QStringLiteral("silver=5,00\u00a0€"), QStringLiteral("copper=9,00\u00a0€")}));
}

// The product model recommends colours for content that went into it.
struct RecommendationCase {
    const char* name;
    // Set without an undo step, so the steps counted afterwards belong to the recommendation
    // alone.
    int current;
    QList<int> recommended;
    int expected;
    bool changesProduct;
};

class KXSpotColorRecommendationTest : public KXSpotColorTest, public ::testing::WithParamInterface<RecommendationCase>
{
};

TEST_P(KXSpotColorRecommendationTest, FollowsTheRecommendation)
{
    startWith(ink(GetParam().current));
    QList<KXSpotColor> recommended;
    for (int value : GetParam().recommended)
        recommended << ink(value);

    // Emitted by hand in place of adding content, so the test controls exactly which colours are
    // recommended.
    emit product->pleaseHandleRecommendedSpotColorsChanged(recommended);

    EXPECT_EQ(product->spotColor().value(), GetParam().expected);
    EXPECT_EQ(undoSteps(), GetParam().changesProduct ? 1 : 0);
}

// A product colour found in the list stays, even if it isn't first: 4 with {2, 4} remains 4 and
// adds no undo step. Otherwise the first entry wins, so {8, 2} gives 8 and not the lower value,
// and an empty list takes the colour away.
INSTANTIATE_TEST_SUITE_P(Cases, KXSpotColorRecommendationTest,
                         ::testing::Values(RecommendationCase{"CurrentInList", 4, {2, 4}, 4, false},
                                           RecommendationCase{"EmptyList", 4, {}, 0, true},
                                           RecommendationCase{"OtherColours", 4, {8, 2}, 8, true},
                                           RecommendationCase{"NoColourYet", 0, {2}, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The gloss hint: gold after one of the other colours, on the cover only.
struct GlossCase {
    const char* name;
    bool cover;
    int before;
    int after;
    bool shown;
};

class KXSpotColorGlossTest : public KXSpotColorTest, public ::testing::WithParamInterface<GlossCase>
{
};

TEST_P(KXSpotColorGlossTest, ShowsTheHintOnlyForGoldAfterAnotherColourOnTheCover)
{
    // Adds a cover page to the fixture's scene; without it the same colours are chosen on inside
    // pages.
    if (GetParam().cover)
        scene->addPage(1);
    editor->spotColorSelected(ink(GetParam().before));
    // The first choice is only preparation. Closing the hint here makes sure that what is seen
    // below comes from the second one.
    KXEditorOverlayHint::spotColorGlossNotification()->close();

    editor->spotColorSelected(ink(GetParam().after));

    EXPECT_EQ(KXEditorOverlayHint::spotColorGlossNotification()->isVisible(), GetParam().shown);
}

// Going from no colour to gold shows nothing, since there is no other colour it replaces. Silver
// to white shows that the change alone isn't enough either.
INSTANTIATE_TEST_SUITE_P(Cases, KXSpotColorGlossTest,
                         ::testing::Values(GlossCase{"SilverToGoldOnCover", true, 2, 1, true},
                                           GlossCase{"WhiteToGoldOnCover", true, 4, 1, true},
                                           GlossCase{"CopperToGoldOnCover", true, 8, 1, true},
                                           GlossCase{"SilverToGoldInside", false, 2, 1, false},
                                           GlossCase{"NoneToGoldOnCover", true, 0, 1, false},
                                           GlossCase{"SilverToWhiteOnCover", true, 2, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The price overlay: only while the assistant runs, and only for a price
// other than the one shown last (0 when the assistant starts).
struct OverlayCase {
    const char* name;
    bool assistant;
    // Colours requested one after the other in the same run of the assistant, so each price is
    // compared with the one before it.
    QList<int> requests;
    bool shownAfterLast;
};

class KXSpotColorOverlayTest : public KXSpotColorTest, public ::testing::WithParamInterface<OverlayCase>
{
};

TEST_P(KXSpotColorOverlayTest, ShowsTheChangedPriceInTheAssistant)
{
    // Has to come before the requests, because starting the assistant sets the last price back to
    // 0.
    editor->autoBookController()->setRunning(GetParam().assistant);
    for (int value : GetParam().requests) {
        // Closed before each request, so that its visibility at the end tells of the last request
        // alone.
        editor->spotColorPriceOverlay()->close();
        editor->spotColorChangeRequested(ink(value));
    }
    EXPECT_EQ(editor->spotColorPriceOverlay()->isVisible(), GetParam().shownAfterLast);
}

// Gold then silver costs 5,00 € both times, so the second request shows nothing, while gold then
// white goes from 5,00 € to 7,00 € and does. No colour costs 0, which equals the starting price,
// so even a first request stays hidden.
INSTANTIATE_TEST_SUITE_P(Cases, KXSpotColorOverlayTest,
                         ::testing::Values(OverlayCase{"OutsideTheAssistant", false, {4}, false},
                                           OverlayCase{"FirstPriceInTheAssistant", true, {4}, true},
                                           OverlayCase{"SamePriceAgain", true, {1, 2}, false},
                                           OverlayCase{"OtherPrice", true, {1, 4}, true},
                                           OverlayCase{"NoColourCostsNothing", true, {0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A recommendation that holds the product's colour keeps that colour, and
// the price shown is the first recommended colour's (gold, 5,00 €), not the
// kept colour's (white, 7,00 €).
TEST_F(KXSpotColorTest, OverlayShowsThePriceOfTheFirstRecommendedColourWhenTheColourIsKept)
{
    startWith(ink(4));
    editor->autoBookController()->setRunning(true);
    // White is in the list and therefore stays, but gold stands first, which makes the two prices
    // distinguishable in the overlay's text.
    emit product->pleaseHandleRecommendedSpotColorsChanged({ink(1), ink(4)});
    EXPECT_EQ(product->spotColor(), ink(4));
    ASSERT_TRUE(editor->spotColorPriceOverlay()->isVisible());
    EXPECT_TRUE(editor->spotColorPriceOverlay()->text().contains(QStringLiteral("5,00")));
    EXPECT_FALSE(editor->spotColorPriceOverlay()->text().contains(QStringLiteral("7,00")));
}

TEST_F(KXSpotColorTest, SwitchingOnWithoutTextsShowsNoFontHint)
{
    startWith(ink(1));
    // Only a photo is selected, so there is no font to change and nothing for the hint to tell.
    select({area(left, {0, 0, 300, 300})});
    editor->enableSpotColor(true);
    EXPECT_FALSE(KXEditorOverlayHint::fontFamilyChangedOnSpotColor()->isVisible());
}

TEST_F(KXSpotColorTest, SpotColourAndItsPriceComeFromTheArticle)
{
    const KXArticlePriceCalculator calculator(product->article(), 26);
    // Found through the add-on with white's price class, whose 700 cents come from the table in
    // the suite's setup.
    EXPECT_EQ(calculator.priceOfSpotColor(ink(4)).cents(), 700);
    EXPECT_EQ(calculator.priceOfSpotColor(KXSpotColor()).cents(), 0);
    EXPECT_TRUE(product->spotColorFeatureAvailable());
    EXPECT_TRUE(scene->isSpotColorAllowed());

    // The same colour costs nothing for the fixture's ordinary article, so the price depends on
    // the article and not just on an add-on being in the catalogue.
    KXArticlePriceCalculator plain(KXArticle::createFromArticleId(ARTICLE), 26);
    EXPECT_EQ(plain.priceOfSpotColor(ink(4)).cents(), 0);
}
