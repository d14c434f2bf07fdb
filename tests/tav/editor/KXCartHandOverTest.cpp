/*
 * Checks what becomes of a product when the editor puts it into the shopping cart, opens a copy of
 * it as another article, or converts it in place. A typical test builds a product, hands it to the
 * editor with setModel, triggers one action and compares the outcome with the order positions, the
 * files on disk and the recorded prompts. The order group, the project registry and the disk
 * settings are singletons, so their state has to be set before the action under test. Bundles of
 * book and slipcase, and the overlay hint for frames, run as tables of cases.
 */
#include "KXSaveCartFixture.h"

#include "KXDiskAccessSettings.h"
#include "KXArticleCatalogue.h"
#include "KXEditorOverlayHint.h"
#include "KXItemPrintFun.h"
#include "KXUndoController.h"
#include <QSignalSpy>
#include <QUndoCommand>
#include "KXModelLoadController.h"
#include "KXModelSlipcase.h"
#include "KXPlatformIndependent.h"
#include "KXProjectRegistry.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXPhotoFunController.h"
#include "KXTestMainWindow.h"

class CartHandOver : public KXSaveCartTest
{
protected:
    // Gives null both for a null position and for an ordered item of another type, so the result
    // of findOrderItem can be passed in unchecked. Callers have to test the result before they use
    // it.
    static KXModel* cartProduct(const KXOrderItem* position)
    {
        auto* item = position ? qobject_cast<KXItemPrintFun*>(position->orderedItem()) : nullptr;
        return item ? item->model() : nullptr;
    }
};

TEST_F(CartHandOver, EachInsertionWritesAUniqueProjectCopyAndPreview)
{
    KXModel* book = product(1001, 4, QStringLiteral("BOOK"));
    editor->setModel(book);
    ASSERT_TRUE(editor->putCurrentModelIntoCart());
    ASSERT_TRUE(editor->putCurrentModelIntoCart());

    // Names handed out earlier in the run stay taken: only the pattern is known.
    const QStringList copies = cartFiles(QStringLiteral("part*.vbk"));
    // The size has to be asserted, not just expected, because at() below must not be called with
    // an index outside the list.
    ASSERT_EQ(copies.size(), 2);
    EXPECT_NE(copies.at(0), copies.at(1));
    const QStringList previews = cartFiles(QStringLiteral("*.png"));
    ASSERT_EQ(previews.size(), 2);
    // cartFiles gives bare names, hence the join with the cart path. A preview that cannot be read
    // loads as a null image of size 0x0 and fails here as well.
    for (const QString& preview : previews)
        EXPECT_EQ(QImage(QDir(KXDirectoryConfig::shopCartPath()).filePath(preview)).size(), QSize(740, 493));
    const KXOrderItemList positions = KXOrderGroup::instance()->allActiveOrderItems();
    ASSERT_EQ(positions.size(), 2);
    for (const KXOrderItem* position : positions)
        EXPECT_EQ(QFileInfo(position->orderedItem()->saveFile()).absolutePath(),
                  QFileInfo(KXDirectoryConfig::shopCartPath()).absoluteFilePath());
    // The second copy of the same project is told apart by the cart.
    EXPECT_NE(cartProduct(positions.at(0))->projectId(), cartProduct(positions.at(1))->projectId());
}

TEST_F(CartHandOver, TheCartKeepsItsProductWhenTheEditorEmptiesItsOwn)
{
    KXModel* book = product(1001, 4, QStringLiteral("BOOK"));
    editor->setModel(book);
    ASSERT_TRUE(editor->putCurrentModelIntoCart());
    // The first insertion keeps the project's own identifier, so the position can still be found
    // under BOOK.
    KXModel* inCart = cartProduct(KXOrderGroup::instance()->findOrderItem(KXProjectIdentifier(QStringLiteral("BOOK"))));
    ASSERT_NE(inCart, nullptr);
    EXPECT_NE(inCart, book);

    // Emptying the editor's product strips its photo areas. The cart's product still has its four,
    // which proves that the pages were copied and are not shared.
    editor->resetModel();
    EXPECT_TRUE(book->pages().areas(KXAreaTypePhoto).isEmpty());
    EXPECT_EQ(inCart->pages().areas(KXAreaTypePhoto).size(), 4);
    EXPECT_FALSE(inCart->isModified());
    // The editor's next product takes the place of the old one, which it frees.
    editor->setModel(product(1001, 1, QStringLiteral("OTHER")));
    // Objects released with deleteLater go away only when this event is delivered, and no event
    // loop runs here. Without the call the old product could still be alive, and the last check
    // would prove little. From here on book must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(inCart->scenes().size(), 5);
}

TEST_F(CartHandOver, ARefusedItemLeavesNothingInTheCartFolder)
{
    // 5099's shipping group is unknown to the price model: the cart refuses it.
    editor->setModel(product(5099, 1, QStringLiteral("REFUSED")));
    // The refusal has to undo the whole insertion: the user is told, no position stays behind, and
    // the "*" pattern below covers project copy and preview alike.
    EXPECT_FALSE(editor->putCurrentModelIntoCart());
    EXPECT_TRUE(prompted(QStringLiteral("fileCopyFailedNoMedium")));
    EXPECT_TRUE(KXOrderGroup::instance()->allActiveOrderItems().isEmpty());
    EXPECT_EQ(cartFiles(QStringLiteral("*")), QStringList());
}

TEST_F(CartHandOver, AnUnwritableCartFolderReportsTheCopyAndAddsNothing)
{
    editor->setModel(product(1001, 1, QStringLiteral("BOOK")));
    // A file where the cart folder should be: no copy can be written there.
    const QString cart = KXDirectoryConfig::shopCartPath();
    // Opening fails if a folder already exists at this path, so the assertion also confirms that
    // the cart folder has not been created yet.
    QFile blocker(cart);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(editor->putCurrentModelIntoCart());
    // Removed before the remaining checks, so that the path is free again whatever they find. The
    // insertion above is only expected, not asserted, so this line is reached even when it fails.
    QFile::remove(cart);
    EXPECT_TRUE(prompted(QStringLiteral("saveForShopCartFailed")));
    EXPECT_TRUE(KXOrderGroup::instance()->allActiveOrderItems().isEmpty());
}

// One row of the bundle table: the first group of fields sets the scene, the fields from inserted
// onwards hold the expected outcome.
struct BundleCase
{
    const char* name;
    // 1001 edits the book and makes the slipcase 4001 the partner; the other value used, 4001,
    // swaps the roles.
    int editedArticle;
    bool partnerInCart;
    // When false, the registry holds an empty path for the partner, so it cannot be loaded from
    // disk.
    bool partnerFile;
    bool pageCountsFit;
    bool inserted;
    // The articles of the cart's positions afterwards, in order.
    QList<int> cartArticles;
    // Expects the edited product itself to carry a new project identifier afterwards, not just its
    // copy in the cart.
    bool newIdentifiers;
    // Expects the edited product to have lost its link to the partner.
    bool unlinked;
    bool warned;
};

class BundleIntoCart : public CartHandOver, public ::testing::WithParamInterface<BundleCase>
{
};

TEST_P(BundleIntoCart, FindsLoadsAndMatchesThePartner)
{
    const BundleCase& c = GetParam();
    const bool editsBook = c.editedArticle == 1001;
    const QString ownId = editsBook ? QStringLiteral("BOOK") : QStringLiteral("CASE");
    const QString partnerId = editsBook ? QStringLiteral("CASE") : QStringLiteral("BOOK");
    KXModel* edited = product(c.editedArticle, 4, ownId);
    edited->setBundledProjectIdentifier(KXProjectIdentifier(partnerId), nullptr);
    // The test keeps ownership of the partner, while the edited product goes to the editor.
    std::unique_ptr<KXModel> partner(product(editsBook ? 4001 : 1001, 4, partnerId));
    partner->setBundledProjectIdentifier(KXProjectIdentifier(ownId), nullptr);
    auto* slipcase = qobject_cast<KXModelSlipcase*>(editsBook ? partner.get() : edited);
    ASSERT_NE(slipcase, nullptr);
    // Has to happen before the partner is saved below, since the file takes the state the partner
    // has at that moment. With 99 the slipcase asks for a book of a different length.
    slipcase->setPageCountOfBundledBook(c.pageCountsFit ? edited->pageCount() : 99);
    // The registry outlives a single case. Clearing the entry keeps a path left by an earlier row
    // from making a partner findable that should be missing.
    KXProjectRegistry::instance()->setPath(partnerId, QUrl());
    if (c.partnerFile) {
        const QString file = projectFile(QStringLiteral("partner.vbk"));
        ASSERT_TRUE(KXModelLoadController::saveToFile(partner.get(), QFileInfo(file), 0, nullptr));
        KXProjectRegistry::instance()->setPath(partnerId, QUrl::fromLocalFile(file));
    }
    // Puts the partner in as an ordinary position first, so it heads the expected article list.
    if (c.partnerInCart) {
        ASSERT_TRUE(editor->putModelIntoCart(partner.get()));
    }
    editor->setModel(edited);

    EXPECT_EQ(editor->putCurrentModelIntoCart(), c.inserted);
    QList<int> articles;
    for (const KXOrderItem* position : KXOrderGroup::instance()->allActiveOrderItems())
        articles << position->article().articleId();
    // Compares the order too: a book has to stand before the slipcase that is inserted with it.
    EXPECT_EQ(articles, c.cartArticles);
    EXPECT_EQ(edited->projectId() != ownId, c.newIdentifiers);
    EXPECT_EQ(!edited->bundledProjectIdentifier().isValid(), c.unlinked);
    if (c.newIdentifiers) {
        // The new pair is linked to each other.
        const KXOrderItem* own = KXOrderGroup::instance()->findOrderItem(edited->projectIdentifier());
        ASSERT_NE(own, nullptr);
        KXModel* newPartner = cartProduct(KXOrderGroup::instance()->findOrderItem(edited->bundledProjectIdentifier()));
        ASSERT_NE(newPartner, nullptr);
        EXPECT_NE(newPartner->projectId(), partnerId);
        EXPECT_EQ(newPartner->bundledProjectIdentifier(), edited->projectIdentifier());
    }
    EXPECT_EQ(prompted(QStringLiteral("warnBundledProjectNotFound")), c.warned);
    // Every position has its own project copy and preview.
    EXPECT_EQ(cartFiles(QStringLiteral("*.vbk")).size(), c.cartArticles.size());
    EXPECT_EQ(cartFiles(QStringLiteral("*.png")).size(), c.cartArticles.size());
}

// In the first row the cart already holds slipcase 4001; inserting the book adds 1001 and a second
// 4001, giving 4001, 1001, 4001, and the new pair gets fresh identifiers. A slipcase reuses the
// book in the cart or brings it in from its file, and is refused if neither exists. A book goes in
// without its slipcase: with a warning if the partner is missing, without one but unlinked if the
// page counts differ.
INSTANTIATE_TEST_SUITE_P(
    Editor, BundleIntoCart,
    ::testing::Values(
        BundleCase{"BookWhoseSlipcaseIsInTheCart", 1001, true, true, true, true, {4001, 1001, 4001}, true, false, false},
        BundleCase{"SlipcaseWhoseBookIsInTheCart", 4001, true, false, true, true, {1001, 4001}, false, false, false},
        BundleCase{"PageCountsDiffer", 1001, false, true, false, true, {1001}, false, true, false},
        BundleCase{"RequiredPartnerGoesInFirst", 4001, false, true, true, true, {1001, 4001}, false, false, false},
        BundleCase{"RequiredPartnerMissing", 4001, false, false, true, false, {}, false, false, true},
        BundleCase{"OptionalPartnerMissing", 1001, false, false, true, true, {1001}, false, false, true}),
    [](const ::testing::TestParamInfo<BundleCase>& info) { return std::string(info.param.name); });

class EditCopy : public CartHandOver
{
protected:
    EditCopy()
    {
        // editCopy writes into this folder. The write error test points the same entry to a place
        // that cannot be written.
        KXDiskAccessSettings::instance()->setLastDirectory(2, projects.path());
        // The copy opens in the editor through the program's modes.
        KXTestMainWindow::build();
    }
    // The setting is global. Resetting it in the destructor works even when an assertion ends the
    // test early, so later tests do not start with bundle folders.
    ~EditCopy() override { KXPlatformIndependent::instance()->setProjectsAreBundleFolders(false); }
};

TEST_F(EditCopy, AnExistingTargetGetsAUniqueHumanReadableName)
{
    std::unique_ptr<KXModel> source(product(1001, 4, QStringLiteral("SRC")));
    source->setFile(projectFile(QStringLiteral("Quelle.vbk")));
    // An empty file is enough to occupy the name. The copy is called Urlaub and not Quelle, so its
    // name does not come from the source's file, and the clash leads to "Urlaub (2)".
    QFile existing(projectFile(QStringLiteral("Urlaub.vbk")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    editor->editCopy(source.get(), KXArticle::createFromArticleId(1001));
    ASSERT_TRUE(editor->hasProduct());
    EXPECT_EQ(editor->model()->file(), projectFile(QStringLiteral("Urlaub (2).vbk")));
    EXPECT_NE(editor->model()->projectId(), QStringLiteral("SRC"));
    EXPECT_EQ(source->projectId(), QStringLiteral("SRC"));
    EXPECT_EQ(source->file(), projectFile(QStringLiteral("Quelle.vbk")));
    // The registry has to know the copy under its new identifier, otherwise it could not be found
    // by project later.
    EXPECT_EQ(KXProjectRegistry::instance()->path(editor->model()->projectId()),
              QUrl::fromLocalFile(projectFile(QStringLiteral("Urlaub (2).vbk"))));
}

TEST_F(EditCopy, WithBundleFoldersTheCopyIsABundleFolderHoldingItsProject)
{
    KXPlatformIndependent::instance()->setProjectsAreBundleFolders(true);
    std::unique_ptr<KXModel> source(product(1001, 4, QStringLiteral("SRC")));

    editor->editCopy(source.get(), KXArticle::createFromArticleId(1001));
    const QString bundle = projectFile(QStringLiteral("Urlaub.xvbk"));
    EXPECT_TRUE(QFileInfo(bundle).isDir());
    EXPECT_TRUE(QFileInfo(bundle + QStringLiteral("/data.vbk")).isFile());
    // canonicalPath resolves symbolic links, so the announced address is expected in its resolved
    // form. It is empty for a folder that does not exist.
    EXPECT_TRUE(KXPlatformIndependent::instance()->announcedBundleFolders().contains(
        QUrl::fromLocalFile(QDir(bundle).canonicalPath())));
}

TEST_F(EditCopy, AWriteErrorWarnsAndTheEditorKeepsItsProduct)
{
    KXModel* held = product(1001, 1, QStringLiteral("HELD"));
    editor->setModel(held);
    std::unique_ptr<KXModel> source(product(1001, 4, QStringLiteral("SRC")));
    // The warning text names the source by this file's base name, Quelle.
    source->setFile(projectFile(QStringLiteral("Quelle.vbk")));
    // The last folder lies below a file: nothing can be written there.
    QFile blocker(projectFile(QStringLiteral("datei")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    KXDiskAccessSettings::instance()->setLastDirectory(2, projectFile(QStringLiteral("datei/ordner")));

    editor->editCopy(source.get(), KXArticle::createFromArticleId(4001));
    // Compares pointers: the editor must still hold the very same object, not an equal one.
    EXPECT_EQ(editor->model(), held);
    bool warned = false;
    // Title and text have to match within the same prompt; other prompts may be recorded beside
    // it.
    for (const KXPrompt& prompt : KXRequest::recordedPrompts())
        warned |= prompt.title == QStringLiteral("Produkt konnte nicht konvertiert werden")
                  && prompt.text == QStringLiteral("Die Konvertierung von Quelle konnte nicht duchgeführt werden.");
    EXPECT_TRUE(warned);
    EXPECT_EQ(source->projectId(), QStringLiteral("SRC"));
}

struct HintCase
{
    const char* name;
    const char* headline;
    const char* text;
    bool shownBefore;
    bool shownAfter;
};

class ConversionHint : public CartHandOver, public ::testing::WithParamInterface<HintCase>
{
};

TEST_P(ConversionHint, ShowsWithBothTextsAndClosesWithNone)
{
    const HintCase& c = GetParam();
    KXModel* book = product(1001, 1, QStringLiteral("HINT"));
    editor->setModel(book);
    KXEditorOverlayHint* hint = KXEditorOverlayHint::uncompatibleFrameNotification();
    // Set after setModel, so the starting state is certain whatever loading the product did to the
    // hint.
    hint->setVisible(c.shownBefore);
    // Emitted by hand in place of a real conversion, to test only how the editor reacts to the
    // texts.
    emit book->convertionCompatibilityNotified(QString::fromUtf8(c.headline), QString::fromUtf8(c.text));
    EXPECT_EQ(hint->isVisible(), c.shownAfter);
    hint->close();
}

// The two half-filled rows start from opposite states: a headline alone must not close a visible
// hint, and a text alone must not open a hidden one.
INSTANTIATE_TEST_SUITE_P(Editor, ConversionHint,
                         ::testing::Values(HintCase{"BothTexts", "Rahmen", "Der Rahmen passt nicht.", false, true},
                                           HintCase{"NoText", "", "", true, false},
                                           HintCase{"OnlyAHeadlineLeavesItShown", "Rahmen", "", true, true},
                                           HintCase{"OnlyATextLeavesItHidden", "", "Text", false, false}),
                         [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

struct FrameCase {
    const char* name;
    bool framed;
    int targetArticleId;
    bool shown;
};

class FrameAfterConversion : public CartHandOver, public ::testing::WithParamInterface<FrameCase>
{
};

// Converting through the editor: the product itself reports a frame that
// does not fit the new format, and clears the hint when nothing is wrong.
TEST_P(FrameAfterConversion, ShowsTheHintOnlyForAFrameOnANewFormat)
{
    const FrameCase& c = GetParam();
    // The new format has to be in the catalogue before convert, because the target article is
    // looked up there by its number.
    KXArticle wide(6101, QStringLiteral("Leinwand 60x40"), KXArticleClass(0x40), 3, KXMoney(4995));
    wide.setPrintSizeInMM(QSizeF(600, 400));
    KXArticleCatalogue::instance()->add(wide);
    KXModel* canvas = product(6001, 0, QStringLiteral("FRAME"));
    if (c.framed) {
        KXConfiguredTemplate frame(QStringLiteral("400101"), QStringLiteral("FRAME-HOLZ"));
        frame.setFramePart(KXConfiguredTemplate::Frame);
        canvas->pages().first()->setTemplateFrame(frame);
    }
    editor->setModel(canvas);
    KXEditorOverlayHint* hint = KXEditorOverlayHint::uncompatibleFrameNotification();
    // Starts from the opposite of the expected state, so the conversion itself has to open or
    // close the hint for the check to pass.
    hint->setVisible(!c.shown);
    // An unsuitable frame does not make the conversion fail; it succeeds and only the hint tells
    // the user.
    ASSERT_TRUE(
        editor->convert(KXConfiguredArticle(KXArticle::createFromArticleId(c.targetArticleId), QSize(-1, -1)), true)
            .isSuccess());
    EXPECT_EQ(hint->isVisible(), c.shown);
    hint->close();
}

INSTANTIATE_TEST_SUITE_P(Editor, FrameAfterConversion,
                         ::testing::Values(FrameCase{"FramedToANewFormat", true, 6101, true},
                                           FrameCase{"FramedToTheSameFormat", true, 5003, false},
                                           FrameCase{"UnframedToANewFormat", false, 6101, false}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

TEST_F(CartHandOver, AConversionClearsTheUndoStackAndAFailedOneChangesNothing)
{
    KXModel* book = product(1001, 1, QStringLiteral("CONV"));
    editor->setModel(book);
    // A change to undo.
    editor->currentUndoController()->stack()->push(new QUndoCommand(QStringLiteral("Änderung")));
    ASSERT_TRUE(editor->currentUndoController()->canUndo());
    // Created after setModel, so signals from loading the product are not counted.
    QSignalSpy price(editor, &KXPhotoFunController::priceMayHaveChanged);

    // A default-constructed article is no valid target. The failure must leave article, price and
    // undo history as they were.
    EXPECT_FALSE(editor->convert(KXConfiguredArticle(KXArticle(), QSize(-1, -1)), false).isSuccess());
    EXPECT_EQ(book->articleId(), 1001);
    EXPECT_EQ(price.count(), 0);
    EXPECT_TRUE(editor->currentUndoController()->canUndo());

    const KXModelConversionResult result =
        editor->convert(KXConfiguredArticle(KXArticle::createFromArticleId(4001), QSize(-1, -1)), false);
    EXPECT_TRUE(result.isSuccess());
    // The conversion changes the product in place, so book shows the new article, whereas editCopy
    // leaves its source alone.
    EXPECT_EQ(book->articleId(), 4001);
    EXPECT_FALSE(editor->currentUndoController()->canUndo());
    // The count was still 0 after the failed attempt, so the signal stems from this conversion. It
    // may come more than once.
    EXPECT_GE(price.count(), 1);
}
