/*
 * Tests the price list dialog and its controller inside a small program with a start page, a cart
 * page and a photo page. Each test starts on the cart page; the dialog is opened through the
 * controller, which picks the article to show from the cart or, if that is empty, from the
 * configuration and the catalogue. A double click in the list leads on to the page for the chosen
 * product, provided that the start page can be entered. The controllers are singletons, so the
 * dialog is closed and the application controller deleted after each test.
 */
#include "KXApplicationConfig.h"
#include "KXApplicationController.h"
#include "KXArticleCatalogue.h"
#include "KXCartFixture.h"
#include "KXController.h"
#include "KXFotoModeController.h"
#include "KXFotoModeStartParameter.h"
#include "KXMainWindow.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXPlainModeFactory.h"
#include "KXPriceListDialogController.h"
#include "KXProgramModeID.h"

#include <QPointer>
#include <QStackedWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A start page that can refuse to be entered.
class KXTestStartController : public KXController
{
public:
    KXTestStartController() : KXController(nullptr, "start") {}
    bool checkEnterCondition() override { return enterable; }
    // True by default, so mode changes pass through the start page unless a test turns this off.
    bool enterable = true;
};

// Counts only visible top-level dialogs, so one that is closed but not yet deleted doesn't count.
// The && binds tighter than ?:, so the cast and the visibility are tested together.
int openDialogs()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<KXPriceListDialog*>(widget) && widget->isVisible() ? 1 : 0;
    return count;
}

// The cart page is current, over the cart fixture's catalogue.
class PriceList : public ::testing::Test
{
protected:
    // The stack has to be handed over and the three modes created before changeTo, which can only
    // switch to a mode that exists.
    void SetUp() override
    {
        KXCartFixture::clearCartFolders();
        application->setMainWidgets(nullptr, &stack);
        KXPlainModeFactory(&start, KXProgramModeStartPage).createMode();
        KXPlainModeFactory(&cartMode, KXProgramModeCart).createMode();
        KXPlainModeFactory(&prints, KXProgramModeFotos).createMode();
        ASSERT_TRUE(application->changeTo(KXProgramModeCart));
    }
    void TearDown() override
    {
        // The dialog goes before the application controller. The call also runs when a test has
        // already got rid of the dialog, so it must cope with there being none.
        controller()->closePriceList();
        KXApplicationController::deleteInstance();
    }
    static KXPriceListDialogController* controller() { return KXPriceListDialogController::instance(); }

    // Members are destroyed in reverse order, so the pages and the stack go before the cart
    // fixture declared first.
    KXCartFixture fixture;
    QStackedWidget stack;
    KXTestStartController start;
    KXController cartMode{nullptr, "cartMode"};
    KXController prints{nullptr, "prints"};
    // Fetched anew for each test, because googletest constructs a new fixture object every time.
    // The pointer is thus never left over from an instance deleted in TearDown.
    KXApplicationController* application = KXApplicationController::instance();
};

TEST_F(PriceList, OpenedTwiceShowsOneDialogOnTheNewPageAndArticle)
{
    KXOrderItem* book = fixture.add(1001);
    controller()->showDialog(KXPriceListDialog::PriceList);
    // A QPointer becomes null if the dialog is deleted, so the later comparison also shows that
    // the first dialog survived the second call.
    QPointer<KXPriceListDialog> first = controller()->dialog();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->product().articleId(), 1001);
    EXPECT_EQ(first->currentWidget(), KXPriceListDialog::PriceList);

    // Without the book, the print added next is the only article in the cart and has to be the one
    // shown.
    KXOrderGroup::instance()->remove(book);
    fixture.add(5002);
    controller()->showDialog(KXPriceListDialog::PriceCalculator);
    EXPECT_EQ(controller()->dialog(), first.data());
    EXPECT_EQ(first->product().articleId(), 5002);
    EXPECT_EQ(first->currentWidget(), KXPriceListDialog::PriceCalculator);
    // The calculator is expected to show 19 cents for the print, formatted the same way as the
    // dialog does it.
    EXPECT_EQ(first->calculatedPrice(), KXMoney(19).fullText(true));
    EXPECT_EQ(openDialogs(), 1);
}

struct DefaultCase
{
    const char* name;
    bool configuredIsDefined;
    int shown; // 0: the configured article
};

class PriceListOfAnEmptyCart : public PriceList, public ::testing::WithParamInterface<DefaultCase>
{
};

TEST_P(PriceListOfAnEmptyCart, ShowsTheConfiguredDefaultElseTheFirstProduct)
{
    const int configured = KXApplicationConfig::instance()->defaultPriceListProductArtId();
    const KXArticle article = KXArticle::createFromArticleId(configured);
    ASSERT_TRUE(article.isValid());
    if (!GetParam().configuredIsDefined) {
        // Offered everywhere but in the price list.
        KXArticleCatalogue::instance()->add(KXArticle(configured, article.name(), article.articleClass(),
                                                      article.shippingGroupId().value(), article.price(),
                                                      0xFFFF & ~(1 << 7)));
    }
    controller()->showPriceList();
    ASSERT_TRUE(controller()->dialog());
    const int shown = GetParam().shown ? GetParam().shown : configured;
    EXPECT_EQ(controller()->dialog()->product().articleId(), shown);
    // The controller and the dialog must agree on the article, whichever way it was found.
    EXPECT_EQ(controller()->article().articleId(), shown);
}

// The cart fixture's catalogue starts with the book 1001, then its slipcase
// 4001. The fallback is the first product as it is, the configured one too.
INSTANTIATE_TEST_SUITE_P(PriceList, PriceListOfAnEmptyCart,
                         ::testing::Values(DefaultCase{"ConfiguredDefault", true, 0},
                                           DefaultCase{"FirstProduct", false, 1001}),
                         [](const ::testing::TestParamInfo<DefaultCase>& info) { return info.param.name; });

// The mode and the print class are the state expected after the double click.
struct DoubleClickCase
{
    const char* name;
    int article;
    bool startPageEnterable;
    KXProgramModeID mode;
    qint64 printClass;
};

class DoubleClickInThePriceList : public PriceList, public ::testing::WithParamInterface<DoubleClickCase>
{
};

TEST_P(DoubleClickInThePriceList, LeavesThroughTheStartPage)
{
    const DoubleClickCase& c = GetParam();
    start.enterable = c.startPageEnterable;
    // Gives the photo page the class 0x20000 beforehand, then returns to the cart. If the start
    // page refuses, this value must still be there; otherwise the premium print 5002 replaces it
    // with 0x10000.
    application->gotoFotoMode(KXFotoModeStartParameter(KXArticleClass(0x20000)));
    ASSERT_TRUE(application->changeTo(KXProgramModeCart));
    controller()->showPriceList();
    ASSERT_TRUE(controller()->dialog());
    auto* tree = controller()->dialog()->findChild<QTreeWidget*>(QStringLiteral("PriceListTree"));
    ASSERT_TRUE(tree);
    QTreeWidgetItem* entry = nullptr;
    // Walks the entire tree, nested entries included. An entry without a number in its user role
    // reads as 0 and so matches no article.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() == c.article)
            entry = *it;
    }
    ASSERT_TRUE(entry);
    // Emitting the signal directly avoids the need for a shown window and real mouse events.
    emit tree->itemDoubleClicked(entry, 0);
    EXPECT_EQ(application->currentModeID(), c.mode);
    EXPECT_EQ(KXFotoModeController::instance()->articleClass().mask(), c.printClass);
}

INSTANTIATE_TEST_SUITE_P(
    PriceList, DoubleClickInThePriceList,
    ::testing::Values(DoubleClickCase{"PremiumPrint", 5002, true, KXProgramModeFotos, 0x10000},
                      DoubleClickCase{"StartPageRefused", 5002, false, KXProgramModeCart, 0x20000}),
    [](const ::testing::TestParamInfo<DoubleClickCase>& info) { return info.param.name; });

TEST_F(PriceList, ClosingTheApplicationClosesAndDeletesTheDialog)
{
    controller()->showPriceList();
    QPointer<KXPriceListDialog> dialog = controller()->dialog();
    ASSERT_TRUE(dialog);
    emit KXMainWindow::instance()->aboutToCloseApplication();
    // No event loop runs between the signal and this check, so the dialog must be deleted at once;
    // a deleteLater() would still leave the pointer set.
    EXPECT_FALSE(dialog);
    EXPECT_EQ(controller()->dialog(), nullptr);
}

} // namespace
