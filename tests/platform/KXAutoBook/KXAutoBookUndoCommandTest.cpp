/*
 * Runs each undo command of the book model through the product's macro and compares the book
 * before, after, undone and redone. The comparison uses one text made by describe, so a command
 * that changes or restores too much is caught along with one that does too little. Commands act on
 * the KXFotiliModel, while their undo steps lie with the KXModel. A last test lets the book model
 * die before its steps are undone.
 */
#include "KXAutoBookTestFotos.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXUndoCommandAddFotos.h"
#include "KXUndoCommandRemoveFotos.h"
#include "KXUndoCommandSetAddLocrMap.h"
#include "KXUndoCommandSetBookTitle.h"
#include "KXUndoCommandSetDesignStyle.h"
#include "KXUndoCommandSetFotoCount.h"
#include "KXUndoCommandSetMinimumStars.h"
#include "KXUndoCommandSetPageCount.h"
#include "KXUndoController.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace KXAutoBookTestFotos;

namespace {
// What the book model shows of the value a command changes.
QString describe(const KXFotiliModel& book)
{
    // A tagged photo gets a star after its file name, so losing a tag on undo changes the text
    // even when the list of photos is the same.
    QStringList photos;
    for (const KXFoto& foto : book.fotos())
        photos << foto.fileName() + (book.fotoListModel()->isTagged(foto) ? QStringLiteral("*") : QString());
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(photos.join(QLatin1Char(',')))
        .arg(book.bookTitle())
        .arg(book.userHasChangedBookTitle())
        .arg(book.fotoCount())
        .arg(book.minimumStars())
        .arg(book.pageCount())
        .arg(book.addMap())
        .arg(book.designStyleV2().designElementID().toString());
}

// One row of the suite: the name becomes part of the test's name, and create builds a fresh
// command for the fixture's own book, which does not exist yet when the rows are listed.
struct CommandCase
{
    const char* name;
    std::function<QUndoCommand*(KXFotiliModel*)> create;
};

KXDesignStyle modern()
{
    return KXDesignStyle(KXDesignElementID(QStringLiteral("125116")), QStringLiteral("Modern"));
}
} // namespace

class BookUndoCommand : public ::testing::TestWithParam<CommandCase>
{
protected:
    // The starting values differ from those the commands set, for instance 30 pages against 48 and
    // 2 photos against 9; with equal values the check that the text changed would fail.
    void SetUp() override
    {
        myProduct.setArticleId(1001);
        myBook.addFotos(fotos({1, 2, 3}));
        myBook.fotoListModel()->setTaggedFotos(fotos({1, 3}));
        myBook.setBookTitle(QStringLiteral("Frühling"), true);
        myBook.setFotoCount(2);
        myBook.setMinimumStars(1);
        myBook.setPageCount(30);
        myBook.setDesignStyle(KXDesignStyle(KXDesignElementID(QStringLiteral("125115")), QStringLiteral("Klassisch")));
    }

    KXModel myProduct;
    KXFotiliModel myBook{KXArticle::createFromArticleId(1001), 0};
};

TEST_P(BookUndoCommand, ChangesTheBookAndIsUndoneAndRedoneWithTheProductsMacro)
{
    const QString before = describe(myBook);
    KXMacroListOfCommands macro(&myProduct);
    macro.add(GetParam().create(&myBook));
    ASSERT_TRUE(macro.execute());
    const QString after = describe(myBook);
    EXPECT_NE(after, before);
    // However many values a command touches, the macro must leave exactly one step to undo.
    EXPECT_EQ(myProduct.undoController()->steps(), 1);

    myProduct.undoController()->undo();
    EXPECT_EQ(describe(myBook), before);
    myProduct.undoController()->redo();
    EXPECT_EQ(describe(myBook), after);
}

// Photo 2 in AddFotos is already in the book, so undoing must take out 4 and 5 but leave 2.
// RemoveFotos takes the tagged photo 1 and the untagged photo 2, so undoing must bring back the
// tag as well.
INSTANTIATE_TEST_SUITE_P(
    Commands, BookUndoCommand,
    ::testing::Values(
        CommandCase{"AddFotos", [](KXFotiliModel* book) { return new KXUndoCommandAddFotos(book, fotos({2, 4, 5})); }},
        CommandCase{"RemoveFotos",
                    [](KXFotiliModel* book) { return new KXUndoCommandRemoveFotos(book, fotos({1, 2})); }},
        CommandCase{"SetBookTitle",
                    [](KXFotiliModel* book) { return new KXUndoCommandSetBookTitle(book, QStringLiteral("Sommer")); }},
        CommandCase{"SetFotoCount", [](KXFotiliModel* book) { return new KXUndoCommandSetFotoCount(book, 9); }},
        CommandCase{"SetMinimumStars",
                    [](KXFotiliModel* book) { return new KXUndoCommandSetMinimumStars(book, 4); }},
        CommandCase{"SetPageCount", [](KXFotiliModel* book) { return new KXUndoCommandSetPageCount(book, 48); }},
        CommandCase{"SetAddLocrMap", [](KXFotiliModel* book) { return new KXUndoCommandSetAddLocrMap(book, true); }},
        CommandCase{"SetDesignStyle",
                    [](KXFotiliModel* book) { return new KXUndoCommandSetDesignStyle(book, modern()); }}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST(BookUndoCommandLifetime, LeavesABookModelThatIsGoneAlone)
{
    KXModel product;
    auto book = std::make_unique<KXFotiliModel>(KXArticle::createFromArticleId(1001), 0);
    KXMacroListOfCommands macro(&product);
    macro.add(new KXUndoCommandSetPageCount(book.get(), 48));
    macro.add(new KXUndoCommandAddFotos(book.get(), fotos({1})));
    ASSERT_TRUE(macro.execute());
    // The product still holds both commands as one step when the book goes; undo and redo must
    // then pass without touching the destroyed model.
    book.reset();
    product.undoController()->undo();
    product.undoController()->redo();
    EXPECT_EQ(product.undoController()->steps(), 1);
}
