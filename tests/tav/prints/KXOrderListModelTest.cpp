/*
 * Checks the list model as a live picture of one article class in the cart: prints are put into
 * the cart directly or through the model, then rows, cart positions and signals are compared. The
 * fixture has already chosen class 0x8000 and connected the settings for new prints, so a test
 * changes those settings before it adds photos. Spies on row changes are attached once the
 * starting rows exist, so that they count what the tested change causes and not the setup.
 */
#include "KXFotoStatusRegistry.h"
#include "KXItemFoto.h"
#include "KXOrderDisplayController.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXPrintsFixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using OrderListModel = PrintsTest;

TEST_F(OrderListModel, RowsAreExactlyTheCartPositionsOfTheClass)
{
    // Five positions go into the cart, but the premium print and the photo book belong to other
    // classes. The fifth position must therefore be row 2, with no gap for the two before it.
    const KXOrderItemList standard = addPrints(2);
    addPrint(myJpegs.at(2), 5002);
    myCart.add(1001);
    KXOrderItem* third = addPrint(myJpegs.at(2), 5001, 4);

    ASSERT_EQ(myModel.rowCount(), 3);
    EXPECT_EQ(myModel.orderItems(), (KXOrderItemList{standard.at(0), standard.at(1), third}));
    const QModelIndex last = myModel.index(2);
    EXPECT_EQ(last.data(KXOrderListModel::OrderItemRole).value<KXOrderItem*>(), third);
    EXPECT_EQ(last.data(KXOrderListModel::AmountRole).toUInt(), 4u);
    EXPECT_EQ(last.data(KXOrderListModel::ArticleNameRole).toString(), QStringLiteral("Fotoabzug 10x15 Standard"));
    EXPECT_EQ(myModel.fotoAt(2), myJpegs.at(2));
    // Leads back from model indexes to cart positions: row 1 gives the second standard print.
    EXPECT_EQ(KXOrderItemList::createFrom({myModel.index(1)}), KXOrderItemList{standard.at(1)});
}

TEST_F(OrderListModel, ClassZeroHasNoRowsNoDataAndChangesNothing)
{
    // The amount 2 differs from what the calls below would leave behind if they had an effect: 7
    // for the absolute change and 3 for the relative one.
    const KXOrderItemList positions = addPrints(2, 5001, 2);
    myModel.setArticleClass(KXArticleClass(0));

    EXPECT_EQ(myModel.rowCount(), 0);
    for (const int role : {int(Qt::DecorationRole), int(Qt::ToolTipRole), KXOrderListModel::AmountRole,
                           KXOrderListModel::ArticleNameRole, KXOrderListModel::OrderItemRole})
        EXPECT_FALSE(myModel.data(myModel.index(0), role).isValid()) << role;
    myModel.addItems(myJpegs);
    myModel.updateAmounts(positions, 7);
    myModel.updateAmountsRelative(positions, 1);
    myModel.changeABOState(positions, false);
    // The cart is asked directly, since the model shows no rows for class 0. Had addItems worked
    // for the standard class, there would be five positions.
    EXPECT_EQ(myCart.cart()->orderItemsForArticleClass(KXArticleClass(0x8000)).size(), 2);
    for (const KXOrderItem* position : positions) {
        EXPECT_EQ(position->amount(), 2u);
        EXPECT_TRUE(position->optimizationEnabled());
    }
}

TEST_F(OrderListModel, AddingThreePhotosToFiveRowsAnnouncesRowsFiveToSeven)
{
    addPrints(5);
    // Differs from the fixture's default cropping, so the rows can only have it if the model asks
    // the settings when photos are added.
    mySettings.cropping = KXCropType(KXCropTypeEnum::NoCrop);
    QList<int> inserted;
    // Collects the first and last row of each announcement. One insertion of three rows gives 5,
    // 7; three single ones would give 5, 5, 6, 6, 7, 7.
    QObject::connect(&myModel, &QAbstractItemModel::rowsInserted,
                     [&inserted](const QModelIndex&, int first, int last) { inserted << first << last; });

    myModel.addItems(myJpegs);

    EXPECT_EQ(inserted, (QList<int>{5, 7}));
    ASSERT_EQ(myModel.rowCount(), 8);
    for (int row = 5; row < 8; ++row) {
        const KXOrderItem* position = myModel.orderItem(myModel.index(row));
        EXPECT_EQ(position->amount(), 1u);
        EXPECT_EQ(position->cropping(), KXCropType(KXCropTypeEnum::NoCrop));
        EXPECT_EQ(position->article(), mySettings.article);
        EXPECT_EQ(myModel.fotoAt(row), myJpegs.at(row - 5));
    }
}

TEST_F(OrderListModel, WithoutAValidArticleNoPhotoIsAdded)
{
    mySettings.article = KXArticle::null();
    // The row count alone would not show an insertion announced without any rows, so the signal is
    // counted as well.
    QSignalSpy inserted(&myModel, &QAbstractItemModel::rowsInserted);
    myModel.addItems(myJpegs);
    EXPECT_EQ(myModel.rowCount(), 0);
    EXPECT_EQ(inserted.count(), 0);
}

// A new print is optimised only when the mode's ABO state is on and the
// photo's status prefers it; a photo nobody decided about is optimised.
struct OptimizationCase
{
    const char* name;
    bool aboState;
    int preference; // a KXDecision: 0 not decided, 1 yes, 2 no
    bool expected;
};

class NewPrintOptimization : public PrintsTest, public ::testing::WithParamInterface<OptimizationCase>
{
};

TEST_P(NewPrintOptimization, FollowsTheAboStateAndThePhotosPreference)
{
    mySettings.aboState = GetParam().aboState;
    // For 0 nothing is written, so the registry has no decision of this test for the photo, which
    // is the undecided case itself.
    if (GetParam().preference != 0)
        KXFotoStatusRegistry::instance()->setPreferUseABK(myJpegs.at(0), KXDecision(GetParam().preference));
    myModel.addItems(KXFotoList{myJpegs.at(0)});
    ASSERT_EQ(myModel.rowCount(), 1);
    EXPECT_EQ(myModel.orderItem(myModel.index(0))->optimizationEnabled(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(States, NewPrintOptimization,
                         ::testing::Values(OptimizationCase{"OnAndPreferred", true, 1, true},
                                           OptimizationCase{"OnNotPreferred", true, 2, false},
                                           OptimizationCase{"OnNotDecided", true, 0, true},
                                           OptimizationCase{"OffButPreferred", false, 1, false}),
                         [](const ::testing::TestParamInfo<OptimizationCase>& info) { return std::string(info.param.name); });

// Relative changes keep every amount within 1 to 1000; an absolute amount
// (the amount edit allows 1 to 1000) is taken as it is.
struct AmountCase
{
    const char* name;
    bool relative;
    int value;
    unsigned first;
    unsigned second;
};

class AmountChanges : public PrintsTest, public ::testing::WithParamInterface<AmountCase>
{
};

TEST_P(AmountChanges, StayBetweenOneAndAThousand)
{
    // A braced list is evaluated from left to right, so the print with the amount 2 comes first,
    // both in the list and in the cart.
    const KXOrderItemList positions{addPrint(myJpegs.at(0), 5001, 2), addPrint(myJpegs.at(1), 5001, 3)};
    if (GetParam().relative)
        myModel.updateAmountsRelative(positions, GetParam().value);
    else
        myModel.updateAmounts(positions, GetParam().value);
    EXPECT_EQ(positions.at(0)->amount(), GetParam().first);
    EXPECT_EQ(positions.at(1)->amount(), GetParam().second);
}

// Minus five would give -3 and -2, and both become 1; as amounts are unsigned, the limit has to
// act before a negative result is stored. Plus 997 gives 999 and exactly 1000, the last amount
// reached without being cut, while plus 1000 gives 1002 and 1003 and is cut.
INSTANTIATE_TEST_SUITE_P(Changes, AmountChanges,
                         ::testing::Values(AmountCase{"PlusOne", true, 1, 3, 4}, AmountCase{"MinusFive", true, -5, 1, 1},
                                           AmountCase{"Plus997", true, 997, 999, 1000},
                                           AmountCase{"PlusThousand", true, 1000, 1000, 1000},
                                           AmountCase{"AbsoluteThousand", false, 1000, 1000, 1000},
                                           AmountCase{"AbsoluteSeven", false, 7, 7, 7}),
                         [](const ::testing::TestParamInfo<AmountCase>& info) { return std::string(info.param.name); });

TEST_F(OrderListModel, ABulkChangeRebuildsTheCartPageOnceAndReportsOneCartChange)
{
    const KXOrderItemList positions = addPrints(50);
    KXOrderDisplayController* display = KXOrderDisplayController::instance();
    const int pageUpdates = display->contentUpdates();
    int changesWhileUpdating = 0;
    // Adds 1 for each position that reports a change while the cart page still accepts updates.
    // The sum stays 0 only if the updates are held back before the first amount changes and
    // released after the last.
    for (KXOrderItem* position : positions)
        QObject::connect(position, &KXOrderItem::changed, [&] { changesWhileUpdating += display->updatesEnabled(); });
    QSignalSpy itemChanges(myCart.cart(), &KXOrderGroup::orderItemChanged);
    QSignalSpy contentChanges(myCart.cart(), &KXOrderGroup::orderContentChanged);
    QSignalSpy rowChanges(&myModel, &QAbstractItemModel::dataChanged);

    myModel.updateAmounts(positions, 3);

    for (const KXOrderItem* position : positions)
        ASSERT_EQ(position->amount(), 3u);
    EXPECT_EQ(changesWhileUpdating, 0);
    // The updates must be switched on again afterwards, or the cart page would stay as it was.
    EXPECT_TRUE(display->updatesEnabled());
    EXPECT_EQ(display->contentUpdates(), pageUpdates + 1);
    // The cart may report the change by either of its two signals, but only once for all 50
    // positions.
    EXPECT_EQ(itemChanges.count() + contentChanges.count(), 1);
    ASSERT_EQ(rowChanges.count(), 1);
    // A single report spans the whole range, rows 0 to 49, instead of one for each row.
    EXPECT_EQ(rowChanges.at(0).at(0).value<QModelIndex>().row(), 0);
    EXPECT_EQ(rowChanges.at(0).at(1).value<QModelIndex>().row(), 49);
}

TEST_F(OrderListModel, AChangedPositionRepaintsOnlyItsOwnRowOfTheClass)
{
    addPrints(3);
    KXOrderItem* premium = addPrint(myJpegs.at(0), 5002);
    KXOrderItem* second = myModel.orderItem(myModel.index(1));
    QSignalSpy rowChanges(&myModel, &QAbstractItemModel::dataChanged);

    // The premium print is in the cart but not among the rows, so its change must not reach the
    // views of this model.
    premium->setAmount(5);
    EXPECT_EQ(rowChanges.count(), 0);
    second->setAmount(5);
    ASSERT_EQ(rowChanges.count(), 1);
    EXPECT_EQ(rowChanges.at(0).at(0).value<QModelIndex>().row(), 1);
    EXPECT_EQ(rowChanges.at(0).at(1).value<QModelIndex>().row(), 1);
}

TEST_F(OrderListModel, RemovingPositionsTakesThemOutOfTheCart)
{
    const KXOrderItemList positions = addPrints(3);
    // The first and the last row do not lie side by side, so removing them as one range would take
    // the middle one too.
    myModel.removeOrderItems({positions.at(0), positions.at(2)});
    EXPECT_EQ(myModel.orderItems(), KXOrderItemList{positions.at(1)});
    EXPECT_EQ(myCart.cart()->orderItemsForArticleClass(KXArticleClass(0x8000)), KXOrderItemList{positions.at(1)});
}

TEST_F(OrderListModel, ReplacingThePhotoOfARowOutsideTheRowsChangesNothing)
{
    addPrints(2);
    QSignalSpy rowChanges(&myModel, &QAbstractItemModel::dataChanged);
    // -1 and 2 are the values just outside the two rows 0 and 1.
    myModel.replaceFoto(-1, myJpegs.at(2));
    myModel.replaceFoto(2, myJpegs.at(2));
    EXPECT_EQ(rowChanges.count(), 0);
    EXPECT_EQ(myModel.fotos(), (KXFotoList{myJpegs.at(0), myJpegs.at(1)}));

    myModel.replaceFoto(1, myJpegs.at(2));
    EXPECT_EQ(myModel.fotos(), (KXFotoList{myJpegs.at(0), myJpegs.at(2)}));
    ASSERT_FALSE(rowChanges.isEmpty());
    // The number of reports is left open, but each of them must name row 1 alone.
    for (const QList<QVariant>& change : qAsConst(rowChanges)) {
        EXPECT_EQ(change.at(0).value<QModelIndex>().row(), 1);
        EXPECT_EQ(change.at(1).value<QModelIndex>().row(), 1);
    }
}

TEST_F(OrderListModel, TheIconKeepsThePhotosProportionsWithinTheIconSize)
{
    addPrint(myJpegs.at(0));
    // Set after the print was added: the icon size is read when the icon is asked for. The photo
    // of 24 x 16 pixels is enlarged to the full width, and its height follows as 120 * 16 / 24 =
    // 80.
    mySettings.icons = QSize(120, 120);
    const QImage icon = myModel.index(0).data(Qt::DecorationRole).value<QImage>();
    EXPECT_EQ(icon.size(), QSize(120, 80));
    EXPECT_TRUE(myModel.icon(nullptr).isNull());
}
