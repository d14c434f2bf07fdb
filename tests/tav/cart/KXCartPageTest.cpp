/*
 * Tests the cart page from its links down to rows, prices, buttons and log lines. A test fills the
 * cart through KXCartFixture, drives the display controller, the renderer or a single row widget,
 * and reads the result back from the widgets, the cart, the log or the cart file. The order group,
 * the display controller, the logger and the settings are shared by the whole process, so the cart
 * fixtures clear the cart folders before they add positions, and tear-downs put back the handlers
 * and settings that were changed. Prompts are answered through KXRequest, by a queued answer or by
 * a callback that can look around while a dialog is up.
 */
#include "KXAPMBill.h"
#include "KXAppearanceConfig.h"
#include "KXApplicationController.h"
#include "KXArticleCatalogue.h"
#include "KXCartFixture.h"
#include "KXController.h"
#include "KXFotoModeController.h"
#include "KXItemPrintFun.h"
#include "KXKeyAccount.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXOrderDisplayController.h"
#include "KXOrderDisplayFactory.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderPositionWidgetShopCart.h"
#include "KXOrderRendererShopCart.h"
#include "KXOrderSaver.h"
#include "KXOrderingDetails.h"
#include "KXPlainModeFactory.h"
#include "KXProgramModeID.h"
#include "KXRequest.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <string>
#include <gtest/gtest.h>

namespace {

// A Qt message handler is a plain function and cannot carry a fixture's state, so the lines it
// collects live in this function's static list, which is shared by the tests and has to be cleared
// before each one.
QStringList& warnings()
{
    static QStringList lines;
    return lines;
}

// Nothing is passed on to the previous handler, so messages of the other types are dropped while
// this one is installed.
void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings() << message;
}

// A cart of a photo book with its slipcase (group 1) and two prints (group 2).
class CartPage : public ::testing::Test
{
protected:
    // The folders are cleared before the first position is added. The recorded prompts and the
    // warnings are cleared after the last one, so a test sees just what its own actions cause.
    void SetUp() override
    {
        KXCartFixture::clearCartFolders();
        // The second argument is the project's own id and the third the id of the project it is
        // bundled with, so the book and its slipcase name each other.
        book = fixture.addProject(1001, QStringLiteral("book"), QStringLiteral("case"));
        slipcase = fixture.addProject(4001, QStringLiteral("case"), QStringLiteral("book"));
        print = fixture.addPrint(KXCartFixture::writePhoto(QDir::temp().filePath(QStringLiteral("kxcart-a.png")), Qt::red));
        KXRequest::clearRecording();
        warnings().clear();
        previousHandler = qInstallMessageHandler(&collectWarning);
    }

    // The message handler and the answerer belong to the process, not to the test. Some answerers
    // capture local variables of their test by reference and must not be called once it has
    // returned.
    void TearDown() override
    {
        qInstallMessageHandler(previousHandler);
        KXRequest::setAnswerer(nullptr);
    }

    static bool cartFileExists() { return QFile::exists(KXOrderSaver::cartFile()); }
    static void removeCartFile() { QFile::remove(KXOrderSaver::cartFile()); }

    // Title and text are joined by a bar, so one contains() finds a phrase in either of them.
    static QStringList promptTexts()
    {
        QStringList texts;
        for (const KXPrompt& prompt : KXRequest::recordedPrompts())
            texts << prompt.title + QLatin1Char('|') + prompt.text;
        return texts;
    }

    // %B is the book's id, %U an id no position of the cart has.
    QString expand(QString link) const
    {
        // One more than the highest id in the cart: with ids 4, 5 and 9 the result is 10. Starting
        // from 1 keeps it positive for an empty cart too.
        int unused = 1;
        for (const KXOrderItem* item : KXOrderGroup::instance()->allActiveOrderItems())
            unused = std::max(unused, item->ID() + 1);
        return link.replace(QStringLiteral("%B"), QString::number(book->ID()))
            .replace(QStringLiteral("%U"), QString::number(unused));
    }

    // Puts the link into the fragment of an otherwise empty URL, the form "#save-5". The links are
    // read from the part behind the "#".
    static void follow(const QString& link)
    {
        QUrl url;
        url.setFragment(link);
        KXOrderDisplayController::instance()->followLink(url);
    }

    KXCartFixture fixture;
    // Nothing here deletes these positions. A test that lets the cart drop one must not read its
    // pointer afterwards.
    KXOrderItem* book = nullptr;
    KXOrderItem* slipcase = nullptr;
    KXOrderItem* print = nullptr;
    QtMessageHandler previousHandler = nullptr;
};

// The lookup goes one way: the book finds its slipcase, while the slipcase itself finds none.
// Later tests on shared amounts, on deleting the book and on its row build on this pair.
TEST_F(CartPage, TheFixtureBindsTheSlipcaseToTheBook)
{
    ASSERT_TRUE(book && slipcase && print);
    EXPECT_EQ(KXOrderDisplayController::instance()->findSlipcaseItem(book), slipcase);
    EXPECT_EQ(KXOrderDisplayController::instance()->findSlipcaseItem(slipcase), nullptr);
}

// None does not mean that no prompt comes: it queues a cancel. The save link uses it to cancel its
// file dialog, and for the other links an unexpected prompt would be cancelled and then found in
// the recording.
enum class Answer { None, Yes, No };

struct LinkCase
{
    const char* link;
    Answer answer;
    // Whether the cart file exists after the link. It is removed just before, so its presence
    // means the link wrote it.
    bool cartSaved;
    // Compared only while all three positions are left; for the other rows of the table the value
    // has no effect.
    unsigned bookAmount;
    int positionsLeft;
    const char* warning; // with %1 for the link
    const char* prompt;  // a part of the prompt's title or text
};

class FollowLink : public CartPage, public ::testing::WithParamInterface<LinkCase>
{
};

TEST_P(FollowLink, ParsesChecksAsksActsAndSaves)
{
    const LinkCase& c = GetParam();
    ASSERT_TRUE(book && slipcase);
    // The answer has to be queued before the link is followed, because the prompt comes up inside
    // that call.
    if (c.answer != Answer::None)
        KXRequest::queueAnswer(KXPromptAnswer::pressed(c.answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No));
    else
        KXRequest::queueAnswer(KXPromptAnswer::cancelled());
    removeCartFile();
    const QString link = expand(QString::fromUtf8(c.link));

    // A full address is passed as it stands, to show that scheme, host and path in front of the
    // "#" do not matter. The bare links go through follow().
    if (link.startsWith(QLatin1String("https:")))
        KXOrderDisplayController::instance()->followLink(QUrl(link));
    else
        follow(link);

    EXPECT_EQ(cartFileExists(), c.cartSaved);
    EXPECT_EQ(KXOrderGroup::instance()->allActiveOrderItems().size(), c.positionsLeft);
    // After a deletion the book or the slipcase may be gone, so their amounts are read only when
    // no position is missing. The slipcase has to carry the same amount as the book.
    if (c.positionsLeft == 3) {
        EXPECT_EQ(book->amount(), c.bookAmount);
        EXPECT_EQ(slipcase->amount(), c.bookAmount);
    }
    // The link is quoted with the ids already filled in, hence arg(link) and not the raw text of
    // the table. Comparing whole lists also rules out a second warning.
    if (c.warning)
        EXPECT_EQ(warnings(), QStringList{QString::fromUtf8(c.warning).arg(link)});
    else
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
    const QStringList prompts = promptTexts();
    if (c.prompt) {
        // Exactly one prompt: a link that asked twice would fail here even if the first text fits.
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_TRUE(prompts.first().contains(QString::fromUtf8(c.prompt))) << prompts.first().toStdString();
    } else {
        EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('\n')).toStdString();
    }
}

// For links that do not match a known form. A well-formed link whose id is not in the cart gets a
// warning of its own, as the "delete-%U" case shows.
const char* const UNKNOWN = "unbekannter Link: %1";

// An amount of 0, a missing one and one that is no number all end with amount 1, and the cart is
// still written. A declined deletion writes it as well, while a cancelled save, an unknown id and
// an unknown link do not. "Delete-%B" and "save-%B " show that upper case and a trailing blank
// count. Deleting the book leaves 1 of the 3 positions since its slipcase goes with it; deleting
// group 2 leaves 2. The slipcase link adds nothing here because the book already has one.
INSTANTIATE_TEST_SUITE_P(
    CartPage, FollowLink,
    ::testing::Values(
        LinkCase{"save-%B", Answer::None, false, 1, 3, nullptr, "Projekt speichern"},
        LinkCase{"amount-%B-3", Answer::None, true, 3, 3, nullptr, nullptr},
        LinkCase{"amount-%B-0", Answer::None, true, 1, 3, nullptr, nullptr},
        LinkCase{"amount-%B", Answer::None, true, 1, 3, nullptr, nullptr},
        LinkCase{"amount-%B-x", Answer::None, true, 1, 3, nullptr, nullptr},
        LinkCase{"delete-%U", Answer::None, false, 1, 3, "Link zeigt auf ungueltige ID: %1", nullptr},
        LinkCase{"Delete-%B", Answer::None, false, 1, 3, UNKNOWN, nullptr},
        LinkCase{"save-", Answer::None, false, 1, 3, UNKNOWN, nullptr},
        LinkCase{"save-%B ", Answer::None, false, 1, 3, UNKNOWN, nullptr},
        LinkCase{"deleteall-2", Answer::No, true, 1, 3, nullptr, "Wollen Sie wirklich alle Fotos aus der Bestellung"},
        LinkCase{"deleteall-2", Answer::Yes, true, 1, 2, nullptr, "Wollen Sie wirklich alle Fotos aus der Bestellung"},
        LinkCase{"deletearticles-2-5001", Answer::No, true, 1, 3, nullptr,
                 "Wollen Sie wirklich alle  Fotos Fotoabzug 10x15 Standard aus der Bestellung"},
        LinkCase{"delete-%B", Answer::No, true, 1, 3, nullptr, "Wollen Sie das Produkt wirklich"},
        LinkCase{"delete-%B", Answer::Yes, true, 1, 1, nullptr, "Wollen Sie das Produkt wirklich"},
        LinkCase{"https://example.invalid/cart#amount-%B-2", Answer::None, true, 2, 3, nullptr, nullptr},
        LinkCase{"addslipcase-%B-4001", Answer::None, true, 1, 3, nullptr, nullptr}));

// Saving the book from the cart under a name of its own saves its
// slipcase beside it; the new file gives the book a new id, and the
// slipcase's link follows it (in memory and in the slipcase's file).
TEST_F(CartPage, SavingTheBookUnderAnotherNameSavesTheSlipcaseLinkedToTheBooksNewId)
{
    QTemporaryDir folder;
    const QString bookFile = folder.filePath(QStringLiteral("Urlaub.vbk"));
    // Stands for the user typing a path into the file dialog. The folder is temporary, so both
    // files vanish at the end of the test.
    KXRequest::queueAnswer(KXPromptAnswer::entered(bookFile));
    removeCartFile();
    // Both models are fetched before the link is followed and read after it, so the checks show
    // that the very models in the cart take over the new file and the new ids.
    KXModel* bookModel = qobject_cast<KXItemPrintFun*>(book->orderedItem())->model();
    KXModel* slipcaseModel = qobject_cast<KXItemPrintFun*>(slipcase->orderedItem())->model();

    follow(expand(QStringLiteral("save-%B")));

    EXPECT_EQ(QFileInfo(bookModel->file()).absoluteFilePath(), QFileInfo(bookFile).absoluteFilePath());
    const KXProjectIdentifier newId = bookModel->projectIdentifier();
    // The new id must differ from the "book" given in the set-up; otherwise the comparison with
    // the slipcase's link below would hold without anything having been updated.
    EXPECT_NE(newId.projectID(), QStringLiteral("book"));
    EXPECT_EQ(slipcaseModel->bundledProjectIdentifier().projectID(), newId.projectID());
    // The slipcase's path is derived from the book's new path by the same function the loader
    // offers, not spelled out here.
    const QString slipcaseFile = KXModelLoadController::extendedFilePathForBundledProjects(bookFile, true);
    ASSERT_TRUE(QFile::exists(slipcaseFile));
    // Reads the slipcase back from disc into a model of its own, so the next checks see what was
    // written and not what is in memory. The unique_ptr deletes that model.
    std::unique_ptr<KXModel> saved(KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(slipcaseFile))));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->bundledProjectIdentifier().projectID(), newId.projectID());
    // Only the link to the book moves; the slipcase keeps its own id "case".
    EXPECT_EQ(saved->projectId(), QStringLiteral("case"));
    // The book still finds its slipcase in the cart; the cart file waits.
    EXPECT_EQ(KXOrderDisplayController::instance()->findSlipcaseItem(book), slipcase);
    EXPECT_FALSE(cartFileExists());
}

TEST_F(CartPage, GotoFotoTakesTheNumberAsClassesWhetherOrNotAPositionHasIt)
{
    // 229376 is 0x38000 in decimal, which is 0x20000 + 0x10000 + 0x8000, so three bits of the mask
    // are set at once. The single print in the cart leads to 0x8000 alone when its row is edited.
    follow(QStringLiteral("gotofoto-229376"));
    EXPECT_EQ(KXFotoModeController::instance()->articleClass().mask(), 0x38000);
    EXPECT_TRUE(warnings().isEmpty());
}

TEST_F(CartPage, DeletingTheLastPositionsRemovesTheCartFile)
{
    // Both links below ask before they delete, so a callback answers yes however many prompts
    // come.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::pressed(QMessageBox::Yes); });
    // Writes the file on purpose: without it, the last check could pass because there had never
    // been a file.
    KXOrderSaver::instance()->updateOrder();
    ASSERT_TRUE(cartFileExists());
    // With the print gone, book and slipcase are still there and the file stays. The next link
    // takes both of them, which empties the cart, and only then does the file go.
    follow(QStringLiteral("deletearticles-2-5001"));
    EXPECT_TRUE(cartFileExists());
    follow(expand(QStringLiteral("delete-%B")));
    EXPECT_TRUE(KXOrderGroup::instance()->isEmpty());
    EXPECT_FALSE(cartFileExists());
}


// Lines of the cart log, in order.
class CartLog
{
public:
    // Collects from its construction on, so a test creates it after filling the cart and just
    // before the action whose lines it wants. Lines without the "CART " prefix are ignored.
    CartLog()
    {
        myConnection = QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, [this](const QString& line) {
            if (line.startsWith(QLatin1String("CART ")))
                lines << line;
        });
    }
    // The connection has no receiver object that would end it, and its lambda captures this.
    // Without the disconnect the logger would go on calling into a destroyed CartLog.
    ~CartLog() { QObject::disconnect(myConnection); }
    QStringList lines;

private:
    QMetaObject::Connection myConnection;
};

class CartRenderer : public CartPage
{
protected:
    // The renderer is a temporary and gone when this returns, while the frame is read afterwards.
    // The frame hangs below the parent of the fixture.
    QFrame* render()
    {
        return KXOrderRendererShopCart().render(&parent, KXOrderDisplayController::globalAPMStatus());
    }
    // Looks at direct children only, so a frame of that name further down is not taken for a
    // block. Tests index the result and rely on the order of the children being that of the
    // groups.
    QList<QFrame*> blocks(QWidget* list) const
    {
        return list->findChildren<QFrame*>(QStringLiteral("ShoppingCartShippingGroupWidget"), Qt::FindDirectChildrenOnly);
    }
    QWidget parent;
};

TEST_F(CartRenderer, BlocksAlternateAndEachGroupLogsItsOwnBracketWithoutTheSlipcase)
{
    // Adds a third shipping group to the two of the set-up, so that the "odd" flag can be seen to
    // change back: false, true, false.
    fixture.add(6001);
    CartLog log;
    QFrame* list = render();
    const QList<QFrame*> groups = blocks(list);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(list->property("cssstyle").toString(), QStringLiteral("frameBackgroundShoppingCartScrollArea"));
    EXPECT_FALSE(groups.at(0)->property("odd").toBool());
    EXPECT_TRUE(groups.at(1)->property("odd").toBool());
    EXPECT_FALSE(groups.at(2)->property("odd").toBool());
    // Three groups of three lines each. The group with index 1, for example, has BEGIN at 3, its
    // position at 4 and END at 5. A line for the slipcase would make it ten and shift those behind
    // it.
    ASSERT_EQ(log.lines.size(), 9) << log.lines.join(QLatin1Char('\n')).toStdString();
    for (int bracket = 0; bracket < 3; ++bracket) {
        EXPECT_EQ(log.lines.at(3 * bracket), QStringLiteral("CART BEGIN"));
        EXPECT_TRUE(log.lines.at(3 * bracket + 1).startsWith(QLatin1String("CART POSITION:")));
        EXPECT_EQ(log.lines.at(3 * bracket + 2), QStringLiteral("CART END"));
    }
    EXPECT_FALSE(log.lines.join(QLatin1Char(' ')).contains(QLatin1String("Schuber")));
    // The book's block: one row for the book, none for its slipcase.
    EXPECT_EQ(groups.at(0)->findChildren<KXOrderPositionWidgetShopCart*>().size(), 1);
}

TEST_F(CartRenderer, TwoProductsOfOneArticleShareOneFrameNewestFirst)
{
    KXOrderItem* newer = fixture.add(1001);
    // The times are set by hand and lie a minute apart, because positions added right after one
    // another could hardly be told apart by their time.
    newer->setAddedToShopCartDateTime(QDateTime::currentDateTime().addSecs(60));
    book->setAddedToShopCartDateTime(QDateTime::currentDateTime());
    QFrame* list = render();
    const QList<QFrame*> frames = blocks(list).first()->findChildren<QFrame*>(QStringLiteral("ShoppingCartSameProductWidget"));
    // One frame for the article, with a row for each of the two products inside it.
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.first()->findChildren<KXOrderPositionWidgetShopCart*>().size(), 2);
}

// The bill of the group names the position it cannot deliver; its row
// says so instead of a price.
TEST_F(CartRenderer, AProductTheWayCannotDeliverGetsTheHintAndNoPrice)
{
    fixture.add(1009);
    // The bill is checked before the page: article 1009 is listed among the invalid positions and
    // has no regular bill position. If the row were wrong later, the fault would thus lie in the
    // drawing.
    const KXAPMBill bill = KXOrderGroup::instance()->billForShippingGroupId(
        KXShippingGroupId(1), KXOrderDisplayController::globalAPMStatus());
    QList<int> undeliverable;
    for (const KXAPMBillPositionInvalid& position : bill.invalidBillPositions())
        undeliverable << position.product().articleId();
    EXPECT_EQ(undeliverable, QList<int>{1009});
    EXPECT_EQ(bill.findBillPosition(KXArticle::createFromArticleId(1009)), nullptr);
    QFrame* list = render();
    // Undeliverable rows bear an object name of their own, which tells them apart from the frames
    // of deliverable products.
    QWidget* invalid = list->findChild<QWidget*>(QStringLiteral("OrderPositionWidget"));
    ASSERT_TRUE(invalid);
    QStringList texts;
    // The labels are matched by their text wherever they stand in the row, so its layout can
    // change without breaking the test.
    for (QLabel* label : invalid->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Bitte wählen Sie einen anderen Lieferweg")));
    EXPECT_TRUE(texts.contains(QStringLiteral("-,--")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Fotobuch alt")));
}

// A position the way cannot deliver has no cart positions of its own in the
// order of rows: it comes after the deliverable ones, even when its product
// was added last.
TEST_F(CartRenderer, AnUndeliverablePositionComesAfterTheDeliverableOnes)
{
    book->setAddedToShopCartDateTime(QDateTime::currentDateTime());
    fixture.add(1009)->setAddedToShopCartDateTime(QDateTime::currentDateTime().addSecs(60));
    QFrame* block = blocks(render()).first();
    // -1 means not found. The two checks after the loop keep a missing row from passing as a wrong
    // or right order.
    int undeliverable = -1;
    int deliverable = -1;
    // The layout index is the row's place from top to bottom. Entries that hold no widget, such as
    // spacers, give null and are skipped.
    for (int index = 0; index < block->layout()->count(); ++index) {
        const QWidget* row = block->layout()->itemAt(index)->widget();
        if (!row)
            continue;
        if (row->objectName() == QLatin1String("OrderPositionWidget"))
            undeliverable = index;
        else if (row->objectName() == QLatin1String("ShoppingCartSameProductWidget"))
            deliverable = index;
    }
    ASSERT_GE(undeliverable, 0);
    ASSERT_GE(deliverable, 0);
    EXPECT_GT(undeliverable, deliverable);
}

// The cart page is current; the start page is a plain mode.
class EmptyCart : public ::testing::Test
{
protected:
    // The stack and both modes are handed over before the change to the cart mode. The ASSERT
    // matters: the tests below expect to end on the start page and would say little if the cart
    // had not been current.
    void SetUp() override
    {
        KXCartFixture::clearCartFolders();
        application->setMainWidgets(nullptr, &stack);
        KXPlainModeFactory(&start, KXProgramModeStartPage).createMode();
        KXPlainModeFactory(&cartMode, KXProgramModeCart).createMode();
        ASSERT_TRUE(application->changeTo(KXProgramModeCart));
    }
    // The application controller was given the stack and the two modes of this fixture. It is
    // deleted here, before those members are destroyed.
    void TearDown() override { KXApplicationController::deleteInstance(); }
    QFrame* render() { return KXOrderRendererShopCart().render(&parent, KXOrderDisplayController::globalAPMStatus()); }

    KXCartFixture fixture;
    QStackedWidget stack;
    KXController start{nullptr, "start"};
    KXController cartMode{nullptr, "cartMode"};
    // Fetched anew for each test, since the tear-down deletes the instance. A pointer kept from an
    // earlier test would dangle.
    KXApplicationController* application = KXApplicationController::instance();
    QWidget parent;
};

TEST_F(EmptyCart, SaysSoInGermanAndItsButtonLeadsToTheStartPage)
{
    QFrame* list = render();
    auto* text = list->findChild<QLabel*>(QStringLiteral("EmptyCartText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), QStringLiteral("Ihr Warenkorb ist leer."));
    auto* button = list->findChild<QPushButton*>(QStringLiteral("EmptyCartStartPageButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), QStringLiteral("Zur Startseite"));
    // The mode is expected to have changed by the time click() returns; no events are processed in
    // between.
    button->click();
    EXPECT_EQ(application->currentModeID(), KXProgramModeStartPage);
}

TEST_F(EmptyCart, AddProductOnTheCartPageLeadsToTheStartPage)
{
    fixture.add(1001);
    // The button is looked for on the whole page that the factory builds, not in the list that
    // render() returns.
    KXOrderDisplayFactory factory(nullptr);
    const std::unique_ptr<QWidget> page(factory.createWidget());
    auto* button = page->findChild<QPushButton*>(QStringLiteral("AddProductButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), QString::fromUtf8("Produkt hinzufügen"));
    button->click();
    EXPECT_EQ(application->currentModeID(), KXProgramModeStartPage);
}

// The counterpart of the empty cart: a single position is enough to make the note disappear.
TEST_F(EmptyCart, ACartWithAPositionShowsNoNote)
{
    fixture.add(1001);
    EXPECT_FALSE(render()->findChild<QLabel*>(QStringLiteral("EmptyCartText")));
}

class CartRow : public CartPage
{
protected:
    // Builds one row with the bill of the item's shipping group. The widget gets raw pointers to
    // the bill and to a position in it, which is why the bill is kept in a member. A second call
    // replaces that bill, so a test has to finish with one row before it asks for the next.
    KXOrderPositionWidgetShopCart* row(KXOrderItem* item)
    {
        bill.reset(new KXAPMBill(KXOrderGroup::instance()->billForShippingGroupId(
            item->shippingGroupId(), KXOrderDisplayController::globalAPMStatus())));
        return new KXOrderPositionWidgetShopCart(&parent, item, bill.get(), bill->findBillPosition(item->article()));
    }
    template <typename T>
    static T* child(QWidget* row, const char* name)
    {
        return row->findChild<T*>(QString::fromLatin1(name));
    }
    QWidget parent;
    std::unique_ptr<KXAPMBill> bill;
};

TEST_F(CartRow, APrintRowCannotChangeItsAmountAndSendsItsArticleAway)
{
    KXOrderPositionWidgetShopCart* printRow = row(print);
    ASSERT_TRUE(child<QSpinBox>(printRow, "AmountSpinBox"));
    // The spin box is there, but disabled: it shows the number of prints without letting it be
    // changed in the row.
    EXPECT_FALSE(child<QSpinBox>(printRow, "AmountSpinBox")->isEnabled());
    EXPECT_FALSE(child<QAbstractButton>(printRow, "SaveButton"));
    EXPECT_FALSE(child<QAbstractButton>(printRow, "EditCopyButton"));
    EXPECT_TRUE(printRow->findChildren<QLabel*>(QStringLiteral("AddOnDescription")).isEmpty());

    // The answer is no, so the print stays in the cart and the edit button of the same row can be
    // tried next.
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::No));
    child<QAbstractButton>(printRow, "DeleteButton")->click();
    ASSERT_EQ(promptTexts().size(), 1);
    EXPECT_TRUE(promptTexts().first().contains(QStringLiteral("Fotoabzug 10x15 Standard")));

    child<QAbstractButton>(printRow, "EditButton")->click();
    EXPECT_EQ(KXFotoModeController::instance()->articleClass().mask(), 0x8000);
}

TEST_F(CartRow, TheAmountGoesToTheCartOnceEditingEnds)
{
    KXOrderPositionWidgetShopCart* bookRow = row(book);
    auto* spinBox = child<QSpinBox>(bookRow, "AmountSpinBox");
    ASSERT_TRUE(spinBox);
    EXPECT_TRUE(spinBox->isEnabled());
    // The new value does not reach the cart inside setValue(). The book still has 1 right after
    // the call, and 4 once the pending events have run, and the slipcase follows in the same step.
    spinBox->setValue(4);
    EXPECT_EQ(book->amount(), 1u);
    QCoreApplication::processEvents();
    EXPECT_EQ(book->amount(), 4u);
    EXPECT_EQ(slipcase->amount(), 4u);
}

TEST_F(CartRow, AnAttachedSlipcaseIsEditedThroughItsAddOnRow)
{
    KXOrderPositionWidgetShopCart* bookRow = row(book);
    QLabel* description = nullptr;
    // Several labels may share this name, and the slipcase's text is the one with a link. Picking
    // it by "href" does not depend on the order of the labels.
    for (QLabel* label : bookRow->findChildren<QLabel*>(QStringLiteral("AddOnDescription"))) {
        if (label->text().contains(QLatin1String("href")))
            description = label;
    }
    ASSERT_TRUE(description);
    // The link carries the id of the slipcase, not of the book whose row it stands in. The two
    // arg() calls fill %1 and then %2, so id and colour have to stay in this order.
    EXPECT_EQ(description->text(),
              QStringLiteral("<html>Das besondere Extra für Ihr BRIX FOTOBUCH: Passgenauer Schuber aus hochwertigem "
                             "Karton mit Ihrer Einband- oder Wunschgestaltung.<br><a href=\"edit-%1\" "
                             "style=\"color: %2;\">Bearbeiten</a></html>")
                  .arg(slipcase->ID())
                  .arg(KXAppearanceConfig::instance()->color(1).name()));
    EXPECT_TRUE(child<QAbstractButton>(bookRow, "SaveButton"));
    EXPECT_TRUE(child<QAbstractButton>(bookRow, "EditCopyButton"));
}

TEST_F(CartRow, TheAmountGoesUpToTheShippingGroupsLimit)
{
    // The limit of group 1 is 25 just while the row is built; the spin box keeps the maximum it
    // was given. The default goes back before the first ASSERT, since a failure there returns at
    // once and would leave 25 for the following tests.
    KXArticleCatalogue::instance()->setMaxOrderItems(1, 25);
    KXOrderPositionWidgetShopCart* bookRow = row(book);
    KXArticleCatalogue::instance()->setMaxOrderItems(1, KXArticleCatalogue::DEFAULT_MAX_ORDER_ITEMS);
    ASSERT_TRUE(child<QSpinBox>(bookRow, "AmountSpinBox"));
    EXPECT_EQ(child<QSpinBox>(bookRow, "AmountSpinBox")->maximum(), 25);
    EXPECT_EQ(child<QSpinBox>(row(print), "AmountSpinBox")->maximum(), KXArticleCatalogue::DEFAULT_MAX_ORDER_ITEMS);
}

struct FotoPackCase
{
    // Becomes the last part of the test's name, so googletest wants letters and digits without
    // blanks, and each name once in the table.
    const char* name;
    QList<int> discountModels;
    bool canModifyAccountData;
    bool offered;
};

class CartRowFotoPacks : public CartRow, public ::testing::WithParamInterface<FotoPackCase>
{
protected:
    // Puts back settings that outlive the test. This override replaces the one of the base class,
    // so the base has to be called by hand; without it the warning handler and the answerer would
    // stay in place.
    void TearDown() override
    {
        KXOrderingDetails::instance()->setSupportedDicountModels({});
        KXOrderingDetails::instance()->setCanModifyAccountData(true);
        CartRow::TearDown();
    }
};

// "Meine Fotopacks" stands on photo prints of a shop that sells photo
// packs and lets the account be changed; it opens "Mein Konto" for the
// packs alone (the login first).
TEST_P(CartRowFotoPacks, StandsOnPrintsOfAShopWithPhotoPacks)
{
    KXOrderingDetails::instance()->setSupportedDicountModels(GetParam().discountModels);
    KXOrderingDetails::instance()->setCanModifyAccountData(GetParam().canModifyAccountData);
    // The book's row is checked in each of the three cases, so it lacks the button even where the
    // prints have it.
    EXPECT_FALSE(child<QAbstractButton>(row(book), "FotoPackButton"));
    auto* button = child<QAbstractButton>(row(print), "FotoPackButton");
    ASSERT_EQ(button != nullptr, GetParam().offered);
    if (!button)
        return;
    EXPECT_EQ(button->text(), QStringLiteral("Meine Fotopacks"));
    QStringList dialogs;
    // Cancels each dialog and notes its title. More than one may come up, so the check below asks
    // whether the title is among them and not whether it is the first.
    KXRequest::setAnswerer([&dialogs](const KXPrompt& prompt) {
        dialogs << prompt.title;
        return KXPromptAnswer::cancelled();
    });
    button->click();
    EXPECT_TRUE(dialogs.contains(QStringLiteral("Mein Konto"))) << dialogs.join('|').toStdString();
}

// The button needs both conditions. The first case meets them; each of the other two breaks just
// one: a different discount model, or an account that cannot be changed.
INSTANTIATE_TEST_SUITE_P(Shops, CartRowFotoPacks,
                         ::testing::Values(FotoPackCase{"PhotoPacks", {512}, true, true},
                                           FotoPackCase{"NoPhotoPacks", {1}, true, false},
                                           FotoPackCase{"AccountFixed", {512}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RowCase
{
    const char* name;
    int articleId;   // 0: the book of the fixture (with its slipcase)
    unsigned amount; // prints of one photo
    int shownAmount;
    // Looked for as a part of the label, so a currency sign or markup around the number does no
    // harm.
    const char* unitPrice;
    const char* totalPrice;
};

class CartRowAmount : public CartRow, public ::testing::WithParamInterface<RowCase>
{
};

// A print position is one order of all prints of its format: the row
// still counts the prints and prices all of them.
TEST_P(CartRowAmount, ShowsThePiecesAndPricesThemAll)
{
    const RowCase& c = GetParam();
    // The photo is a second file, apart from the red one of the set-up, and the articles of the
    // table differ from that print's format too. The new position is therefore not mixed up with
    // the print already in the cart.
    KXOrderItem* item = c.articleId
        ? fixture.addPrint(KXCartFixture::writePhoto(QDir::temp().filePath(QStringLiteral("kxcart-b.png")), Qt::blue),
                           c.articleId, c.amount)
        : book;
    ASSERT_TRUE(item);
    KXOrderPositionWidgetShopCart* shown = row(item);
    ASSERT_TRUE(child<QSpinBox>(shown, "AmountSpinBox"));
    EXPECT_EQ(child<QSpinBox>(shown, "AmountSpinBox")->value(), c.shownAmount);
    // text() includes the suffix, value() does not: five prints read "5 Stk." and give 5.
    EXPECT_EQ(child<QSpinBox>(shown, "AmountSpinBox")->text(), QStringLiteral("%1 Stk.").arg(c.shownAmount));
    ASSERT_TRUE(child<QLabel>(shown, "UnitPrice") && child<QLabel>(shown, "TotalPrice"));
    EXPECT_TRUE(child<QLabel>(shown, "UnitPrice")->text().contains(QString::fromUtf8(c.unitPrice)))
        << child<QLabel>(shown, "UnitPrice")->text().toStdString();
    EXPECT_TRUE(child<QLabel>(shown, "TotalPrice")->text().contains(QString::fromUtf8(c.totalPrice)))
        << child<QLabel>(shown, "TotalPrice")->text().toStdString();
}

// Five prints at 0,19 make 0,95, while the unit price stays 0,19. The book's row gives 39,90 with
// its slipcase in the cart; the cart total of a book without one contains 34,95, which is 4,95
// less.
INSTANTIATE_TEST_SUITE_P(CartRow, CartRowAmount,
                         ::testing::Values(RowCase{"OnePrint", 5002, 1, 1, "0,19", "0,19"},
                                           RowCase{"FivePrints", 5002, 5, 5, "0,19", "0,95"},
                                           RowCase{"ABookWithItsSlipcase", 0, 1, 1, "39,90", "39,90"}),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

class CartController : public ::testing::Test
{
protected:
    // Lends the display controller two widgets of this fixture to write to; no page is built for
    // these tests.
    void SetUp() override
    {
        KXCartFixture::clearCartFolders();
        KXOrderDisplayController::instance()->setWizardButton(&button);
        KXOrderDisplayController::instance()->setTotalPriceLabel(&total);
    }
    // The controller outlives the fixture, so the pointers to its button and label are taken back
    // before those are destroyed.
    void TearDown() override
    {
        KXOrderDisplayController::instance()->setWizardButton(nullptr);
        KXOrderDisplayController::instance()->setTotalPriceLabel(nullptr);
        KXRequest::setAnswerer(nullptr);
    }
    KXCartFixture fixture;
    QPushButton button;
    QLabel total;
};

struct ButtonCase
{
    int articleId; // 0: an empty cart
    bool enabled;
    const char* toolTip;
};

class OrderButton : public CartController, public ::testing::WithParamInterface<ButtonCase>
{
};

TEST_P(OrderButton, FollowsWhetherTheCartCanBeOrdered)
{
    if (GetParam().articleId)
        fixture.add(GetParam().articleId);
    // Brings button and total in line with the cart. The tests call it themselves after adding a
    // position.
    KXOrderDisplayController::instance()->updateContent();
    EXPECT_EQ(button.isEnabled(), GetParam().enabled);
    EXPECT_EQ(button.toolTip(), QString::fromUtf8(GetParam().toolTip));
}

// An empty cart disables the button but leaves its usual tip. The cart with article 1009 disables
// it too and replaces the tip by the reason.
INSTANTIATE_TEST_SUITE_P(
    CartController, OrderButton,
    ::testing::Values(ButtonCase{0, false, "Startet den Bestellvorgang"},
                      ButtonCase{1001, true, "Startet den Bestellvorgang"},
                      ButtonCase{1009, false, "Bitte wählen Sie eine andere Bezahlweise, um die Bestellung starten "
                                              "zu können."}));

TEST_F(CartController, TheTotalIsBoldInsideOneUnbrokenLine)
{
    fixture.add(1001);
    KXOrderDisplayController::instance()->updateContent();
    // The markup is checked at both ends and the amount by itself, so what else stands between
    // them is left open.
    EXPECT_TRUE(total.text().startsWith(QLatin1String("<qt><nobr><b>"))) << total.text().toStdString();
    EXPECT_TRUE(total.text().endsWith(QLatin1String("</b></nobr></qt>")));
    EXPECT_TRUE(total.text().contains(QLatin1String("34,95")));
}

TEST_F(CartController, TheWizardStartIsLoggedWithoutAPageAndACancelKeepsTheCart)
{
    fixture.add(1001);
    QStringList usage;
    // The lambda writes to a local list, so the connection is ended before the checks, any of
    // which could otherwise be left with the logger still holding it.
    const auto connection = QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine,
                                             [&usage](const QString& line) { usage << line; });
    // Cancels whatever the wizard puts up, so that the start call below returns.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    KXOrderDisplayController::instance()->startWizardAndRaiseHomePageIfSuccess();
    QObject::disconnect(connection);
    // The value is built from the same order status the controller works with, so the test does
    // not depend on how the source is spelled in the log.
    const QString expected = QStringLiteral("CART ACTION:startWizard VALUE:%1")
                                 .arg(KXOrderDisplayController::globalAPMStatus().orderSource().toLogString());
    EXPECT_TRUE(usage.contains(expected)) << usage.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(KXOrderGroup::instance()->isEmpty());
    EXPECT_TRUE(button.isEnabled());
}

// The cart's designed products are drawn as they print while the wizard
// runs, and for editing again once it has ended.
TEST_F(CartController, TheProductsAreReadyForPrintingWhileTheWizardRuns)
{
    KXModel* model = qobject_cast<KXItemPrintFun*>(fixture.addProject(1001, QStringLiteral("book"))->orderedItem())->model();
    ASSERT_TRUE(model);
    QList<bool> duringTheWizard;
    // The answerer is called while the dialog is up, which lets the test look at the model in the
    // middle of the wizard's run. Prompts of other kinds are not sampled.
    KXRequest::setAnswerer([&duringTheWizard, model](const KXPrompt& prompt) {
        if (prompt.kind == KXPrompt::Dialog)
            duringTheWizard << model->isPreparedForPdfRendering();
        return KXPromptAnswer::cancelled();
    });
    KXOrderDisplayController::instance()->startWizardAndRaiseHomePageIfSuccess();
    // A single true means that one dialog came up and that the model was prepared at that moment.
    EXPECT_EQ(duringTheWizard, QList<bool>{true});
    EXPECT_FALSE(model->isPreparedForPdfRendering());
}

TEST_F(CartController, ASecondClickWhileTheWizardRunsStartsNoOtherWizard)
{
    fixture.add(1001);
    int starts = 0;
    const auto connection = QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, [&starts](const QString& line) {
        if (line.startsWith(QLatin1String("CART ACTION:startWizard")))
            ++starts;
    });
    int wizards = 0;
    // Plays the second click by starting the wizard again from inside the first one's dialog. If
    // that start were let through, its dialog would start the next one, and so on without end.
    KXRequest::setAnswerer([&wizards](const KXPrompt& prompt) {
        if (prompt.kind == KXPrompt::Dialog) {
            ++wizards;
            KXOrderDisplayController::instance()->startWizardAndRaiseHomePageIfSuccess();
        }
        return KXPromptAnswer::cancelled();
    });
    KXOrderDisplayController::instance()->startWizardAndRaiseHomePageIfSuccess();
    QObject::disconnect(connection);
    // Dialogs and log lines are counted apart: the refused start must neither open a dialog nor be
    // logged as a start.
    EXPECT_EQ(wizards, 1);
    EXPECT_EQ(starts, 1);
}

} // namespace

namespace {
struct CartScreenCase
{
    const char* name;
    // The room the main window leaves its page below menu and tool bar.
    QSize page;
};

// googletest finds this function through the type of its argument, so it has to stand in the same
// namespace as the type. Without it a failing case would be shown as raw bytes.
void PrintTo(const CartScreenCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class CartPageOnScreen : public CartPage, public ::testing::WithParamInterface<CartScreenCase>
{
};
} // namespace

// The cart page of a book with its slipcase and prints of two sizes in a
// main window filling the screen: nothing is cut sideways and "Weiter zur
// Kasse" is whole.
TEST_P(CartPageOnScreen, FitsWithTheOrderButtonWholeAndNothingCutSideways)
{
    fixture.addPrint(KXCartFixture::writePhoto(QDir::temp().filePath(QStringLiteral("kxcart-b.png")), Qt::blue), 5002,
                     5);
    KXOrderDisplayFactory factory(nullptr);
    std::unique_ptr<QWidget> page(factory.createWidget());
    page->resize(GetParam().page);
    // The layouts settle once the page is shown and the pending events have run; positions and
    // sizes read before that could be out of date.
    page->show();
    QCoreApplication::processEvents();
    // A layout that needs more room would push the page beyond the size asked for, so the minimum
    // width and the final size are both compared with it.
    EXPECT_LE(page->minimumSizeHint().width(), GetParam().page.width());
    EXPECT_EQ(page->size(), GetParam().page);

    const QList<QPushButton*> buttons = page->findChildren<QPushButton*>();
    const auto order = std::find_if(buttons.begin(), buttons.end(), [](const QPushButton* button) {
        return button->text() == QStringLiteral("Weiter zur Kasse");
    });
    ASSERT_NE(order, buttons.end());
    // A widget's own position is relative to its parent, so the corner is mapped to the page
    // before the two rectangles are compared.
    const QRect inPage((*order)->mapTo(page.get(), QPoint(0, 0)), (*order)->size());
    EXPECT_TRUE(page->rect().contains(inPage));
    // Lying inside the page is not enough: a button squeezed below its preferred width would cut
    // its caption.
    EXPECT_GE((*order)->width(), (*order)->sizeHint().width());

    auto* list = page->findChild<QScrollArea*>(QStringLiteral("OrderScrollArea"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->widget(), nullptr);
    // Only the width counts. The list may be longer than its view and scroll down, but it must not
    // need to scroll sideways.
    EXPECT_LE(list->widget()->minimumSizeHint().width(), list->viewport()->width());
}

// The pages are 60 pixels lower than the screens they are named after: 740 of 800 and 840 of 900.
INSTANTIATE_TEST_SUITE_P(Sizes, CartPageOnScreen,
                         ::testing::Values(CartScreenCase{"At1280x800", QSize(1280, 740)},
                                           CartScreenCase{"At1440x900", QSize(1440, 840)}),
                         [](const ::testing::TestParamInfo<CartScreenCase>& info) {
                             return std::string(info.param.name);
                         });

namespace {
struct PartnerListCase {
    const char* name;
    bool generic;
    bool canPointOfSale;
    bool onlyOnDisc;
    // The expected result; the three fields above it are the settings it depends on.
    bool partnerList;
};

class PartnerList : public ::testing::TestWithParam<PartnerListCase>
{
protected:
    // These settings belong to the process, so they are set back to false for the tests that
    // follow.
    void TearDown() override
    {
        KXKeyAccount::instance()->setGeneric(false, false);
        KXOrderingDetails::instance()->setCanPointOfSale(false);
        KXOrderingDetails::instance()->setOnlyCdPointOfSale(false);
    }
};
} // namespace

// The cart shows the partner list for a store installation that orders on
// disc only, and never while a partner installation does not know its
// partner yet.
TEST_P(PartnerList, ShowsForAStoreOnDiscOnlyAndNeverForAnUnconfiguredPartnerInstallation)
{
    KXKeyAccount::instance()->setGeneric(GetParam().generic, false);
    KXOrderingDetails::instance()->setCanPointOfSale(GetParam().canPointOfSale);
    KXOrderingDetails::instance()->setOnlyCdPointOfSale(GetParam().onlyOnDisc);
    // The single conditions are checked before the result they lead to, so a failure shows which
    // of them is off.
    EXPECT_EQ(KXOrderDisplayController::isGenericKeyaccount(), GetParam().generic);
    EXPECT_EQ(KXOrderDisplayController::isNotUnconfiguredMultiCustomerVersion(), !GetParam().generic);
    EXPECT_EQ(KXOrderDisplayController::canOnlyCdPointOfSale(), GetParam().canPointOfSale && GetParam().onlyOnDisc);
    EXPECT_EQ(KXOrderDisplayController::showPartnerList(), GetParam().partnerList);
}

// The first case alone shows the list. Each of the others changes one setting of it: not on disc
// only, no point of sale, or a partner installation without its partner.
INSTANTIATE_TEST_SUITE_P(Cases, PartnerList,
                         ::testing::Values(PartnerListCase{"StoreOnDisc", false, true, true, true},
                                           PartnerListCase{"StoreOnlineToo", false, true, false, false},
                                           PartnerListCase{"NoStore", false, false, true, false},
                                           PartnerListCase{"UnconfiguredPartnerInstallation", true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cart page's price labels in their order; the hint that prices may
// vary shows and hides on request.
TEST_F(CartPage, PriceWidgetsAreVatTextAndPriceAndTheVaryHintFollowsTheRequest)
{
    KXOrderDisplayController* cart = KXOrderDisplayController::instance();
    QLabel vat, text, price, vary;
    cart->setVatLabel(&vat);
    cart->setTotalTextLabel(&text);
    cart->setTotalPriceLabel(&price);
    cart->setVaryLabel(&vary);
    // The label for varying prices is set but is not part of this list. The extra parentheses keep
    // the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(cart->priceWidgets(), (QList<QLabel*>{&vat, &text, &price}));
    // A widget without a parent starts out hidden. Showing it first makes sure that the next check
    // can only hold because of the call.
    vary.show();
    cart->showPricesMayVaryLabel(false);
    EXPECT_TRUE(vary.isHidden());
    cart->showPricesMayVaryLabel(true);
    EXPECT_FALSE(vary.isHidden());
}
