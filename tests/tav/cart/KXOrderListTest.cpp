/*
 * Checks the cart in memory: positions are filed into one order per shipping group, moved when
 * their article changes, and summed up into transfer prices, express types and transmission marks.
 * The tests put positions in through the fixture and read the result from the shared cart, which
 * creates a group's order when it is first asked for. Group id 0 names no single group: as a
 * filter it lets every position through, and as a transmission id it covers the orders together.
 * The parameterised suites derive from Orders and so run on the same fixture and cart.
 */
#include "KXAPMStatus.h"
#include "KXArticleCatalogue.h"
#include "KXCartFixture.h"
#include "KXOrder.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderItemList.h"
#include "KXOrderingDetails.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class Orders : public ::testing::Test
{
protected:
    KXCartFixture fixture;
    // Declared after the fixture, so that the fixture is constructed before the cart is fetched.
    KXOrderGroup* cart = KXCartFixture::cart();
};

struct FilingCase
{
    int articleId;
    unsigned amount;
    int group;
    // The crop type a new position starts with, as a number: 2 is Crop and 1 is NoCrop. Article
    // 5011 is the one case here that starts uncropped.
    int cropType;
};

class Filing : public Orders, public ::testing::WithParamInterface<FilingCase>
{
};

TEST_P(Filing, AnItemLandsInTheOrderOfItsArticlesShippingGroup)
{
    KXOrderItem* position = fixture.add(GetParam().articleId, GetParam().amount);
    ASSERT_NE(position, nullptr);
    const KXOrderItemList inGroup = cart->orderForShippingGroupId(GetParam().group)->orderItemList();
    EXPECT_EQ(inGroup, KXOrderItemList({position}));
    EXPECT_EQ(position->amount(), GetParam().amount);
    EXPECT_EQ(position->cropping().value(), GetParam().cropType);
    // With positions in one group only, that group's id is the one for transmission; two groups
    // would give 0.
    EXPECT_EQ(cart->shippingGroupIdForTransmission(), KXShippingGroupId(GetParam().group));
}

INSTANTIATE_TEST_SUITE_P(Articles, Filing,
                         ::testing::Values(FilingCase{1001, 2, 1, 2}, FilingCase{5001, 3, 2, 2},
                                           FilingCase{5011, 1, 2, 1}, FilingCase{6001, 1, 3, 2}));

TEST_F(Orders, RefusedAddsLeaveTheCartUnchanged)
{
    EXPECT_EQ(fixture.add(5099), nullptr);  // a group the price model does not know
    EXPECT_EQ(cart->addItem(fixture.item(), KXArticle::null(), 1), nullptr);
    EXPECT_TRUE(cart->isEmpty());
}

// The move keeps the position's crop type and optimisation: the prints'
// row editor sets them right before the article.
TEST_F(Orders, AnArticleOfAnotherGroupMovesThePositionWithItsCropAndOptimisationAndSignalsPricesOnce)
{
    KXOrderItem* position = fixture.add(1001, 3);
    position->setCropping(KXCropType(KXCropTypeEnum::NoCrop));
    position->setEnableOptimization(false);
    KXOrder* books = cart->orderForShippingGroupId(1);
    // The spy sits on the order the position leaves, which must exist before the move. The move
    // touches amount, article and order, yet this order may announce new prices just once.
    QSignalSpy prices(books, &KXOrder::pricesChanged);
    position->setArticle(KXArticle::createFromArticleId(6001));
    EXPECT_FALSE(books->hasItems());
    const KXOrderItemList moved = cart->orderForShippingGroupId(3)->orderItemList();
    ASSERT_EQ(moved.size(), 1);
    // Compared by the ordered item and not by position pointer, so the move may put a new position
    // into group 3. The old pointer is still read here, so it has to outlive the call.
    EXPECT_EQ(moved.first()->orderedItem(), position->orderedItem());
    EXPECT_EQ(moved.first()->amount(), 3u);
    EXPECT_EQ(moved.first()->cropping().value(), 1);
    EXPECT_FALSE(moved.first()->optimizationEnabled());
    EXPECT_EQ(prices.count(), 1);
}

TEST_F(Orders, APositionWhoseMoveIsRefusedStaysAsItIs)
{
    KXTestOrderableItem* item = fixture.item();
    QTemporaryDir folder;
    const QString preview = folder.filePath(QStringLiteral("X.png"));
    // Creates an empty file; the test only needs to see that a refused move does not delete the
    // item's preview.
    QFile(preview).open(QIODevice::WriteOnly);
    item->setIconFile(QFileInfo(preview));
    KXOrderItem* position = fixture.add(item, 5002, 2);
    position->setCropping(KXCropType(KXCropTypeEnum::NoCrop));
    position->setEnableOptimization(false);
    position->setArticle(KXArticle::createFromArticleId(5099));
    EXPECT_EQ(cart->allActiveOrderItems(), KXOrderItemList({position}));
    EXPECT_EQ(position->cropping().value(), 1);
    EXPECT_FALSE(position->optimizationEnabled());
    EXPECT_TRUE(QFile::exists(preview));
}

TEST_F(Orders, TwoGroupsHaveNoSingleGroupForTransmission)
{
    fixture.add(1001);
    fixture.add(5001);
    // Groups 1 and 2 both hold a position, so no single id fits and the answer is 0.
    EXPECT_EQ(cart->shippingGroupIdForTransmission(), KXShippingGroupId(0));
    EXPECT_EQ(cart->orderedShippingGroups(), KXShippingGroupIdList({1, 2}));
}

struct TransferCase
{
    // Summarised, the two transfers add up to 1200 cents; with only the largest charged it is 700,
    // which leaves 500 for the other. With neither rule set nothing is charged.
    bool summarized;
    bool maxOnly;
    qint64 cents;
};

class Transfer : public Orders, public ::testing::WithParamInterface<TransferCase>
{
};

TEST_P(Transfer, TransfersOfTheOrdersAddUpAsTheAccountSays)
{
    fixture.add(1001);
    fixture.add(5001);
    cart->orderForShippingGroupId(3);  // an empty order adds nothing
    KXOrderingDetails::instance()->setTransferRule(GetParam().summarized, GetParam().maxOnly);
    EXPECT_EQ(cart->transferPrice(KXAPMPriceKey()).cents(), GetParam().cents);
}

INSTANTIATE_TEST_SUITE_P(Rules, Transfer,
                         ::testing::Values(TransferCase{true, false, 1200}, TransferCase{false, true, 700},
                                           TransferCase{false, false, 0}));

TEST_F(Orders, MostExpensiveTransferIsTheFirstCreatedOfEqualOnesAndNoneWithoutTransfer)
{
    EXPECT_EQ(cart->shippingGroupOfMostExpensiveTransfer(KXAPMStatus()), -1);
    fixture.add(6001);  // group 3 has no transfer article
    EXPECT_EQ(cart->shippingGroupOfMostExpensiveTransfer(KXAPMStatus()), -1);
    fixture.add(5001);
    fixture.add(1001);
    EXPECT_EQ(cart->shippingGroupOfMostExpensiveTransfer(KXAPMStatus()), 2);
    // Now group 1 also has a transfer of 700, equal to that of group 2. The answer stays 2 because
    // the order of group 2 was created first; a choice by the lowest id would give 1.
    KXArticleCatalogue::instance()->add(KXArticle(9801, QStringLiteral("Versand"), KXArticleClass(0x80000), 1, KXMoney(700)));
    EXPECT_EQ(cart->shippingGroupOfMostExpensiveTransfer(KXAPMStatus()), 2);
}

TEST_F(Orders, ExpressIsOfferedOnlyForASinglePositionAndResetsOtherwise)
{
    const KXExpressKey express(3, KXExpressType(KXExpressTypeEnum::Express));
    fixture.add(6001);
    EXPECT_TRUE(cart->possibleExpressTypes(KXAPMStatus()).containsValue(2));
    EXPECT_TRUE(cart->setExpressType(express));
    // The return value tells whether something changed, so setting the same type again gives
    // false.
    EXPECT_FALSE(cart->setExpressType(express));
    EXPECT_EQ(cart->expressPrice(KXAPMStatus(), express).cents(), 990);
    fixture.add(6001);
    EXPECT_TRUE(cart->possibleExpressTypes(KXAPMStatus()).isEmpty());
    // The second position takes away the offer, and this call then puts the chosen type back to
    // Standard, which is 1.
    cart->updateExpressType(KXAPMStatus());
    EXPECT_EQ(cart->expressType(3).value(), 1);
}

TEST_F(Orders, SettingAnExpressTypeCreatesTheOrderOnDemand)
{
    EXPECT_TRUE(cart->setExpressType(KXExpressKey(2, KXExpressType(KXExpressTypeEnum::Express))));
    EXPECT_EQ(cart->expressType(2).value(), 2);
    // An order starts with Standard, so this changes nothing and returns false, while Express on
    // the equally new order of group 2 returned true.
    EXPECT_FALSE(cart->setExpressType(KXExpressKey(1, KXExpressType(KXExpressTypeEnum::Standard))));
    EXPECT_TRUE(cart->ordersWithContent().isEmpty());
}

TEST_F(Orders, TheCombinedTransferMarksEveryOrderIncludingEmptyOnes)
{
    fixture.add(1001);
    cart->orderForShippingGroupId(2);
    // Id 0 marks the orders of both groups, although the order of group 2 holds no position.
    cart->setOrderTransmitted({KXShippingGroupId(0)}, true);
    EXPECT_TRUE(cart->isTransmitted(1));
    EXPECT_TRUE(cart->isTransmitted(2));
    EXPECT_EQ(cart->orderedItems().size(), 1);
    // Cleaning up removes the positions of group 1 and also takes back its mark, so that the group
    // can be filled again.
    cart->cleanupTransmitted({KXShippingGroupId(1)});
    EXPECT_FALSE(cart->isTransmitted(1));
    EXPECT_TRUE(cart->isEmpty());
}

TEST_F(Orders, DeprecatedArticlesIncludeAddOnsTheCatalogueNoLongerOffers)
{
    KXTestOrderableItem* item = fixture.item();
    KXOrderStatistic addOn;
    addOn.insert(KXArticle::createFromArticleId(1009), 1);
    item->addOns = {addOn};
    fixture.add(item, 1001);
    EXPECT_TRUE(cart->containsDeprecatedProducts());
    // The position's own article 1001 is still offered and must not be listed; only its add-on
    // 1009 is.
    EXPECT_EQ(cart->deprecatedArticles(), KXArticleList({KXArticle::createFromArticleId(1009)}));
}

struct UniformCase
{
    QList<unsigned> amounts;
    QList<int> articles;
    // An empty list gives 0 and differing amounts give -1, so the two can be told apart. Article
    // and crop type have the one mark 0 for both: 5001 with crop 2 beside 5011 with crop 1 gives 0
    // and 0.
    int quantity;
    int articleId;
    int cropType;
};

class Uniform : public Orders, public ::testing::WithParamInterface<UniformCase>
{
};

TEST_P(Uniform, UniformValuesOrTheirEmptyMarks)
{
    KXOrderItemList positions;
    // Amounts and articles are paired by index, so both lists of a case need the same length.
    for (int i = 0; i < GetParam().amounts.size(); ++i)
        positions << fixture.add(GetParam().articles.at(i), GetParam().amounts.at(i));
    EXPECT_EQ(positions.uniformQuantity(), GetParam().quantity);
    EXPECT_EQ(positions.uniformArticle().articleId(), GetParam().articleId);
    EXPECT_EQ(positions.uniformCropping().value(), GetParam().cropType);
}

INSTANTIATE_TEST_SUITE_P(Lists, Uniform,
                         ::testing::Values(UniformCase{{}, {}, 0, 0, 0}, UniformCase{{2, 2}, {5001, 5001}, 2, 5001, 2},
                                           UniformCase{{1, 2}, {5001, 5011}, -1, 0, 0}));

TEST_F(Orders, FilterByTheNullGroupKeepsEveryPosition)
{
    const KXOrderItemList all{fixture.add(1001), fixture.add(5001)};
    EXPECT_EQ(all.filter(KXShippingGroupId(0)), all);
    EXPECT_EQ(all.filter(KXShippingGroupId(2)).size(), 1);
}

TEST_F(Orders, ListsFromViewIndexesSkipWhatIsNoPosition)
{
    KXOrderItem* position = fixture.add(5001);
    QStandardItemModel model(3, 1);
    // The role must be the one the list reads from. Row 0 holds the position as a plain QObject
    // pointer, row 1 an object that is no position, row 2 the position under its own pointer type;
    // the fourth index is invalid.
    model.setData(model.index(0, 0), QVariant::fromValue<QObject*>(position), Qt::UserRole + 2);
    model.setData(model.index(1, 0), QVariant::fromValue<QObject*>(&model), Qt::UserRole + 2);
    model.setData(model.index(2, 0), QVariant::fromValue(position), Qt::UserRole + 2);
    const KXOrderItemList list =
        KXOrderItemList::createFrom({model.index(0, 0), model.index(1, 0), model.index(2, 0), QModelIndex()});
    // Both ways of storing the pointer are understood, and the same position is taken twice:
    // duplicates are not removed.
    EXPECT_EQ(list, KXOrderItemList({position, position}));
}
