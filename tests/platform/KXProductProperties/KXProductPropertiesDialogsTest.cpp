/*
 * Checks how two product properties dialogs limit and report what was entered, and how a converter
 * exchanges the options of a book. The book dialog gets its article and page count in the
 * constructor and is configured before the tests read it. The other dialog turns an incomplete
 * size into none. The last test works on a model without a dialog and uses the undo controller to
 * show that the exchange is a single step.
 */
#include "KXArticleCatalogue.h"
#include "KXMacro.h"
#include "KXModel.h"
#include "KXProductConverterFotoBook.h"
#include "KXProductPropertiesDialogBook.h"
#include "KXProductPropertiesDialogDeco.h"
#include "KXUndoController.h"

#include <QLabel>
#include <QSpinBox>
#include <gtest/gtest.h>

struct BookPagesCase
{
    int given;
    int offered;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const BookPagesCase& c, std::ostream* os)
{
    *os << c.given << " pages";
}

class BookDialogPages : public ::testing::TestWithParam<BookPagesCase>
{
};

// A4 books take 24 to 96 pages.
TEST_P(BookDialogPages, StayWithinWhatTheArticleAllows)
{
    KXProductPropertiesDialogBook dialog(KXArticle::createFromArticleId(1001), GetParam().given, KXModelAddOnStatistic(),
                                         nullptr);
    dialog.configureDialogContents();
    // A count outside the limits is moved to the nearest one and not refused: 10 becomes 24 and
    // 200 becomes 96, while 30 stays.
    EXPECT_EQ(dialog.pageCount(), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Counts, BookDialogPages,
                         ::testing::Values(BookPagesCase{30, 30}, BookPagesCase{10, 24}, BookPagesCase{200, 96}));

TEST(BookDialog, ConversionOnlyAsksForTheArticleAlone)
{
    KXProductPropertiesDialogBook dialog(KXArticle::createFromArticleId(1001), 30, KXModelAddOnStatistic(), nullptr);
    // The mode is switched before the contents are configured. The article changes only
    // afterwards, so the headline must follow from 1001 to 1002.
    dialog.switchToConversionOnlyMode();
    dialog.configureDialogContents();
    dialog.setArticle(KXArticle::createFromArticleId(1002));
    // The dialog is never shown, so isVisible would be false for every child. isVisibleTo tells
    // whether the spin box would appear if the dialog did.
    EXPECT_FALSE(dialog.findChild<QSpinBox*>(QStringLiteral("PageCountSpinBox"))->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.article().articleId(), 1002);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("ProductPropertiesHeadline"))->text(),
              KXArticle::createFromArticleId(1002).editorName());
}

struct DecoSizeCase
{
    QSize entered;
    // QSize(-1, -1) means no custom size. An entry of 60 by 0 gives exactly this, so the valid
    // width is dropped together with the missing height.
    QSize custom;
};

void PrintTo(const DecoSizeCase& c, std::ostream* os)
{
    *os << c.entered.width() << "x" << c.entered.height();
}

class DecoDialogSize : public ::testing::TestWithParam<DecoSizeCase>
{
};

TEST_P(DecoDialogSize, AMissingSideMeansTheArticlesOwnSize)
{
    KXProductPropertiesDialogDeco dialog(KXArticle::createFromArticleId(4001), KXArticleClass(0x30),
                                         KXModelAddOnStatistic(), nullptr, QSize(-1, -1), false);
    dialog.setCustomSize(GetParam().entered);
    EXPECT_EQ(dialog.customSize(), GetParam().custom);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DecoDialogSize,
                         ::testing::Values(DecoSizeCase{QSize(60, 40), QSize(60, 40)},
                                           DecoSizeCase{QSize(60, 0), QSize(-1, -1)},
                                           DecoSizeCase{QSize(-1, -1), QSize(-1, -1)}));

TEST(BookOptions, ChosenOptionsReplaceTheOldOnesAsOneUndoStep)
{
    KXArticle foil(97801, QStringLiteral("Folie"), KXArticleClass(0x100000), 1, KXMoney(500));
    foil.setAddOnFor({1001});
    KXArticle box(97802, QStringLiteral("Box"), KXArticleClass(0x100000), 1, KXMoney(900));
    box.setAddOnFor({1001});
    // The catalogue is shared by the whole process and nothing here takes the two articles out
    // again, so their ids must not clash with those of other tests.
    KXArticleCatalogue::instance()->add(foil);
    KXArticleCatalogue::instance()->add(box);
    const KXArticle video = KXArticle::createFromArticleId(9201);
    KXModel book;
    book.setArticleId(1001);
    book.addAddOnArticle(foil);
    book.addAddOnArticle(video);

    // Only the box is passed in. The foil has to go because it is not in the list, yet the video
    // stays although it is not in the list either.
    KXProductConverterFotoBook(&book, book.article()).convertAddOns({box});

    EXPECT_FALSE(book.hasAddOn(foil, false));
    EXPECT_TRUE(book.hasAddOn(box, false));
    EXPECT_TRUE(book.hasAddOn(video, false));
    // One undo must bring the foil back and remove the box. If the exchange were recorded as two
    // steps, one of the two checks below would fail.
    book.undoController()->undo();
    EXPECT_TRUE(book.hasAddOn(foil, false));
    EXPECT_FALSE(book.hasAddOn(box, false));
}
