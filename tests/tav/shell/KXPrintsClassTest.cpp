/*
 * Puts one print article into the cart, asks the application controller for a product class and
 * checks the class it returns, the class left in the cart and whether the user was questioned.
 */
#include "KXApplicationController.h"
#include "KXArticle.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXPromptScript.h"

#include <gtest/gtest.h>

struct PrintsCase
{
    qint64 inCart;
    qint64 asked;
    // Text of the choice to take; it also decides whether one prompt is expected or none.
    const char* choice;  // nullptr: no question expected
    qint64 result;
    qint64 cartAfter;
};

class PrintsKind : public ::testing::TestWithParam<PrintsCase>
{
protected:
    void TearDown() override
    {
        KXPromptScript::reset();
        KXOrderGroup::instance()->removeAll();
    }
};

TEST_P(PrintsKind, StandardAndPremiumPrintsAreNeverOrderedTogether)
{
    // Picks the article whose class matches inCart: 5001 for 0x8000, otherwise 5002.
    const int articleId = GetParam().inCart == 0x8000 ? 5001 : 5002;
    KXOrderGroup::instance()->addItem(nullptr, KXArticle::createFromArticleId(articleId), 1);
    if (GetParam().choice)
        KXPromptScript::answerWithChoice(QString::fromUtf8(GetParam().choice));
    const KXArticleClass result = KXApplicationController::instance()->checkProductCanBeOrdered(GetParam().asked);
    EXPECT_EQ(result.mask(), GetParam().result);
    EXPECT_EQ(KXOrderGroup::instance()->allActiveOrderItems().first()->article().articleClass().mask(), GetParam().cartAfter);
    EXPECT_EQ(KXRequest::recordedPrompts().size(), GetParam().choice ? 1 : 0);
}

// With 0x10000 in the cart and 0x8000 asked, switching converts the cart to 0x8000, while going
// back returns 0x10000. Class 0x20000 passes without a question beside 0x8000.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintsKind,
    ::testing::Values(PrintsCase{0x8000, 0x8000, nullptr, 0x8000, 0x8000},
                      PrintsCase{0x10000, 0x8000, "Wechsel zu Fotopapier Standard", 0x8000, 0x8000},
                      PrintsCase{0x10000, 0x8000, "Zurück zum Warenkorb Fotopapier Premium", 0x10000, 0x10000},
                      PrintsCase{0x8000, 0x10000, "Wechsel zu Fotopapier Premium", 0x10000, 0x10000},
                      PrintsCase{0x8000, 0x10000, "Zurück zum Warenkorb Fotopapier Standard", 0x8000, 0x8000},
                      PrintsCase{0x8000, 0x20000, nullptr, 0x20000, 0x8000}));
