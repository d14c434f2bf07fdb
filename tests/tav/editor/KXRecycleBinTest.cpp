/*
 * Checks how design elements move between normal, favourite and recycle bin, and which of them
 * survive when the bin is emptied. The registry says which elements can be deleted, the status
 * repository holds their state, and the edited product and the cart determine what is in use. All
 * of these but the product are reached through singletons, so the fixture fills them before each
 * test and resets them afterwards. Emptying asks a question first, which a scripted answerer
 * replies to.
 */
#include "KXEditorAreaFixture.h"

#include "KXAreaClipart.h"
#include "KXConfiguredDecoration.h"
#include "KXItemFoto.h"
#include "KXItemPrintFun.h"
#include "KXJigRegistry.h"
#include "KXJigStatusRepository.h"
#include "KXOrderGroup.h"
#include "KXRecycleBinController.h"

#include <memory>
#include <vector>

namespace {
KXJigKey jig(const char* id)
{
    return KXJigKey(KXDesignElementID(QString::fromLatin1(id)));
}

// "c" comes with the program and cannot be deleted.
const QList<KXJigKey> SELECTED = {jig("a"), jig("c"), jig("b")};
}

// Design elements "a" and "b" are the user's own, "c" came with the program.
class KXRecycleBinTest : public KXEditorAreaFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first here and last in TearDown, so the editor it provides exists
        // the whole time.
        KXEditorAreaFixture::SetUp();
        KXJigRegistry* registry = KXJigRegistry::instance();
        registry->clear();
        // The flag says whether the element can be deleted: true for "a" and "b", false for "c".
        registry->registerJig(jig("a"), true);
        registry->registerJig(jig("b"), true);
        registry->registerJig(jig("c"), false);
        // Statuses are stored in the settings and outlast a run, so they are set back explicitly.
        repository()->setStatus(SELECTED, KXJigStatusNormal);
    }

    void TearDown() override
    {
        // The order group holds plain pointers to the cart items, so it has to go before the items
        // are destroyed.
        KXOrderGroup::deleteInstance();
        myCartItems.clear();
        repository()->setStatus(SELECTED, KXJigStatusNormal);
        KXJigRegistry::instance()->clear();
        KXEditorAreaFixture::TearDown();
    }

    static KXJigStatusRepository* repository() { return KXJigStatusRepository::instance(); }
    static KXRecycleBinController* bin() { return KXRecycleBinController::instance(); }
    // Follows the order of SELECTED, which is a, c, b. In each expected list, index 1 therefore
    // stands for "c" and index 2 for "b".
    static QList<int> statuses()
    {
        QList<int> result;
        for (const KXJigKey& key : SELECTED)
            result << repository()->status(key);
        return result;
    }

    static void useClipart(KXPage* page, const char* id)
    {
        auto* clipart = qobject_cast<KXAreaClipart*>(page->addArea(KXAreaTypeClipart));
        clipart->setConfiguredClipart(KXConfiguredDecoration(KXDesignElementID(QString::fromLatin1(id))));
    }

    // A designed photo book in the cart that uses the clipart.
    void putBookIntoCart(const char* clipartId)
    {
        auto book = std::make_shared<KXModel>();
        book->setArticleId(ARTICLE);
        KXScene* doublePage = book->addScene();
        KXPage* page = doublePage->addPage(2);
        page->setSize({1000, 1000});
        useClipart(page, clipartId);
        myCartItems.push_back(std::make_unique<KXItemPrintFun>(book));
        // The group gets a plain pointer while myCartItems keeps the ownership. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(KXOrderGroup::instance()->addItem(myCartItems.back().get(), book->article(), 1));
    }

    // A photo print in the cart has an article but no designed product, so it cannot keep a design
    // element in use.
    void putPrintIntoCart()
    {
        myCartItems.push_back(std::make_unique<KXItemFoto>(KXFoto(QStringLiteral("/fotos/a.jpg"))));
        KXOrderGroup::instance()->addItem(myCartItems.back().get(), product->article(), 1);
    }

    std::vector<std::unique_ptr<KXOrderableItem>> myCartItems;
};

// A status to give to all three elements and the numbers expected afterwards: 1 is normal, 2
// favourite and 4 recycle bin.
struct StatusChange
{
    const char* name;
    KXJigStatus status;
    QList<int> expected;
};

class KXRecycleBinStatusTest : public KXRecycleBinTest, public ::testing::WithParamInterface<StatusChange>
{
};

TEST_P(KXRecycleBinStatusTest, OnlyDeletableElementsGoIntoTheBin)
{
    const StatusChange& change = GetParam();
    // Restoring needs elements in the bin or marked first.
    repository()->setStatus({jig("a"), jig("b")}, KXJigStatusRecycleBin);
    repository()->setStatus({jig("c")}, KXJigStatusFavourite);

    bin()->changeStatusOf(SELECTED, change.status);

    EXPECT_EQ(statuses(), change.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, KXRecycleBinStatusTest,
    ::testing::Values(StatusChange{"IntoTheBinSkipsTheUndeletable", KXJigStatusRecycleBin, {4, 2, 4}},
                      StatusChange{"FavouriteTakesAll", KXJigStatusFavourite, {2, 2, 2}},
                      StatusChange{"RestoreTakesAll", KXJigStatusNormal, {1, 1, 1}}),
    [](const ::testing::TestParamInfo<StatusChange>& info) { return std::string(info.param.name); });

TEST_F(KXRecycleBinTest, StatusesAreKeptAcrossRuns)
{
    bin()->changeStatusOf({jig("a")}, KXJigStatusFavourite);
    KXSettings::syncSettings();
    // Written out first and then opened anew, so the status has to come from the store and not
    // from memory.
    KXSettings::reopenStore();
    EXPECT_EQ(repository()->status(jig("a")), KXJigStatusFavourite);
    EXPECT_EQ(repository()->status(jig("b")), KXJigStatusNormal);
}

// Both "a" and "b" lie in the bin; who uses what, and the answer to the question.
struct Emptying
{
    const char* name;
    const char* usedByProduct;
    const char* usedByCartBook;
    bool printInCart;
    bool confirmed;
    QList<int> expected;
    int warnings;
};

class KXRecycleBinEmptyingTest : public KXRecycleBinTest, public ::testing::WithParamInterface<Emptying>
{
};

TEST_P(KXRecycleBinEmptyingTest, EmptyingKeepsWhatTheProductAndTheCartBooksUse)
{
    const Emptying& run = GetParam();
    bin()->changeStatusOf({jig("a"), jig("b")}, KXJigStatusRecycleBin);
    if (run.usedByProduct)
        useClipart(left, run.usedByProduct);
    if (run.usedByCartBook)
        putBookIntoCart(run.usedByCartBook);
    if (run.printInCart)
        putPrintIntoCart();
    // Only the question about clearing gets the row's answer. Any other dialog, such as the
    // warning, is accepted so that it does not hold up the test.
    KXRequest::setAnswerer([&run](const KXPrompt& prompt) {
        if (prompt.objectName == QLatin1String("DlgReallyClearRecycleBin"))
            return KXPromptAnswer::pressed(run.confirmed ? QMessageBox::Yes : QMessageBox::No);
        return KXPromptAnswer::acceptedDialog();
    });

    bin()->clearRecycleBin();

    EXPECT_EQ(statuses(), run.expected);
    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("DlgReallyClearRecycleBin")).size(), 1);
    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("DlgSomeJigsCouldNotBeDeleted")).size(), run.warnings);
    // A deleted element is gone from the registry; a kept one is still there.
    EXPECT_EQ(KXJigRegistry::instance()->contains(jig("a")), run.expected.at(0) == 4);
    EXPECT_EQ(KXJigRegistry::instance()->contains(jig("b")), run.expected.at(2) == 4);
}

// When the edited product uses "a", the bin loses only "b": {4, 1, 1} and one warning. When the
// question is declined, both stay and no warning comes, although "a" is in use.
INSTANTIATE_TEST_SUITE_P(
    Bins, KXRecycleBinEmptyingTest,
    ::testing::Values(Emptying{"Declined", "a", nullptr, false, false, {4, 1, 4}, 0},
                      Emptying{"NothingUsed", nullptr, nullptr, false, true, {1, 1, 1}, 0},
                      Emptying{"EditedProductKeepsItsClipart", "a", nullptr, false, true, {4, 1, 1}, 1},
                      Emptying{"CartBookKeepsItsClipart", nullptr, "b", false, true, {1, 1, 4}, 1},
                      Emptying{"PhotoPrintsInTheCartKeepNothing", nullptr, nullptr, true, true, {1, 1, 1}, 0}),
    [](const ::testing::TestParamInfo<Emptying>& info) { return std::string(info.param.name); });

TEST_F(KXRecycleBinTest, UsedProductsAreTheEditedOneAndTheCartsDesignedProducts)
{
    putPrintIntoCart();
    EXPECT_EQ(bin()->collectAllModels(), QSet<KXModel*>{product});
    putBookIntoCart("b");
    // The cast holds because putBookIntoCart has just appended a KXItemPrintFun as the last item.
    const auto* book = static_cast<KXItemPrintFun*>(myCartItems.back().get());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(bin()->collectAllModels(), (QSet<KXModel*>{product, book->model()}));
}
