/*
 * Puts projects into the cart and checks the rules the cart applies on the way in: unique project
 * ids, one slipcase per book, matching amounts and the project's own article. project() builds a
 * model with its identifiers, add() passes the item on under its own article, and the tests then
 * read the order item, the model, the signals and the warnings. The last test looks at the order
 * XML, where a slipcase points to its book.
 */
#include "KXCartFixture.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOCRBill.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXProjectIdentifier.h"
#include "KXWarningCapture.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class CartProjects : public ::testing::Test
{
protected:
    // Declared first, so the cart environment is set up before the cart pointer below is fetched
    // and is torn down after the items are gone.
    KXCartFixture fixture;
    KXOrderGroup* cart = KXCartFixture::cart();
    std::vector<std::unique_ptr<KXItemPrintFun>> items;

    KXItemPrintFun* project(int articleId, const QString& id, const QString& partnerId = QString())
    {
        auto model = std::make_shared<KXModel>();
        model->setArticleId(articleId);
        model->setProjectIdentifier(KXProjectIdentifier(id));
        // Without a partner id the model stays unbundled; the partner's model is not at hand here,
        // hence the null pointer.
        if (!partnerId.isEmpty())
            model->setBundledProjectIdentifier(KXProjectIdentifier(partnerId), nullptr);
        // The list owns the items for the whole test. Each sits behind its own pointer, so the raw
        // pointers handed out stay valid when the vector grows.
        items.push_back(std::make_unique<KXItemPrintFun>(model));
        return items.back().get();
    }

    KXOrderItem* add(KXItemPrintFun* item, unsigned amount)
    {
        return cart->addItem(item, item->article(), amount);
    }
};

TEST_F(CartProjects, ADuplicateIdGetsAFreshOneAndIsLogged)
{
    add(project(1001, QStringLiteral("P1")), 1);
    KXItemPrintFun* copy = project(1001, QStringLiteral("P1"));
    KXWarningCapture warnings;
    KXOrderItem* second = add(copy, 1);
    ASSERT_NE(second, nullptr);
    // The cart replaces the id in the model itself, so the new one is read back from there and
    // used to build the expected warning.
    const QString fresh = copy->model()->projectIdentifier().projectID();
    EXPECT_NE(fresh, QStringLiteral("P1"));
    EXPECT_TRUE(warnings.warnings().contains(QStringLiteral("Project ID of MVD Item already exists! P1 => %1").arg(fresh)));
    EXPECT_EQ(cart->allActiveOrderItems().size(), 2);
    EXPECT_EQ(cart->findOrderItem(KXProjectIdentifier(fresh)), second);
}

TEST_F(CartProjects, ASlipcaseTakesTheBooksAmountAndABookGetsOnlyOne)
{
    KXOrderItem* book = add(project(1001, QStringLiteral("BOOK"), QStringLiteral("CASE")), 3);
    KXOrderItem* slipcase = add(project(4001, QStringLiteral("CASE"), QStringLiteral("BOOK")), 1);
    ASSERT_NE(slipcase, nullptr);
    EXPECT_EQ(slipcase->amount(), 3u);
    EXPECT_EQ(book->bundledProjectIdentifier(), KXProjectIdentifier(QStringLiteral("CASE")));
    EXPECT_EQ(slipcase->bundledProjectIdentifier(), KXProjectIdentifier(QStringLiteral("BOOK")));

    // Both watchers start after the two accepted additions, so they see the refused second
    // slipcase alone.
    QSignalSpy content(cart, &KXOrderGroup::orderContentChanged);
    KXWarningCapture warnings;
    EXPECT_EQ(add(project(4001, QStringLiteral("CASE2"), QStringLiteral("BOOK")), 1), nullptr);
    EXPECT_EQ(content.count(), 0);
    EXPECT_TRUE(warnings.warnings().contains(QStringLiteral("Bundled MVD Item already has a slipcase!")));
    EXPECT_EQ(cart->allActiveOrderItems().size(), 2);
}

TEST_F(CartProjects, AProjectPositionKeepsItsProjectsArticle)
{
    // The article passed in differs from the project's on purpose: 4001 is asked for, 1001 has to
    // win.
    KXOrderItem* book = cart->addItem(project(1001, QStringLiteral("P2")), KXArticle::createFromArticleId(4001), 1);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->article().articleId(), 1001);
    EXPECT_EQ(book->projectIdentifier(), KXProjectIdentifier(QStringLiteral("P2")));
}

TEST_F(CartProjects, ASlipcaseRefersToItsBooksNumberOnlyWhenTheBookHasOne)
{
    KXOrderItem* book = add(project(1001, QStringLiteral("BOOK"), QStringLiteral("CASE")), 2);
    KXOrderItem* slipcase = add(project(4001, QStringLiteral("CASE"), QStringLiteral("BOOK")), 1);
    // The first table numbers both positions, the second leaves out the book. The slipcase is
    // position 2 both times, but reference_pos is "1" in the first round and absent in the second,
    // which the default below turns into "-".
    const QList<QHash<KXOrderItem*, int>> numbers{{{book, 1}, {slipcase, 2}}, {{slipcase, 2}}};
    const QStringList expected{QStringLiteral("1"), QStringLiteral("-")};
    for (int i = 0; i < numbers.size(); ++i) {
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("orderpositions"));
        document.appendChild(root);
        slipcase->buildXTCI(root, numbers.at(i), KXOCRBill(1));
        const QDomElement written = root.firstChildElement(QStringLiteral("orderposition"));
        EXPECT_EQ(written.attribute(QStringLiteral("pos")), QStringLiteral("2"));
        EXPECT_EQ(written.attribute(QStringLiteral("reference_pos"), QStringLiteral("-")), expected.at(i));
    }
}
