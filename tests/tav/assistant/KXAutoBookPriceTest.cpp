/*
 * Checks the price texts the assistant gives and the advice it sends when the choice of photos
 * changes. Expected prices are formatted with the same KXMoney call, so the tests compare amounts
 * and the mark, not a fixed spelling. Advice is read from the shared KXActionRegistry, where it
 * collects. Each pass compares with the counts of an earlier one, so a test first makes a pass as
 * its baseline, clears the registry, and then changes the photos and makes another.
 */
#include "KXAssistantBookFixture.h"

#include "KXAutoBookSettings.h"
#include "KXMoney.h"
#include "KXProactiveHelpTransferContent.h"

#include <QSignalSpy>

namespace {
// The asterisk is the mark a book price carries and the video add-on's price does not.
QString priceText(int cents)
{
    return KXMoney(cents).fullText(true, false, false) + QStringLiteral("*");
}

// QVariant::value gives a default-constructed object for an entry of another type, so such an
// entry would still count in the list's size.
QList<KXProactiveHelpTransferContent> advices()
{
    QList<KXProactiveHelpTransferContent> given;
    for (const QVariant& advice : KXActionRegistry::instance()->assistantAdvices())
        given << advice.value<KXProactiveHelpTransferContent>();
    return given;
}

// Counts one kind only, since the same pass may give other advice as well.
int advicesOfKind(KXProactiveHelpAdviceEnum kind)
{
    int count = 0;
    for (const KXProactiveHelpTransferContent& advice : advices())
        count += advice.advice() == kind ? 1 : 0;
    return count;
}
}

class BookPrice : public KXAssistantBookFixture
{
};

TEST_F(BookPrice, ABurstOfTriggersGivesOnePriceTextWithItsMark)
{
    QSignalSpy prices(assistant(), &KXAutoBookController::bookPriceHumanReadbleHasCahnged);
    // Handling events between the triggers gives each the chance to emit at once. A single signal
    // in the end shows that the three were gathered into one.
    for (int i = 0; i < 3; ++i) {
        assistant()->updateBookPrice();
        QCoreApplication::processEvents();
    }

    ASSERT_TRUE(prices.wait(3000));
    // Leaves time for a second, later signal, which the count of 1 would then reveal.
    QTest::qWait(700);
    ASSERT_EQ(prices.count(), 1);
    EXPECT_EQ(prices.first().first().toString(), priceText(BOOK_PRICE));
}

struct PriceCase
{
    const char* name;
    // Both 0 and -999 stand for the book's current page count.
    int pages;
    bool map;
    bool qrCodesWithVideo;
    int cents;
};

class BookPriceCases : public KXAssistantBookFixture, public ::testing::WithParamInterface<PriceCase>
{
};

TEST_P(BookPriceCases, ExtrasOfTheBookAreAddedAndNoPageCountMeansTheBooks)
{
    const PriceCase& c = GetParam();
    book()->setUserWantsMap(c.map);
    KXAutoBookSettings::instance()->setUseQrCodes(c.qrCodesWithVideo);
    if (c.qrCodesWithVideo) {
        const KXFoto video(QStringLiteral("/fotos/Sommer_am_See/clip.mp4"));
        book()->addFotos({video});
        // The video is both added and tagged, so that it counts as chosen for the book.
        fotoList()->setTaggedFotos({video});
    }
    EXPECT_EQ(assistant()->bookPrice(c.pages), priceText(c.cents));
    EXPECT_EQ(assistant()->bookPrice(0), assistant()->bookPrice(-999));
    // The setting is shared, so it is switched off for the tests that follow; a failed EXPECT does
    // not end the test before this line.
    KXAutoBookSettings::instance()->setUseQrCodes(false);
}

// Extras are added to the base of 2995 cents: a map makes 3295, a video as QR code 3194.
INSTANTIATE_TEST_SUITE_P(Table, BookPriceCases,
                         ::testing::Values(PriceCase{"CurrentPageCount", -999, false, false, 2995},
                                           PriceCase{"ZeroPagesIsTheCurrentCount", 0, false, false, 2995},
                                           PriceCase{"WithMap", -999, true, false, 2995 + 300},
                                           PriceCase{"VideoAsQrCode", -999, false, true, 2995 + 199}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BookPrice, TheVideoAddOnShowsItsOwnPriceWithoutMark)
{
    EXPECT_EQ(assistant()->videoAddOnPrice(), KXMoney(VIDEO_PRICE).fullText(true, false, false));
}

// ---- advice

struct AdviceCase
{
    const char* name;
    int photosBefore;
    // How many of the photos are tagged; passed to hold together with the total.
    int taggedBefore;
    int photosAfter;
    int taggedAfter;
    QString text;
};

class Advice : public KXAssistantBookFixture
{
};

class AdviceCases : public Advice, public ::testing::WithParamInterface<AdviceCase>
{
};

TEST_P(AdviceCases, AChangeOfThePhotoChoiceIsAdvisedOnce)
{
    const AdviceCase& c = GetParam();
    hold(c.photosBefore, c.taggedBefore);
    adviseAfterChange();
    // Drops what the baseline pass advised, so that exactly the advice for the change remains.
    KXActionRegistry::instance()->clearAssistantAdvices();

    hold(c.photosAfter, c.taggedAfter);
    adviseAfterChange();

    const QList<KXProactiveHelpTransferContent> given = advices();
    ASSERT_EQ(given.size(), 1);
    EXPECT_EQ(given.first().advice(), KXProactiveHelpAdviceFotoChoiceChanged);
    EXPECT_EQ(given.first().text(), c.text);
}

// Added photos are given as the difference, 5 - 2 = 3, with a singular form for one. For tags the
// text tells only the direction: "1" for one more and "0" for one less, not the number left, which
// would be 1 in the last row.
INSTANTIATE_TEST_SUITE_P(
    Table, AdviceCases,
    ::testing::Values(
        AdviceCase{"OnePhotoAdded", 2, 0, 3, 0, QStringLiteral("1 Foto wurde zur <br>Auswahlliste hinzugefügt.")},
        AdviceCase{"ThreePhotosAdded", 2, 0, 5, 0, QStringLiteral("3 Fotos wurden zur <br>Auswahlliste hinzugefügt.")},
        AdviceCase{"TwoPhotosRemoved", 5, 0, 3, 0,
                   QStringLiteral("2 Foto(s) wurde(n) aus der <br>Auswahlliste entfernt.")},
        AdviceCase{"OneMoreTagged", 3, 1, 3, 2, QStringLiteral("1")},
        AdviceCase{"OneUntagged", 3, 2, 3, 1, QStringLiteral("0")}),
    [](const auto& info) { return std::string(info.param.name); });

// The advice belongs to the step from 79 to 80 and is not repeated at 81. With 100 photos in the
// list, 80 is not the whole of it, so the tagged ones must be what is counted.
TEST_F(Advice, TaggingTheEightiethPhotoAdvisesOnceAlsoInALongerList)
{
    hold(100, 79);
    adviseAfterChange();
    KXActionRegistry::instance()->clearAssistantAdvices();

    fotoList()->setTaggedFotos(fotos(80));
    adviseAfterChange();
    EXPECT_EQ(advicesOfKind(KXProactiveHelpAdviceManyFotosTagged), 1);

    KXActionRegistry::instance()->clearAssistantAdvices();
    fotoList()->setTaggedFotos(fotos(81));
    adviseAfterChange();
    EXPECT_EQ(advicesOfKind(KXProactiveHelpAdviceManyFotosTagged), 0);
}

TEST_F(Advice, AFacePreferenceChangeSwallowsOnePassAndKeepsTheCounts)
{
    assistant()->setRunning(true);
    hold(2, 0);
    adviseAfterChange();
    KXActionRegistry::instance()->clearAssistantAdvices();

    // Makes the next pass give no advice, although a photo was added in between.
    assistant()->userSetFaceDetectionTo(KXFacePreference());
    hold(3, 0);
    adviseAfterChange();
    EXPECT_TRUE(advices().isEmpty());

    // The next pass still compares with the counts before the swallowed one.
    adviseAfterChange();
    // No photo was added since the swallowed pass, so the one reported is 3 against the older
    // count of 2.
    ASSERT_EQ(advices().size(), 1);
    EXPECT_EQ(advices().first().text(), QStringLiteral("1 Foto wurde zur <br>Auswahlliste hinzugefügt."));
}

// The kind alone carries the message here.
TEST_F(Advice, TryingToAddNoPhotosIsAdvisedWithoutText)
{
    assistant()->onTriedToAddZeroFotoList();
    ASSERT_EQ(advices().size(), 1);
    EXPECT_EQ(advices().first().advice(), KXProactiveHelpAdviceZeroFotosAdded);
    EXPECT_TRUE(advices().first().text().isEmpty());
}
