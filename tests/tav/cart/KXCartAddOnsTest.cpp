/*
 * Drives the cart's add-on actions through KXOrderDisplayController and checks what ends up on the
 * products in the cart. Each test puts real projects into the cart through the fixture, calls the
 * controller or clicks a row's button, then reads the add-on back from the position's model.
 * Questions that the program would put to the user go through KXRequest, where an installed
 * answerer replies and the prompts are recorded for later checks. Answerer, recording, controller
 * and catalogue are shared by the whole process, so SetUp and TearDown reset what one test could
 * leave to the next.
 */
#include "KXArticleCatalogue.h"
#include "KXCartFixture.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOrderDisplayController.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderPositionWidgetShopCart.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"
#include "KXSelectAddOnVariantDialog.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QUrl>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Ids of the articles that SetUp adds. None of them is used by the fixture's own catalogue, so the
// additions sit beside its articles.
const int CARD = 3001;
const int ENVELOPE = 9601;
const int VIDEO = 9201;
const int GIFT_BOX = 9701;

// Builds an add-on at 2.99 whose name is also its price class. The variants come as one string
// split at the bars: "color=schwarz|color=weiß" gives two possible variants, and an empty string
// gives none because empty parts are skipped.
KXArticle addOnArticle(int id, qint64 articleClass, const QString& priceClass, const QString& variants)
{
    KXArticle article(id, priceClass, KXArticleClass(articleClass), 1, KXMoney(299));
    article.setPriceClass(priceClass);
    KXConfiguredArticleVariantList list;
    for (const QString& variant : variants.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        list << KXArticleVariants(variant);
    article.setPossibleVariants(list);
    return article;
}

// Null when the position holds something other than a KXItemPrintFun, such as a photo print;
// appliedAddOn then answers with a default article.
KXModel* modelOf(const KXOrderItem* item)
{
    auto* product = qobject_cast<KXItemPrintFun*>(item->orderedItem());
    return product ? product->model() : nullptr;
}

// The add-on of the price class that the position's product carries; invalid without.
KXArticle appliedAddOn(const KXOrderItem* item, const QString& priceClass)
{
    KXModel* model = modelOf(item);
    return model ? model->addOn(KXPriceClass(priceClass)) : KXArticle();
}

// The cart fixture's catalogue with a card, its envelopes of one colour, a
// video runtime and a gift box in two colours.
class CartAddOns : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture member is constructed before SetUp runs, so its catalogue is already filled
        // here and the add-on articles are added on top of it.
        KXCartFixture::clearCartFolders();
        KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
        catalogue->add(KXArticle(CARD, QStringLiteral("Grußkarte"), KXArticleClass(0x8), 1, KXMoney(199)));
        KXArticle envelope = addOnArticle(ENVELOPE, 0x100000000LL, QStringLiteral("ECC1"), QStringLiteral("color=weiß"));
        // Ties the envelope to the card article; the cases with a book rely on this to expect no
        // envelope there.
        envelope.setAddOnFor({CARD});
        catalogue->add(envelope);
        catalogue->add(addOnArticle(VIDEO, 0x1000000, QStringLiteral("video"), QString()));
        catalogue->add(
            addOnArticle(GIFT_BOX, 0x400000000LL, QStringLiteral("giftbox"), QStringLiteral("color=schwarz|color=weiß")));
        // Comes last, so that the prompts a test counts are the ones raised after the set-up.
        KXRequest::clearRecording();
    }
    void TearDown() override
    {
        // The answerers capture local variables of the test bodies by reference, and those are
        // gone by now; it must not be called again while the cart is taken down.
        KXRequest::setAnswerer(nullptr);
        // The editor lets go of what it was handed before the cart items,
        // which own it, go.
        KXPhotoFunController::instance()->setModel(nullptr);
    }

    // Puts two projects into the cart that name each other as partner: "book" points to "case" and
    // "case" to "book". Returns the book and leaves the slipcase in the member. Either can be null
    // when its project file could not be saved, which is why the tests assert both first.
    KXOrderItem* bookWithSlipcase()
    {
        KXOrderItem* book = fixture.addProject(1001, QStringLiteral("book"), QStringLiteral("case"));
        slipcase = fixture.addProject(4001, QStringLiteral("case"), QStringLiteral("book"));
        return book;
    }

    static QStringList promptTexts()
    {
        QStringList texts;
        for (const KXPrompt& prompt : KXRequest::recordedPrompts())
            texts << prompt.text;
        return texts;
    }

    KXCartFixture fixture;
    // Null until bookWithSlipcase has run.
    KXOrderItem* slipcase = nullptr;
};

struct SupplementCase
{
    // Both the supplement to add and the class under which it is looked up afterwards.
    const char* priceClass;
    bool onSlipcase;
};

class SupplementOfABook : public CartAddOns, public ::testing::WithParamInterface<SupplementCase>
{
};

TEST_P(SupplementOfABook, OnlyTheVideoRuntimeCoversTheSlipcaseToo)
{
    KXOrderItem* book = bookWithSlipcase();
    ASSERT_TRUE(book && slipcase);
    const QString priceClass = QString::fromLatin1(GetParam().priceClass);
    // The supplement is requested for the book alone, with a default variant; whatever the
    // slipcase carries afterwards was put there by the controller.
    KXOrderDisplayController::instance()->addSupplement(book, KXPriceClass(priceClass), KXConfiguredArticleVariant());
    EXPECT_TRUE(appliedAddOn(book, priceClass).isValid());
    EXPECT_EQ(appliedAddOn(slipcase, priceClass).isValid(), GetParam().onSlipcase);
}

INSTANTIATE_TEST_SUITE_P(CartAddOns, SupplementOfABook,
                         ::testing::Values(SupplementCase{"video", true}, SupplementCase{"giftbox", false}));

struct EnvelopeCase
{
    const char* name;
    // One cart position is made for each entry, so a repeated id means two positions and not one
    // position with amount two.
    QList<int> articles;
    // Whether the card in this cart is expected to get its envelope.
    bool offered;
};

class EnvelopesOfACard : public CartAddOns, public ::testing::WithParamInterface<EnvelopeCase>
{
};

TEST_P(EnvelopesOfACard, AreAddedOnlyToTheOnePositionOfTheCart)
{
    QList<KXOrderItem*> positions;
    // The list's size is read before the new position is appended, so the projects get the ids p0,
    // p1 and so on, and two cards of one article remain separate projects.
    for (int article : GetParam().articles)
        positions << fixture.addProject(article, QStringLiteral("p%1").arg(positions.size()));
    KXOrderDisplayController* cart = KXOrderDisplayController::instance();
    cart->addEnvelopes();
    for (KXOrderItem* position : positions) {
        const KXArticle envelope = appliedAddOn(position, QStringLiteral("ECC1"));
        // A book is expected to stay without an envelope in each case; a card gets one just where
        // the case says so. For {CARD, 1001} both positions must therefore come out empty.
        EXPECT_EQ(envelope.isValid(), GetParam().offered && position->article().articleId() == CARD);
        if (envelope.isValid()) {
            EXPECT_EQ(envelope.selectedVariants().value(QStringLiteral("color")), QString::fromUtf8("weiß"));
        }
    }
    // Holds for the refused carts as well: no envelope is added, and the user is not asked or told
    // anything.
    EXPECT_TRUE(promptTexts().isEmpty()) << promptTexts().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(CartAddOns, EnvelopesOfACard,
                         ::testing::Values(EnvelopeCase{"OneCard", {CARD}, true},
                                           EnvelopeCase{"TwoCardsOfOneArticle", {CARD, CARD}, false},
                                           EnvelopeCase{"ACardAndABook", {CARD, 1001}, false},
                                           EnvelopeCase{"ABook", {1001}, false}),
                         [](const ::testing::TestParamInfo<EnvelopeCase>& info) { return info.param.name; });

// The envelope has the single variant "color=weiß", so there is nothing to choose: the first call
// applies it and the same call again takes it off.
TEST_F(CartAddOns, AnAddOnOfOneVariantIsToggledByEachChoice)
{
    KXOrderItem* card = fixture.addProject(CARD, QStringLiteral("card"));
    const KXArticle envelope = KXArticle::createFromArticleId(ENVELOPE);
    KXOrderDisplayController::instance()->selectAddOnVariant(card, envelope);
    EXPECT_TRUE(appliedAddOn(card, QStringLiteral("ECC1")).isValid());
    KXOrderDisplayController::instance()->selectAddOnVariant(card, envelope);
    EXPECT_FALSE(appliedAddOn(card, QStringLiteral("ECC1")).isValid());
}

TEST_F(CartAddOns, AnAddOnOfSeveralVariantsIsChosenInTheDialogStartingFromItsCurrentVariant)
{
    KXOrderItem* book = fixture.addProject(1001, QStringLiteral("book"));
    // Starts from white although black comes first in the gift box's variant list. A dialog that
    // merely preselected the first entry would show black and fail the check below.
    KXOrderDisplayController::instance()->addSupplement(
        book, KXPriceClass(QStringLiteral("giftbox")),
        KXConfiguredArticleVariant(KXArticleVariants(QString::fromUtf8("color=weiß"))));
    QString preselected;
    KXRequest::setAnswerer([&preselected](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXSelectAddOnVariantDialog*>(prompt.dialog);
        if (!dialog)
            return KXPromptAnswer::cancelled();
        // Must be read before the next line overwrites the selection, since it records what the
        // dialog offered on opening.
        preselected = dialog->selectedVariant().value();
        dialog->setSelectedVariant(KXArticleVariants(QStringLiteral("color=schwarz")));
        return KXPromptAnswer::acceptedDialog();
    });
    KXOrderDisplayController::instance()->selectAddOnVariant(book, appliedAddOn(book, QStringLiteral("giftbox")));
    EXPECT_EQ(preselected, QString::fromUtf8("weiß"));
    EXPECT_EQ(appliedAddOn(book, QStringLiteral("giftbox")).selectedVariants().value(QStringLiteral("color")),
              QStringLiteral("schwarz"));
}

TEST_F(CartAddOns, TheRowOffersAColourChoiceForAnAddOnOfSeveralColours)
{
    KXOrderItem* book = fixture.addProject(1001, QStringLiteral("book"));
    const KXAPMBill bill = KXOrderGroup::instance()->billForShippingGroupId(
        book->shippingGroupId(), KXOrderDisplayController::globalAPMStatus());
    // Declared after the bill, so it is destroyed first, along with the row beneath it; the row
    // was handed the bill's address.
    QWidget parent;
    auto* row = new KXOrderPositionWidgetShopCart(&parent, book, &bill, bill.findBillPosition(book->article()));
    auto* choice = row->findChild<QPushButton*>(QStringLiteral("VariantAddOnButton"));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->text(), QString::fromUtf8("Farbe wählen"));
    bool asked = false;
    KXRequest::setAnswerer([&asked](const KXPrompt& prompt) {
        // Keeps the flag once set, so a later prompt of another kind cannot clear it.
        asked = asked || qobject_cast<KXSelectAddOnVariantDialog*>(prompt.dialog);
        return KXPromptAnswer::cancelled();
    });
    choice->click();
    // The button reaches the row's handler through two queued hops.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(asked);
    // The answerer cancels, so opening the choice must not by itself apply a gift box.
    EXPECT_FALSE(appliedAddOn(book, QStringLiteral("giftbox")).isValid());
}

struct ConvertCase
{
    const char* name;
    bool dialogAccepted;
    // Used just when the dialog was accepted; in the cancelled case the question does not come up
    // and the value has no effect.
    QMessageBox::StandardButton sameArticleAnswer;
    unsigned amount;
    bool copyEdited;
};

class ConvertingABook : public CartAddOns, public ::testing::WithParamInterface<ConvertCase>
{
};

TEST_P(ConvertingABook, ToItsOwnArticleAsksWhetherToEditACopyOrOrderOneMore)
{
    KXOrderItem* book = fixture.addProject(1001, QStringLiteral("book"));
    const ConvertCase& c = GetParam();
    // Tells the two steps apart by kind: the conversion dialog is accepted or cancelled, and a
    // message question gets the button of the case.
    KXRequest::setAnswerer([&c](const KXPrompt& prompt) {
        if (prompt.kind == KXPrompt::Dialog)
            return c.dialogAccepted ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
        return KXPromptAnswer::pressed(c.sameArticleAnswer);
    });
    QList<int> copies;
    // The lambda writes to a local list and is connected without a context object, so Qt would not
    // drop the connection when the test ends. The controller outlives the test, hence the explicit
    // disconnect.
    const auto connection = QObject::connect(KXOrderDisplayController::instance(),
                                             &KXOrderDisplayController::pleaseEditCopy,
                                             [&copies](KXModel*, KXArticle target) { copies << target.articleId(); });
    KXOrderDisplayController::instance()->convertProduct();
    QObject::disconnect(connection);
    // The book starts with amount 1. "No" orders one more and gives 2; "Yes" leaves 1 and sends
    // out article 1001 for editing; cancelling changes neither.
    EXPECT_EQ(book->amount(), c.amount);
    EXPECT_EQ(copies, c.copyEdited ? QList<int>{1001} : QList<int>());
    // The conversion dialog, then the question of the same article; what
    // the editor says while it edits the copy is its own affair.
    const QList<KXPrompt> prompts = KXRequest::recordedPrompts();
    const int asked = c.dialogAccepted ? 2 : 1;
    // Stops the test before first() and at(1) could reach past the end of the list.
    ASSERT_GE(prompts.size(), asked);
    if (!c.copyEdited)
        EXPECT_EQ(prompts.size(), asked);
    EXPECT_EQ(prompts.first().kind, KXPrompt::Dialog);
    if (c.dialogAccepted)
        EXPECT_EQ(prompts.at(1).objectName, QStringLiteral("DlgChangeExistingBook"));
}

INSTANTIATE_TEST_SUITE_P(
    CartAddOns, ConvertingABook,
    ::testing::Values(ConvertCase{"Cancelled", false, QMessageBox::No, 1, false},
                      ConvertCase{"SameArticleNo", true, QMessageBox::No, 2, false},
                      ConvertCase{"SameArticleYes", true, QMessageBox::Yes, 1, true}),
    [](const ::testing::TestParamInfo<ConvertCase>& info) { return info.param.name; });

// The parameter is the answer to the question: true presses Yes, false presses No.
class EditingABookWithSlipcase : public CartAddOns, public ::testing::WithParamInterface<bool>
{
};

TEST_P(EditingABookWithSlipcase, AsksFirstAndOnYesTakesBothOutOfTheCart)
{
    KXOrderItem* book = bookWithSlipcase();
    ASSERT_TRUE(book && slipcase);
    const bool yes = GetParam();
    KXRequest::setAnswerer([yes](const KXPrompt& prompt) {
        // Any dialog is cancelled; just the message questions get the answer under test.
        if (prompt.kind == KXPrompt::Dialog)
            return KXPromptAnswer::cancelled();
        return KXPromptAnswer::pressed(yes ? QMessageBox::Yes : QMessageBox::No);
    });
    QUrl link;
    // The cart addresses a position's action by the link's fragment, here "edit-" followed by the
    // position's id.
    link.setFragment(QStringLiteral("edit-%1").arg(book->ID()));
    KXOrderDisplayController::instance()->followLink(link);
    ASSERT_FALSE(promptTexts().isEmpty());
    EXPECT_TRUE(promptTexts().first().contains(QStringLiteral("Sie haben bereits einen personalisierten Schuber")));
    // Two positions were added. Yes removes the slipcase along with the book and leaves 0, while
    // No keeps both.
    EXPECT_EQ(KXOrderGroup::instance()->allActiveOrderItems().size(), GetParam() ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(CartAddOns, EditingABookWithSlipcase, ::testing::Bool());

} // namespace
