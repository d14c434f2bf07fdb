/*
 * Tests the cart, KXOrderGroup, together with the objects that react to it: its orders, the
 * autosave, the display controller, the saver and the statistic memo. Most tests fill the cart
 * through the fixture, change a position or a setting and then check signals, texts, prices or
 * files. Cart, settings and catalogue are singletons, so a test that switches a shop or
 * configuration setting has to put it back. Changes travel from a position through its order to
 * the cart, while a new price list arrives only with the event loop.
 */
#include "KXAPMDataBase.h"
#include "KXAppearanceConfig.h"
#include "KXOrderingDetails.h"
#include "KXApplicationConfig.h"
#include "KXArticleCatalogue.h"
#include "KXCartFixture.h"
#include "KXDirectoryConfig.h"
#include "KXOrder.h"
#include "KXOrderDisplayController.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderSaver.h"
#include "KXOrderStatisticMemo.h"
#include "KXSaveInBackground.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

class Cart : public ::testing::Test
{
protected:
    KXCartFixture fixture;
    // Declared after the fixture, because members are initialised in order and the fixture should
    // be set up before the cart is fetched.
    KXOrderGroup* cart = KXCartFixture::cart();
};

// One photo position is added per amount; the text is the complete expected description.
struct DescriptionCase
{
    QList<unsigned> amounts;
    const char* text;
};

class ShortDescription : public Cart, public ::testing::WithParamInterface<DescriptionCase>
{
};

// Photos are the sum of the amounts and motifs the number of positions, so 2 and 3 give five
// photos of two motifs. A lone position with amount 0 gives an empty text, just as no position
// does.
TEST_P(ShortDescription, CountsPhotosAndMotifsOfTheClass)
{
    for (unsigned amount : GetParam().amounts)
        fixture.add(5001, amount);
    fixture.add(1001, 4);  // another class does not count
    EXPECT_EQ(cart->shortFotoOrderDescription(KXArticleClass(0x8000), KXAPMStatus()), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Amounts, ShortDescription,
                         ::testing::Values(DescriptionCase{{1}, "1 Foto (1 Motiv)"},
                                           DescriptionCase{{2, 3}, "5 Fotos (2 Motive)"}, DescriptionCase{{0}, ""},
                                           DescriptionCase{{}, ""}));

// The hint holds a %1 where the test inserts the style of the link before comparing.
struct HintCase
{
    const char* name;
    bool pointOfSale;
    const char* hint;
};

class LongDescriptionHint : public Cart, public ::testing::WithParamInterface<HintCase>
{
protected:
    // The point-of-sale switch sits in a singleton and would otherwise stay on for later tests.
    // TearDown also runs when an assertion has ended the test early.
    void TearDown() override { KXOrderingDetails::instance()->setCanPointOfSale(false); }
};

// The summary of the photo prints ends with the price-list hint of the
// photo prints page, in the link colour of the prints' summary.
TEST_P(LongDescriptionHint, EndsWithThePriceListHintOfThePrintsPage)
{
    KXOrderingDetails::instance()->setCanPointOfSale(GetParam().pointOfSale);
    fixture.add(5001, 2);
    const QString linkStyle = QStringLiteral("style=\"color: %1; text-decoration:none;\"")
                                  .arg(KXAppearanceConfig::instance()->color(0x80000000LL).name());

    const QString html = cart->longFotoOrderDescription(KXArticleClass(0x8000), KXAPMStatus());

    EXPECT_TRUE(html.contains(QString::fromUtf8(GetParam().hint).arg(linkStyle))) << html.toStdString();
    EXPECT_TRUE(html.endsWith(QStringLiteral("</td></tr></table>")));
    // No position of this class is in the cart, so there is no summary, not even an empty table.
    EXPECT_TRUE(cart->longFotoOrderDescription(KXArticleClass(0x1), KXAPMStatus()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Shops, LongDescriptionHint,
    ::testing::Values(HintCase{"MailOrder", false,
                               "Alle Preise inkl. MwSt., zzgl. <a href=\"pricelist\" %1>Versandkosten</a>"},
                      HintCase{"PointOfSale", true, "Alle Preise inkl. MwSt., <a href=\"pricelist\" %1>Preisliste</a>"}),
    [](const auto& info) { return std::string(info.param.name); });

// One change of the amount must reach the cart exactly once as an item change, carrying the
// position itself, and once as a price change.
TEST_F(Cart, APositionsChangeReachesTheCartThroughItsOrder)
{
    KXOrderItem* position = fixture.add(5001);
    QSignalSpy changed(cart, &KXOrderGroup::orderItemChanged);
    QSignalSpy prices(cart, &KXOrderGroup::pricesChanged);
    position->setAmount(4);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QObject*>(), position);
    EXPECT_EQ(prices.count(), 1);
}

TEST_F(Cart, ContentChangesArmTheAutosave)
{
    KXSaveInBackground* autosave = KXSaveInBackground::instance();
    // The timer is stopped before each step, so that an armed autosave can only come from the
    // change that follows. The last stop keeps it from firing after the test.
    autosave->timer()->stop();
    KXOrderItem* position = fixture.add(5001);
    EXPECT_TRUE(autosave->isArmed());
    autosave->timer()->stop();
    cart->remove(position);
    EXPECT_TRUE(autosave->isArmed());
    autosave->timer()->stop();
}

// Upgrading moves each position to the premium class, and with two positions the four content
// signals are two for each. The display must refresh only once for the whole upgrade and must
// accept updates again afterwards.
TEST_F(Cart, ChangingTheClassKeepsAmountCropTypeAndOptimisationAndSignalsTwicePerPosition)
{
    KXOrderItem* first = fixture.add(5001, 2);
    KXOrderItem* second = fixture.add(5011, 3);
    // One position gets its optimisation switched off and the other a crop type, so the checks can
    // tell that settings were carried over and not mixed up between the two.
    first->setEnableOptimization(false);
    second->setCropping(KXCropType(KXCropTypeEnum::Crop));
    QSignalSpy content(cart, &KXOrderGroup::orderContentChanged);
    // The controller is shared, so its count is taken beforehand and only the difference is
    // checked.
    const int updates = KXOrderDisplayController::instance()->contentUpdates();
    cart->upgradeStandardFotosToPremiumFotos();
    EXPECT_EQ(content.count(), 4);
    EXPECT_EQ(KXOrderDisplayController::instance()->contentUpdates(), updates + 1);
    EXPECT_TRUE(KXOrderDisplayController::instance()->updatesEnabled());
    const KXOrderItemList premium = cart->orderItemsForArticleClass(KXArticleClass(0x10000));
    ASSERT_EQ(premium.size(), 2);
    EXPECT_TRUE(cart->orderItemsForArticleClass(KXArticleClass(0x8000)).isEmpty());
    EXPECT_EQ(premium.at(0)->amount(), 2u);
    EXPECT_FALSE(premium.at(0)->optimizationEnabled());
    EXPECT_EQ(premium.at(1)->amount(), 3u);
    EXPECT_EQ(premium.at(1)->cropping().value(), 2);
    EXPECT_EQ(premium.at(1)->orderedItem(), second->orderedItem());
}

TEST_F(Cart, AClassChangeThatIsRefusedKeepsTheOldPosition)
{
    // The only premium article lies in a shipping group the price model does not know.
    KXArticleCatalogue::instance()->add(KXArticle(5002, QStringLiteral("Fotoabzug 10x15 Premium"), KXArticleClass(0x10000), 9));
    // NoCrop and a switched-off optimisation are set on purpose: a new position of 5001 starts
    // with crop type 2, so the 1 found at the end shows that the old settings survived.
    KXOrderItem* position = fixture.add(5001, 2);
    position->setCropping(KXCropType(KXCropTypeEnum::NoCrop));
    position->setEnableOptimization(false);
    cart->upgradeStandardFotosToPremiumFotos();
    // The list compares pointers, so the cart must still hold the same position object and not an
    // equal copy.
    EXPECT_EQ(cart->allActiveOrderItems(), KXOrderItemList({position}));
    EXPECT_EQ(position->article().articleId(), 5001);
    EXPECT_EQ(position->cropping().value(), 1);
    EXPECT_FALSE(position->optimizationEnabled());
}

// Fills every kind of data that belongs to one order run, checks that bill id and position id took
// effect, and then clears it. The bill id goes from 2 back to its start of 1, while the
// calculation result has to stay valid.
TEST_F(Cart, ClearingTheRunDataKeepsTheCalculationResult)
{
    KXOrderItem* position = fixture.add(5001);
    cart->setOrderCalculationResult(KXOrderCalculationResult(KXAPMStatus()));
    cart->setOrderId(2, KXOrderId(QStringLiteral("A-1")));
    cart->setDepositFormUrl(2, QUrl(QStringLiteral("http://127.0.0.1/form")));
    cart->setOrderFamilyId(QStringLiteral("F"));
    cart->increaseCurrentBillId();
    cart->setPositionIdForOrderItemId(position->ID(), 1);
    EXPECT_EQ(cart->currentBillId(), 2);
    EXPECT_EQ(cart->findOrderItemForPositionId(1), position);
    cart->clearTemporaryData();
    EXPECT_EQ(cart->currentBillId(), 1);
    EXPECT_TRUE(cart->orderId(2).isEmpty());
    EXPECT_TRUE(cart->depositFormUrl(2).isEmpty());
    EXPECT_TRUE(cart->orderFamilyId().isNull());
    EXPECT_EQ(cart->findOrderItemForPositionId(1), nullptr);
    EXPECT_TRUE(cart->orderCalculationResult().isValid());
}

// The server's bill of 4242 cents wins as long as the flag is false. With true, the price is
// worked out locally: ten prints at 12 cents plus 700 make 820.
TEST_F(Cart, TheLocalPriceIgnoresAValidServerResultOnlyWhenAskedTo)
{
    fixture.add(5001, 10);
    KXOrderCalculationResult result{KXAPMStatus()};
    KXOCRBill bill(2);
    bill.setTotal(KXMoney(4242));
    result.addBill(bill);
    cart->setOrderCalculationResult(result);
    EXPECT_EQ(cart->totalFinalPrice(KXAPMStatus(), false).cents(), 4242);
    EXPECT_EQ(cart->totalFinalPrice(KXAPMStatus(), true).cents(), 10 * 12 + 700);
}

// The hide setting is written into the configuration as text; shown is the expected answer for an
// order from that source.
struct PricesCase
{
    KXOrderSource source;
    const char* hideSetting;
    bool shown;
};

class PriceVisibility : public Cart, public ::testing::WithParamInterface<PricesCase>
{
};

TEST_P(PriceVisibility, CDPointsOfSaleShowPricesOnlyWhenTheConfigurationAllows)
{
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("default.xml"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<config><hidepricesforcdorders enabled=\"%1\"/></config>")
                   .arg(QString::fromUtf8(GetParam().hideSetting))
                   .toUtf8());
    // Closing flushes the text to disk, which has to happen before the configuration is loaded
    // from the same path.
    file.close();
    ASSERT_TRUE(KXApplicationConfig::instance()->loadFrom(config));
    EXPECT_EQ(KXOrderGroup::showPrices(KXAPMStatus(GetParam().source)), GetParam().shown);
    // Brings back the regular configuration, because the temporary file disappears with its folder
    // at the end of the test.
    KXApplicationConfig::instance()->reload();
}

INSTANTIATE_TEST_SUITE_P(Sources, PriceVisibility,
                         ::testing::Values(PricesCase{KXOrderSource(1, 0), "true", false},
                                           PricesCase{KXOrderSource(1, 0), "false", true},
                                           PricesCase{KXOrderSource(0, 1), "true", true}));

// The signal is handled through a queued call. Nothing may change while it is being emitted, and
// prices follow only when the events posted to the cart are delivered.
TEST_F(Cart, ANewPriceListReachesTheOrdersLater)
{
    fixture.add(5001);
    QSignalSpy prices(cart, &KXOrderGroup::pricesChanged);
    emit KXAPMDataBase::instance()->priceListUpdated();
    EXPECT_EQ(prices.count(), 0);
    QCoreApplication::sendPostedEvents(cart, QEvent::MetaCall);
    EXPECT_GE(prices.count(), 1);
}

TEST_F(Cart, EmptyingTheCartRemovesOnlyItsOwnFiles)
{
    QDir().mkpath(KXDirectoryConfig::shopCartPath());
    // This file lies in the cart's folder but belongs to no position, so it must survive the
    // cleanup.
    const QString foreign = KXDirectoryConfig::shopCartPath() + QStringLiteral("/notes.txt");
    const QString project = KXDirectoryConfig::shopCartPath() + QStringLiteral("/part.vbk");
    const QString preview = KXDirectoryConfig::shopCartPath() + QStringLiteral("/X.png");
    for (const QString& path : {foreign, project, preview}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    KXTestOrderableItem* item = fixture.item();
    item->setSaveFile(QFileInfo(project));
    item->setIconFile(QFileInfo(preview));
    fixture.add(item, 1001);
    // Saving writes the cart file, which gives the later check for its absence a meaning.
    ASSERT_TRUE(KXOrderSaver::instance()->saveAll());
    KXOrderSaver::instance()->cleanup(false);
    EXPECT_TRUE(QFile::exists(foreign));
    EXPECT_FALSE(QFile::exists(project));
    EXPECT_FALSE(QFile::exists(preview));
    EXPECT_FALSE(QFile::exists(KXOrderSaver::cartFile()));
    EXPECT_TRUE(cart->isEmpty());
    // The cleanup leaves this file behind by design, so the test removes it itself.
    QFile::remove(foreign);
}

namespace {
struct MemoCase
{
    const char* name;
    // Changes the cart within the scope; the count of article 5001 after it.
    std::function<void(KXCartFixture&, KXOrderItem*)> change;
    int counted;
};
} // namespace

class OrderStatisticMemo : public Cart, public ::testing::WithParamInterface<MemoCase>
{
};

// Within one scope an order is walked once, but a change of its positions
// is never answered with the statistic from before it.
TEST_P(OrderStatisticMemo, AChangeWithinTheScopeIsCountedAtOnce)
{
    KXOrderItem* prints = fixture.add(5001, 2);
    ASSERT_TRUE(prints);
    // The article is copied now, because one of the cases removes the position and its pointer
    // must not be used after that.
    const KXArticle article = prints->article();
    KXOrder* order = cart->orderForShippingGroupId(prints->shippingGroupId());
    ASSERT_TRUE(order);
    {
        const KXOrderStatisticMemo memo;
        // This first call makes the memo hold a count of 2. Without it the change would have
        // nothing outdated to expose.
        ASSERT_EQ(order->statistic().countItems(article), 2);
        {
            // A nested scope checks that the change is seen inside it, and that leaving it does
            // not bring the old count back in the outer one.
            const KXOrderStatisticMemo inner;
            GetParam().change(fixture, prints);
            EXPECT_EQ(order->statistic().countItems(article), GetParam().counted);
        }
        EXPECT_EQ(order->statistic().countItems(article), GetParam().counted);
    }
    EXPECT_EQ(order->statistic().countItems(article), GetParam().counted);
}

// Starting from an amount of 2, raising it to 5 and adding a second position of 3 both give 5.
// Removing the position gives 0, and the case without a change keeps 2.
INSTANTIATE_TEST_SUITE_P(
    Changes, OrderStatisticMemo,
    ::testing::Values(MemoCase{"AmountRaised", [](KXCartFixture&, KXOrderItem* p) { p->setAmount(5); }, 5},
                      MemoCase{"PositionAdded", [](KXCartFixture& f, KXOrderItem*) { f.add(5001, 3); }, 5},
                      MemoCase{"PositionRemoved",
                               [](KXCartFixture&, KXOrderItem* p) { KXCartFixture::cart()->remove(p); }, 0},
                      MemoCase{"Nothing", [](KXCartFixture&, KXOrderItem*) {}, 2}),
    [](const ::testing::TestParamInfo<MemoCase>& info) { return std::string(info.param.name); });
