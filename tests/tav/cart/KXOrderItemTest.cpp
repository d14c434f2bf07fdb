/*
 * Tests a single cart position, KXOrderItem, from its creation and its setters to what it writes
 * for an order. Setters take effect, log and signal only if the value really changes and the
 * ordered item allows it. For ordering, a position yields a text block of lines and an XML order
 * position, and the latter also records its number in the cart. The later tests use real image
 * files, because photo prints behave differently from projects in both the text block and the
 * preview.
 */
#include "KXCartFixture.h"
#include "KXItemFoto.h"
#include "KXLogger.h"
#include "KXModelSettings.h"
#include "KXOCRBillPosition.h"
#include "KXOrderBundleIdRegistry.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderItemList.h"
#include "KXWarningCapture.h"

#include <QDomDocument>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class OrderItem : public ::testing::Test
{
protected:
    KXCartFixture fixture;
};

// Of this file alone: the photo prints' tests have a case type of the same name.
namespace {
struct QualityLevelCase
{
    double ratio;
    int level;
};

class QualityLevel : public OrderItem, public ::testing::WithParamInterface<QualityLevelCase>
{
};
} // namespace

// The ratio comes from the ordered item. A ratio of 0.25 still gives level 1, while 0.3 gives 2
// and so does 0.5, so a value on the limit belongs to the level below it.
TEST_P(QualityLevel, FollowsTheRatioWithInclusiveBoundsAtTheTop)
{
    KXTestOrderableItem* item = fixture.item();
    item->ratio = GetParam().ratio;
    EXPECT_EQ(fixture.add(item, 5001)->quality(), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Ratios, QualityLevel,
                         ::testing::Values(QualityLevelCase{1.0, 4}, QualityLevelCase{0.75, 3}, QualityLevelCase{0.5, 2},
                                           QualityLevelCase{0.3, 2}, QualityLevelCase{0.25, 1}, QualityLevelCase{0.125, 0}));

// One user change applied twice: the log line and the signal come once.
struct RepeatedChange
{
    const char* name;
    // A plain function pointer is enough because the lambdas passed in capture nothing.
    void (*change)(KXOrderItem*);
    // The complete text of the line, including the old and the new value.
    const char* logLine;
};

class UserChange : public OrderItem, public ::testing::WithParamInterface<RepeatedChange>
{
};

TEST_P(UserChange, TheSameValueTwiceLogsAndSignalsOnce)
{
    KXOrderItem* position = fixture.add(5001, 1);
    // Optimisation starts switched off so that the case that turns it on is a real change from 0
    // to 1. This happens before the spies exist, so they do not count it.
    position->setEnableOptimization(false);
    QSignalSpy changed(position, &KXOrderItem::changed);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    GetParam().change(position);
    GetParam().change(position);
    EXPECT_EQ(changed.count(), 1);
    // Asserted rather than expected, because the next line reads the first entry and needs it to
    // exist.
    ASSERT_EQ(logged.count(), 1);
    EXPECT_EQ(logged.at(0).at(0).toString(), QString::fromUtf8(GetParam().logLine));
}

INSTANTIATE_TEST_SUITE_P(
    Setters, UserChange,
    ::testing::Values(
        RepeatedChange{"Amount", [](KXOrderItem* p) { p->setAmount(3); }, "FotoMode ACTION:userChangedAmount FROM:1 TO:3"},
        RepeatedChange{"Article", [](KXOrderItem* p) { p->setArticle(KXArticle::createFromArticleId(5011)); },
                       "FotoMode ACTION:userChangedProduct FROM:5001 TO:5011"},
        RepeatedChange{"Optimisation", [](KXOrderItem* p) { p->setEnableOptimization(true); },
                       "FotoMode ACTION:userChangedOptimasation FROM:0 TO:1"}),
    [](const ::testing::TestParamInfo<RepeatedChange>& info) { return std::string(info.param.name); });

// The position is switched off while the item still allows optimisation. Once the item forbids it,
// the attempt to switch it on is ignored and leaves no log line.
TEST_F(OrderItem, OptimisationStaysOffWhenTheItemForbidsItAndSwitchingOffAlwaysWorks)
{
    KXTestOrderableItem* item = fixture.item();
    KXOrderItem* position = fixture.add(item, 5001);
    position->setEnableOptimization(false);
    item->abkByProduct = false;
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    position->setEnableOptimization(true);
    EXPECT_FALSE(position->optimizationEnabled());
    EXPECT_EQ(logged.count(), 0);
}

// A new position is optimised as "Automatische Bildoptimierung auf alle
// neuen Fotos anwenden." says.
TEST_F(OrderItem, ANewPositionIsOptimisedAsTheNewPhotosPreferenceSays)
{
    // The preference lives in a singleton, so its value is remembered here and restored after both
    // rounds.
    const bool before = KXModelSettings::instance()->defaultABKSetting();
    for (const bool on : {false, true}) {
        KXModelSettings::instance()->setDefaultABKSetting(on);
        KXOrderItem* position = fixture.add(fixture.item(), 5001);
        EXPECT_EQ(position->optimizationEnabled(), on);
    }
    KXModelSettings::instance()->setDefaultABKSetting(before);
}

// The item accepts only class 0x8000, and 5002 is not of that class. The refused change must
// neither alter the article nor send a signal.
TEST_F(OrderItem, ARefusedArticleKeepsTheOldOne)
{
    KXOrderItem* position = fixture.add(fixture.item(KXArticleClass(0x8000)), 5001);
    QSignalSpy changed(position, &KXOrderItem::changed);
    position->setArticle(KXArticle::createFromArticleId(5002));
    EXPECT_EQ(position->article().articleId(), 5001);
    EXPECT_EQ(changed.count(), 0);
}

// Ids are restored out of order as 7, 3 and 12. New ids have to lie above the highest one and not
// merely above the last, and they must differ from each other.
TEST_F(OrderItem, RestoredIdsAreNeverHandedOutAgain)
{
    QList<int> ids;
    for (int restored : {7, 3, 12})
        fixture.add(5001)->setID(restored);
    for (int i = 0; i < 3; ++i)
        ids << fixture.add(5001)->ID();
    EXPECT_EQ(QSet<int>(ids.begin(), ids.end()).size(), 3);
    for (int id : ids)
        EXPECT_GT(id, 12);
}

TEST_F(OrderItem, NewestFirstByTimeThenByHigherId)
{
    KXOrderItem* older = fixture.add(5001);
    KXOrderItem* newer = fixture.add(5001);
    const QDateTime now = QDateTime::currentDateTime();
    // Both get the same time, so only the id decides and the later position comes first. Five
    // seconds more on the older one then outweigh its lower id.
    older->setAddedToShopCartDateTime(now);
    newer->setAddedToShopCartDateTime(now);
    EXPECT_TRUE(KXOrderItem::greaterThan(newer, older));
    older->setAddedToShopCartDateTime(now.addSecs(5));
    EXPECT_TRUE(KXOrderItem::greaterThan(older, newer));
    // Sorting by id ascends, the opposite direction to greaterThan, and ignores the times.
    EXPECT_EQ(KXOrderItemList({newer, older}).sortedById().first(), older);
}

// The article 5011 starts with crop type 1, which is NoCrop, and 5001 with 2, which is Crop.
TEST_F(OrderItem, CropTypeFollowsWhetherTheArticleAllowsAVariableWidth)
{
    EXPECT_EQ(fixture.add(5011)->cropping().value(), 1);
    EXPECT_EQ(fixture.add(5001)->cropping().value(), 2);
}

class OrderTxtBlock : public OrderItem
{
protected:
    // Checks the line break at either end and strips both before splitting, so "\\nA\\nB\\n" gives
    // the two lines A and B without empty ones around them. It uses EXPECT because the ASSERT
    // macros need a function that returns void.
    QStringList lines(KXOrderItem* position)
    {
        const QString block = position->buildOrderTxt();
        EXPECT_TRUE(block.startsWith(QLatin1Char('\n')));
        EXPECT_TRUE(block.endsWith(QLatin1Char('\n')));
        return block.mid(1, block.size() - 2).split(QLatin1Char('\n'));
    }
};

TEST_F(OrderTxtBlock, ProjectBlockIsFramedByLineBreaksAndNamesBrandAmountAndOptimisation)
{
    KXOrderItem* position = fixture.add(1001, 2);
    position->setEnableOptimization(true);
    const QStringList block = lines(position);
    EXPECT_TRUE(block.contains(QStringLiteral("BRAND=0")));
    EXPECT_TRUE(block.contains(QStringLiteral("QTY=2")));
    EXPECT_TRUE(block.contains(QStringLiteral("OPTIMIZE=1")));
    // The position was never registered with a group, so it must not write a bundle id.
    EXPECT_EQ(block.filter(QStringLiteral("BUNDLEID=")).size(), 0);
}

TEST_F(OrderTxtBlock, BrandGroupsAreMarked)
{
    EXPECT_TRUE(lines(fixture.add(6001)).contains(QStringLiteral("BRAND=1")));
}

// Lines starting with ALREAR move to the end, ordered ID, HUE, FADING and by number within a
// keyword. The number is compared as a number: 9 comes before 10, which a plain text comparison
// would reverse. The other lines keep the order in which the job gave them, PAGE before COVER.
TEST_F(OrderTxtBlock, RearLinesSortLastByNumberThenKeyword)
{
    KXTestOrderableItem* item = fixture.item();
    item->jobLines = QStringList{QStringLiteral("ALREARFADING1=x"), QStringLiteral("ALREARID10=b"), QStringLiteral("PAGE=1"),
                      QStringLiteral("ALREARHUE2=y"), QStringLiteral("ALREARID9=a"), QStringLiteral("COVER=2")};
    const QStringList block = lines(fixture.add(item, 1001));
    const QStringList tail = block.mid(block.size() - 4);
    EXPECT_EQ(tail, QStringList({QStringLiteral("ALREARID9=a"), QStringLiteral("ALREARID10=b"),
                                 QStringLiteral("ALREARHUE2=y"), QStringLiteral("ALREARFADING1=x")}));
    EXPECT_LT(block.indexOf(QStringLiteral("PAGE=1")), block.indexOf(QStringLiteral("COVER=2")));
}

TEST_F(OrderTxtBlock, BundleIdOnlyForRegisteredPositionsAndSharedByTheGroup)
{
    KXOrderBundleIdRegistry* registry = KXOrderBundleIdRegistry::instance();
    KXOrderItem* book = fixture.add(1001);
    KXOrderItem* slipcase = fixture.add(4001);
    KXOrderItem* other = fixture.add(1001);
    registry->registerGroup(book, other);
    // The id is read and not fixed in the test, because the registry is shared and may have handed
    // out others already. Only its lower limit of 1001 is certain.
    const int held = registry->bundleId(book);
    EXPECT_GE(held, 1001);
    // The slipcase has no id yet and takes over the one the book holds. Two positions without an
    // id, as further down, get the next free one, held + 1.
    registry->registerGroup(slipcase, book);
    EXPECT_EQ(registry->bundleId(slipcase), held);
    EXPECT_TRUE(lines(slipcase).contains(QStringLiteral("BUNDLEID=%1").arg(held)));

    KXOrderItem* freshA = fixture.add(1001);
    KXOrderItem* freshB = fixture.add(4001);
    registry->registerGroup(freshA, freshB);
    EXPECT_EQ(registry->bundleId(freshA), held + 1);
    EXPECT_EQ(registry->bundleId(freshB), held + 1);
    // A position that was never registered is answered with -1.
    EXPECT_EQ(registry->bundleId(fixture.add(1001)), -1);
}

// A reference position of -1 means there is none. An expected "-" stands for an attribute that
// must be missing.
struct OrderPositionCase
{
    int referencePosition;
    bool withFlag;
    const char* expectedReference;
    const char* expectedOptimize;
};

class DeclarationPosition : public OrderItem, public ::testing::WithParamInterface<OrderPositionCase>
{
};

TEST_P(DeclarationPosition, ReferenceAndOptimiseAreWrittenOnlyWhenGiven)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("request"));
    document.appendChild(root);
    QDomElement position = KXOrderableItem::buildOrderPositionElement(root);
    bool optimize = true;
    // The bill position starts with 5 free pieces. Filling in a quantity of 2 uses them up, so 3
    // are left at the end, even though the object is const here.
    const KXOCRBillPosition billPosition(KXOrderStatistic(), 5);
    KXOrderableItem::fillXTCIOrderPosition(position, 2, KXArticle::createFromArticleId(6001), 3,
                                           GetParam().referencePosition, billPosition,
                                           GetParam().withFlag ? &optimize : nullptr);
    EXPECT_EQ(position.tagName(), QStringLiteral("orderposition"));
    EXPECT_EQ(position.attribute(QStringLiteral("brand")), QStringLiteral("1"));
    EXPECT_EQ(position.attribute(QStringLiteral("quantity")), QStringLiteral("2"));
    EXPECT_EQ(position.attribute(QStringLiteral("pos")), QStringLiteral("3"));
    EXPECT_EQ(position.attribute(QStringLiteral("archive")), QStringLiteral("0"));
    // The second argument is returned only if the attribute is absent, which tells a missing
    // attribute from an empty one.
    EXPECT_EQ(position.attribute(QStringLiteral("reference_pos"), QStringLiteral("-")), QString::fromUtf8(GetParam().expectedReference));
    EXPECT_EQ(position.attribute(QStringLiteral("optimize"), QStringLiteral("-")), QString::fromUtf8(GetParam().expectedOptimize));
    EXPECT_EQ(billPosition.freeQuantity(), 3);
}

INSTANTIATE_TEST_SUITE_P(Attributes, DeclarationPosition,
                         ::testing::Values(OrderPositionCase{-1, false, "-", "-"}, OrderPositionCase{4, true, "4", "1"}));

// Writing the position does two things: it adds the XML element and it tells the cart that number
// 7 stands for this position, so that it can be found again by that number.
TEST_F(OrderItem, CalculationPositionRecordsItsNumberInTheCart)
{
    KXOrderItem* position = fixture.add(5001, 4);
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("request"));
    document.appendChild(root);
    position->buildXTCIForOrderCalculation(root, 7, KXAPMStatus());
    const QDomElement written = root.firstChildElement(QStringLiteral("orderposition"));
    EXPECT_EQ(written.attribute(QStringLiteral("quantity")), QStringLiteral("4"));
    EXPECT_EQ(written.attribute(QStringLiteral("pos")), QStringLiteral("7"));
    EXPECT_EQ(fixture.cart()->findOrderItemForPositionId(7), position);
}

class PhotoPosition : public OrderItem
{
protected:
    QTemporaryDir folder;
    // Owns the photos, as the cart is given raw pointers. Holding them by unique_ptr keeps their
    // addresses unchanged when the vector grows.
    std::vector<std::unique_ptr<KXItemFoto>> photos;

    KXOrderItem* addPhoto(int articleId)
    {
        // The current number of photos makes the file name unique, foto0.png and then foto1.png,
        // so a second photo does not overwrite the first.
        const QString path = folder.filePath(QStringLiteral("foto%1.png").arg(photos.size()));
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(path, "PNG");
        photos.push_back(std::make_unique<KXItemFoto>(KXFoto(path)));
        return fixture.add(photos.back().get(), articleId);
    }
};

TEST_F(PhotoPosition, WritesNoOrderTxtBlockOfItsOwn)
{
    EXPECT_TRUE(addPhoto(5001)->buildOrderTxt().isEmpty());
}

// Two photos of one article share a square preview of 600 by 600. Its corner stays transparent
// because the stack does not fill the square, while the point at 350, 350 shows the green of a
// photo.
TEST_F(PhotoPosition, PreviewStacksThePhotosOfTheSameArticle)
{
    KXOrderItem* first = addPhoto(5001);
    addPhoto(5001);
    const QImage preview = first->createPixmap().toImage();
    EXPECT_EQ(preview.size(), QSize(600, 600));
    EXPECT_EQ(qAlpha(preview.pixel(0, 0)), 0);
    EXPECT_EQ(QColor(preview.pixel(350, 350)), QColor(Qt::darkGreen));
}

TEST_F(OrderItem, APreviewNeedsAProjectOrAPhoto)
{
    // The capture has to exist before the call, or the warning would be missed. The fixture's
    // plain test item is neither a project nor a photo, so the pixmap is null.
    KXWarningCapture warnings;
    EXPECT_TRUE(fixture.add(5001)->createPixmap().isNull());
    EXPECT_TRUE(warnings.warnings().contains(QStringLiteral(" -- Kein PrintFun UND kein Foto ?!?")));
}
