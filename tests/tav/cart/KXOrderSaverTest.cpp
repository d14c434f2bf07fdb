/*
 * Checks what outlives the program: the cart file, the photo copies and project files it names,
 * and the warnings about a file not read whole. Typically a test fills the cart through the
 * fixture, saves, lets background copying end with settle(), drops the singletons with restart()
 * and compares the restored cart with the file. Positions are carried over a restart by id, since
 * the cart they belonged to is gone. A save names a copy only once it is complete, hence the
 * sequence save, settle, save. Later suites write cart files by hand and check what is kept,
 * reported and set aside.
 */
#include "KXArticleCatalogue.h"
#include "KXArticleClassPropertyManager.h"
#include "KXBackgroundJobManager.h"
#include "KXCartFileContent.h"
#include "KXCartFileReader.h"
#include "KXCartFixture.h"
#include "KXCartPreviewWriter.h"
#include "KXDirectoryConfig.h"
#include "KXFotoStatusRegistry.h"
#include "KXItemFoto.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOrder.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderSaver.h"
#include "KXProgressDialogController.h"
#include "KXPromptScript.h"
#include "KXSequenceGenerator.h"
#include "KXVersionConfig.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

namespace {
// Has to match the wording of the warning exactly, because restoreFailedPrompts() recognises the
// message by this sentence. The umlaut is stored as UTF-8 and is converted before the comparison.
const char* const RESTORE_FAILED = "Der Warenkorb konnte nicht vollständig wieder hergestellt werden.";

// A file that is missing or cannot be opened reads like an empty one. Two missing files would
// therefore compare equal, so a test that compares contents should first make sure that there are
// some.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the folder too, since the cart folders may have been cleared. The assertion needs a
// function returning void and leaves only this helper: the calling test is marked as failed but
// runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Tells whether a file was replaced: a copy made anew and moved into place has another inode even
// when its bytes are the same. Gives 0 when the file cannot be examined.
ino_t inode(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// The cart file's root; the documents read stay, so that their elements do.
QDomElement cartRoot()
{
    // Each call parses the file anew, so an element fetched before a save keeps showing the old
    // state. Without a readable file the root is a null element, and loops over its children
    // simply do not run.
    static QList<QDomDocument> documents;
    documents.append(QDomDocument());
    documents.last().setContent(readBytes(KXOrderSaver::cartFile()));
    return documents.last().documentElement();
}

// The position elements of the cart file by their "orderitemid".
QMap<int, QDomElement> cartElements()
{
    QMap<int, QDomElement> elements;
    for (QDomElement e = cartRoot().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // Other children of the root, such as the "shippinggroup" elements, carry no such
        // attribute and are passed over. The map sorts by id, so its keys() come in ascending
        // order whatever the order in the file; of two elements with one id the later would win.
        if (e.hasAttribute(QStringLiteral("orderitemid")))
            elements.insert(e.attribute(QStringLiteral("orderitemid")).toInt(), e);
    }
    return elements;
}

// Counts over the prompts recorded since KXPromptScript::reset(), so a second warning later in the
// same test raises the number.
int restoreFailedPrompts()
{
    int count = 0;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts())
        count += prompt.text.contains(QString::fromUtf8(RESTORE_FAILED)) ? 1 : 0;
    return count;
}
}

// Gives each test empty cart folders and fresh singletons, and holds the helpers for saving,
// restarting and looking up positions. The singletons outlive a single test, so SetUp() and
// TearDown() both clear them; suites that override TearDown() have to call this one as well.
class CartFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXOrderSaver::deleteInstance();
        KXCartFixture::clearCartFolders();
        KXArticleClassPropertyManager::instance()->clear();
        KXFotoStatusRegistry::instance()->clear();
        KXPromptScript::reset();
    }
    void TearDown() override
    {
        // Has to come first: a copy or preview still on its way could otherwise be written into
        // the folders after they were cleared and turn up in the next test.
        settle();
        KXOrderSaver::deleteInstance();
        KXArticleClassPropertyManager::instance()->clear();
        KXFotoStatusRegistry::instance()->clear();
        KXPromptScript::reset();
        KXCartFixture::clearCartFolders();
    }
    // Lets the photo copies and previews on their way end.
    static void settle()
    {
        KXBackgroundJobManager::instance()->waitUntilIdle(30000);
        if (KXCartPreviewWriter::exists())
            KXCartPreviewWriter::instance()->finishAll();
    }
    // As a new start of the program finds it: no cart in memory, nothing
    // known of the last run; then the cart file is read.
    void restart()
    {
        // Waits before anything is dropped, so that no job is left working for the old cart. The
        // saver, which follows the cart's signals, goes before the cart. Positions fetched earlier
        // must not be used afterwards; take their ids along and look them up again. The recorded
        // prompts are not reset, so a test can tell whether this start added a message.
        settle();
        KXOrderSaver::deleteInstance();
        KXOrderGroup::deleteInstance();
        KXArticleClassPropertyManager::instance()->clear();
        KXFotoStatusRegistry::instance()->clear();
        saver()->restoreRecentOrder();
    }
    static KXOrderSaver* saver() { return KXOrderSaver::instance(); }
    // Null when no position has the id, which the tests use to see whether a position came back.
    static KXOrderItem* position(int id) { return KXOrderGroup::instance()->findOrderItem(id); }
    // A missing position or one that is no photo gives an empty KXFoto, so that a failed restore
    // shows up as a wrong path or pixel and not as a crash.
    static KXFoto photoOf(const KXOrderItem* position)
    {
        const auto* item = position ? qobject_cast<const KXItemFoto*>(position->orderedItem()) : nullptr;
        return item ? item->foto() : KXFoto();
    }
    // Null for a missing position and for one that is no project, so check the result before using
    // its model.
    static KXItemPrintFun* projectOf(const KXOrderItem* position)
    {
        return position ? qobject_cast<KXItemPrintFun*>(position->orderedItem()) : nullptr;
    }
    // Writes into the test's own temporary folder, apart from the folder of the photo copies. The
    // path in the cart file thus shows whether it names the original or the copy.
    QString photo(const QString& name, const QColor& color) const
    {
        return KXCartFixture::writePhoto(myPhotos.filePath(name), color);
    }

    KXCartFixture fixture;
    QTemporaryDir myPhotos;
};

TEST_F(CartFile, PrintsAndProjectsComeBackWithEveryKeyAndTheClassKeysOnce)
{
    // Shares class 0x8000 with article 5001 but may have a border colour, so two prints of
    // different articles draw on one set of class properties.
    KXArticle bordered(5004, QStringLiteral("Fotoabzug 13x18 Standard"), KXArticleClass(0x8000), 2, KXMoney(20));
    bordered.setCanHaveBorderColor(true);
    KXArticleCatalogue::instance()->add(bordered);
    KXArticle matt(7601, QStringLiteral("matt"), KXArticleClass(0x200000000LL), 1, KXMoney(400));
    matt.setPriceClass(QStringLiteral("matt"));
    KXArticleCatalogue::instance()->add(matt);
    KXArticleClassPropertyManager* properties = KXArticleClassPropertyManager::instance();
    // Paper and border colour belong to the article class, not to the position. The file names
    // class 0x8000 "standardfotos" and class 0x10000 "premiumfotos".
    properties->setPaperType(KXArticleClass(0x8000), KXFotoPaperType(KXFotoPaperTypeEnum::Matt));
    properties->setBorderColor(KXArticleClass(0x8000), QColor(QStringLiteral("#123456")));
    properties->setPaperType(KXArticleClass(0x10000), KXFotoPaperType(KXFotoPaperTypeEnum::Matt));

    KXOrderItem* cropped = fixture.addPrint(photo(QStringLiteral("a.jpg"), Qt::red), 5004, 3);
    ASSERT_NE(cropped, nullptr);
    cropped->setCropping(KXCropType(KXCropTypeEnum::Crop));
    cropped->setEnableOptimization(false);
    KXOrderItem* sameClass = fixture.addPrint(photo(QStringLiteral("b.jpg"), Qt::green), 5001, 1);
    sameClass->setCropping(KXCropType(KXCropTypeEnum::NoCrop));
    sameClass->setEnableOptimization(true);
    KXOrderItem* premium = fixture.addPrint(photo(QStringLiteral("c.jpg"), Qt::blue), 5002, 2);
    KXOrderItem* book = fixture.addProject(1001, QStringLiteral("BOOK"));
    ASSERT_NE(book, nullptr);
    projectOf(book)->model()->addAddOnArticle(matt);
    // The preview is written in the background; without waiting, the check for its file below
    // could come too early.
    settle();
    const QString projectFile = projectOf(book)->saveFile().absoluteFilePath();
    const QString preview = projectOf(book)->iconFile().absoluteFilePath();
    ASSERT_TRUE(QFile::exists(preview));
    // Ids and texts are taken now because the restart drops the positions. The time is kept as ISO
    // text, which goes down to whole seconds.
    const QList<int> ids{cropped->ID(), sameClass->ID(), premium->ID(), book->ID()};
    const QString croppedTime = cropped->addedToShopCartDateTime().toString(Qt::ISODate);
    ASSERT_TRUE(saver()->saveAll());

    const QByteArray text = readBytes(KXOrderSaver::cartFile());
    // Counted in the raw text, so that a key repeated at a position would be found as well. Two
    // prints share the class, yet its key may stand in the file only once, at the root.
    EXPECT_EQ(text.count("papertype-standardfotos="), 1) << text.constData();
    EXPECT_EQ(text.count("bordercolor-standardfotos="), 1) << text.constData();
    EXPECT_EQ(text.count("papertype-premiumfotos="), 1) << text.constData();
    EXPECT_EQ(text.count("bordercolor-premiumfotos"), 0) << "premium prints have no border colour";
    const QDomElement root = cartRoot();
    EXPECT_EQ(root.attribute(QStringLiteral("version")), QStringLiteral("2.0"));
    EXPECT_EQ(root.attribute(QStringLiteral("programversion")), KXVersionConfig::currentVersion().prettyPrinted());
    EXPECT_EQ(root.attribute(QStringLiteral("count")), QStringLiteral("4"));
    EXPECT_EQ(root.attribute(QStringLiteral("papertype-standardfotos")), QStringLiteral("matt"));
    EXPECT_EQ(root.attribute(QStringLiteral("bordercolor-standardfotos")), QStringLiteral("#123456"));
    EXPECT_EQ(cartElements().value(book->ID()).attribute(QStringLiteral("productname")),
              projectOf(book)->model()->orderTxtName());

    // Also clears the class properties, so the paper types and the border colour checked below can
    // only come from the file.
    restart();
    ASSERT_EQ(KXOrderGroup::instance()->allActiveOrderItems().size(), 4);
    for (int id : ids)
        ASSERT_NE(position(id), nullptr) << "id " << id;
    EXPECT_EQ(position(ids[0])->article().articleId(), 5004);
    EXPECT_EQ(position(ids[0])->amount(), 3u);
    EXPECT_EQ(position(ids[0])->cropping().value(), 2);
    EXPECT_FALSE(position(ids[0])->optimizationEnabled());
    EXPECT_EQ(position(ids[0])->addedToShopCartDateTime().toString(Qt::ISODate), croppedTime);
    EXPECT_EQ(position(ids[1])->cropping().value(), 1);
    EXPECT_TRUE(position(ids[1])->optimizationEnabled());
    EXPECT_EQ(position(ids[2])->article().articleId(), 5002);
    EXPECT_EQ(position(ids[2])->amount(), 2u);
    // Opens the restored path and looks at a pixel, which shows that the right picture is behind
    // it and not just that a path came back.
    EXPECT_EQ(QImage(photoOf(position(ids[2])).path()).pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(properties->paperType(KXArticleClass(0x8000)).value(), 2);
    EXPECT_EQ(properties->borderColor(KXArticleClass(0x8000)), QColor(QStringLiteral("#123456")));
    EXPECT_EQ(properties->paperType(KXArticleClass(0x10000)).value(), 2);
    const KXItemPrintFun* project = projectOf(position(ids[3]));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->saveFile().absoluteFilePath(), projectFile);
    EXPECT_EQ(project->iconFile().absoluteFilePath(), preview);
    EXPECT_EQ(project->model()->projectIdentifier(), KXProjectIdentifier(QStringLiteral("BOOK")));
    EXPECT_TRUE(project->model()->hasAddOn(matt, false));
}

TEST_F(CartFile, IdsTimesAndBundleLinksComeBackBothWays)
{
    // The last argument is the project each half is bundled with: the book names the slipcase and
    // the slipcase names the book.
    KXOrderItem* book = fixture.addProject(1001, QStringLiteral("BOOK"), QStringLiteral("CASE"));
    KXOrderItem* slipcase = fixture.addProject(4001, QStringLiteral("CASE"), QStringLiteral("BOOK"));
    ASSERT_NE(book, nullptr);
    ASSERT_NE(slipcase, nullptr);
    // Three days back, so that a restore which stamped the positions with the current time would
    // be noticed.
    const QDateTime added = QDateTime::currentDateTime().addDays(-3);
    book->setAddedToShopCartDateTime(added);
    const int bookId = book->ID();
    const int slipcaseId = slipcase->ID();
    ASSERT_TRUE(saver()->saveAll());
    EXPECT_EQ(cartElements().value(bookId).attribute(QStringLiteral("bundledProjectId")), QStringLiteral("CASE"));
    EXPECT_EQ(cartElements().value(slipcaseId).attribute(QStringLiteral("bundledProjectId")), QStringLiteral("BOOK"));
    // The project files lose their links: the cart file alone links them again.
    for (KXOrderItem* half : {book, slipcase}) {
        // Saved without the link, the project files can no longer supply it, so it has to come
        // from "bundledProjectId" in the cart file.
        projectOf(half)->model()->removeBundledProjectIdentifier();
        ASSERT_TRUE(projectOf(half)->saveModel());
    }

    restart();
    const KXItemPrintFun* restoredBook = projectOf(position(bookId));
    const KXItemPrintFun* restoredCase = projectOf(position(slipcaseId));
    ASSERT_NE(restoredBook, nullptr);
    ASSERT_NE(restoredCase, nullptr);
    EXPECT_EQ(position(bookId)->addedToShopCartDateTime().toString(Qt::ISODate), added.toString(Qt::ISODate));
    EXPECT_EQ(restoredBook->model()->bundledProjectIdentifier(), KXProjectIdentifier(QStringLiteral("CASE")));
    EXPECT_EQ(restoredCase->model()->bundledProjectIdentifier(), KXProjectIdentifier(QStringLiteral("BOOK")));
    EXPECT_EQ(position(bookId)->bundledProjectIdentifier(), KXProjectIdentifier(QStringLiteral("CASE")));
    EXPECT_EQ(position(slipcaseId)->bundledProjectIdentifier(), KXProjectIdentifier(QStringLiteral("BOOK")));
    // A new position after the restore gets an id of its own.
    EXPECT_GT(fixture.add(5001)->ID(), qMax(bookId, slipcaseId));
}

TEST_F(CartFile, TwoPhotosOfOneNameKeepTheirPixelsAndARoundTripLeavesTheCopiesAsTheyAre)
{
    // Same file name in two folders: only the position id in front keeps the copies apart. Ids 12
    // and 13, for example, give 12_IMG_0001.JPG and 13_IMG_0001.JPG.
    const QString red = photo(QStringLiteral("one/IMG_0001.JPG"), Qt::red);
    const QString blue = photo(QStringLiteral("two/IMG_0001.JPG"), Qt::blue);
    const int redId = fixture.addPrint(red)->ID();
    const int blueId = fixture.addPrint(blue)->ID();
    ASSERT_TRUE(saver()->saveAll());
    // The copies have to be finished before the next save, or the file would still name the
    // originals that are removed below.
    settle();
    ASSERT_TRUE(saver()->saveAll());
    const QString redCopy = cartElements().value(redId).attribute(QStringLiteral("path"));
    const QString blueCopy = cartElements().value(blueId).attribute(QStringLiteral("path"));
    EXPECT_EQ(redCopy, QDir(KXDirectoryConfig::fotoOrderPath()).absoluteFilePath(QStringLiteral("%1_IMG_0001.JPG").arg(redId)));
    EXPECT_EQ(blueCopy, QDir(KXDirectoryConfig::fotoOrderPath()).absoluteFilePath(QStringLiteral("%1_IMG_0001.JPG").arg(blueId)));
    // With the originals gone, the right colours after the restart can only come from the copies.
    QFile::remove(red);
    QFile::remove(blue);

    restart();
    EXPECT_EQ(QImage(photoOf(position(redId)).path()).pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(QImage(photoOf(position(blueId)).path()).pixelColor(1, 1), QColor(Qt::blue));
    const QByteArray redBytes = readBytes(redCopy);
    const QByteArray blueBytes = readBytes(blueCopy);
    const ino_t redInode = inode(redCopy);
    // An unreadable copy would give empty bytes here and again later, and the comparison would
    // then pass without showing anything.
    ASSERT_FALSE(redBytes.isEmpty());

    // From here on the photo of each position is already its own copy. Saving must recognise this,
    // name the same path and neither copy the file onto itself nor make a copy of the copy.
    ASSERT_TRUE(saver()->saveAll());
    settle();
    EXPECT_EQ(cartElements().value(redId).attribute(QStringLiteral("path")), redCopy);
    EXPECT_EQ(cartElements().value(blueId).attribute(QStringLiteral("path")), blueCopy);
    restart();
    EXPECT_EQ(photoOf(position(redId)).path(), redCopy);
    EXPECT_EQ(readBytes(redCopy), redBytes);
    EXPECT_EQ(readBytes(blueCopy), blueBytes);
    EXPECT_EQ(inode(redCopy), redInode) << "the copy was written again";
    // One file per position: neither the two restarts nor the further save left another copy
    // behind.
    EXPECT_EQ(QDir(KXDirectoryConfig::fotoOrderPath()).entryList(QDir::Files).size(), 2);
}

TEST_F(CartFile, TheFileNamesACopyOnlyOnceItIsCompleteAndMakesItOnce)
{
    const QString original = photo(QStringLiteral("IMG_0002.JPG"), Qt::yellow);
    // The job runner's only thread is held, so the copy waits its turn.
    QThreadPool* pool = KXBackgroundJobManager::instance()->pool();
    // The pool is shared by the whole program, so its thread count is remembered and set back at
    // the end.
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore gate;
    // Has to be started before the print is added. It takes the one thread and blocks on the
    // semaphore, so the copy job stays in the queue until gate.release().
    pool->start([&gate] { gate.acquire(); });
    const KXOrderItem* print = fixture.addPrint(original);
    ASSERT_TRUE(saver()->saveAll());
    // While the copy is pending the file names the original: a crash at this moment would leave a
    // cart file whose path can still be read.
    EXPECT_EQ(cartElements().value(print->ID()).attribute(QStringLiteral("path")), original);
    // A second save during the wait must not queue a second copy; the count of files further down
    // shows that it did not.
    ASSERT_TRUE(saver()->saveAll());
    EXPECT_EQ(cartElements().value(print->ID()).attribute(QStringLiteral("path")), original);
    gate.release();
    settle();
    pool->setMaxThreadCount(threads);
    // Hidden files are included, since a temporary file might be one.
    EXPECT_EQ(QDir(KXDirectoryConfig::fotoOrderPath()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "one copy, no temporary file left";

    // The cart file takes up the finished copy with a save that follows it, so the path is looked
    // at only after this one.
    ASSERT_TRUE(saver()->saveAll());
    const QString copy = cartElements().value(print->ID()).attribute(QStringLiteral("path"));
    EXPECT_EQ(QFileInfo(copy).fileName(), QStringLiteral("%1_IMG_0002.JPG").arg(print->ID()));
    EXPECT_EQ(readBytes(copy), readBytes(original));
    const ino_t made = inode(copy);
    ASSERT_TRUE(saver()->saveAll());
    settle();
    EXPECT_EQ(inode(copy), made) << "the copy was made again";
}

TEST_F(CartFile, TheFileFollowsTheCartDownToItsLastPosition)
{
    KXOrderGroup* cart = KXCartFixture::cart();
    KXOrderItem* first = fixture.addPrint(photo(QStringLiteral("a.jpg"), Qt::red));
    KXOrderItem* second = fixture.addPrint(photo(QStringLiteral("b.jpg"), Qt::blue));
    ASSERT_TRUE(saver()->saveAll());
    // No save is called here or for the second removal: the file follows the cart's own signals.
    // It stays while a position is left and is deleted with the last one.
    cart->remove(first);
    EXPECT_TRUE(QFile::exists(KXOrderSaver::cartFile()));
    cart->remove(second);
    EXPECT_FALSE(QFile::exists(KXOrderSaver::cartFile())) << "removing the last position";

    fixture.addPrint(photo(QStringLiteral("c.jpg"), Qt::green));
    ASSERT_TRUE(saver()->saveAll());
    // Blocked signals keep the saver from noticing the removal, which leaves an empty cart beside
    // an existing file. This is the state in which updateOrder() must not delete the file.
    cart->blockSignals(true);
    cart->removeAll();
    cart->blockSignals(false);
    ASSERT_TRUE(QFile::exists(KXOrderSaver::cartFile()));
    saver()->updateOrder();
    EXPECT_TRUE(QFile::exists(KXOrderSaver::cartFile())) << "updateOrder on an empty cart leaves the file";
}

TEST_F(CartFile, TransmittedGroupsAreNeverWritten)
{
    KXOrderGroup* cart = KXCartFixture::cart();
    const int print = fixture.addPrint(photo(QStringLiteral("a.jpg"), Qt::red))->ID();
    const int book = fixture.addProject(1001, QStringLiteral("BOOK"))->ID();
    cart->setOrderTransmitted(KXShippingGroupIdList({KXShippingGroupId(2)}), true);
    ASSERT_TRUE(saver()->saveAll());
    // Only the book of group 1 is left. Being transmitted is enough to keep the print of group 2
    // out of the file, although it is still in the cart.
    EXPECT_EQ(cartElements().keys(), QList<int>({book}));
    EXPECT_FALSE(cartElements().contains(print));
    cart->setOrderTransmitted(KXShippingGroupIdList({KXShippingGroupId(1)}), true);
    // With both groups transmitted nothing is left to write. The save then counts as successful
    // and the file is deleted, not written empty.
    ASSERT_TRUE(saver()->saveAll());
    EXPECT_FALSE(QFile::exists(KXOrderSaver::cartFile()));
}

TEST_F(CartFile, AnOrderedProjectsCopyGoesWithItsPositionAndTheRestStays)
{
    KXOrderGroup* cart = KXCartFixture::cart();
    KXOrderItem* print = fixture.addPrint(photo(QStringLiteral("a.jpg"), Qt::red));
    KXOrderItem* book = fixture.addProject(1001, QStringLiteral("BOOK"));
    ASSERT_TRUE(print && book);
    ASSERT_TRUE(saver()->saveAll());
    settle();
    const QString projectFile = projectOf(book)->saveFile().absoluteFilePath();
    const QString preview = projectOf(book)->iconFile().absoluteFilePath();
    const QDir photoCopies(KXDirectoryConfig::fotoOrderPath());
    ASSERT_TRUE(QFile::exists(projectFile));
    ASSERT_EQ(photoCopies.entryList(QDir::Files).size(), 1);
    const int printId = print->ID();

    cart->setOrderTransmitted(KXShippingGroupIdList({KXShippingGroupId(1)}), true);
    // Both groups are passed but only group 1 is marked as transmitted. The print of group 2 has
    // to keep its position and its photo copy.
    saver()->removeTransmitted(KXShippingGroupIdList({KXShippingGroupId(1), KXShippingGroupId(2)}));
    settle();
    EXPECT_FALSE(QFile::exists(projectFile));
    EXPECT_FALSE(QFile::exists(preview));
    EXPECT_EQ(photoCopies.entryList(QDir::Files).size(), 1);
    // No save was called in between: removeTransmitted() itself brings the cart file up to date.
    EXPECT_EQ(cartElements().keys(), QList<int>({printId}));

    cart->setOrderTransmitted(KXShippingGroupIdList({KXShippingGroupId(2)}), true);
    saver()->removeTransmitted(KXShippingGroupIdList({KXShippingGroupId(2)}));
    // Now the print's group is transmitted too, so its copy goes, and with the last position the
    // cart file goes as well.
    EXPECT_TRUE(photoCopies.entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(KXOrderSaver::cartFile()));
    EXPECT_TRUE(cart->isEmpty());
}

// A group's declaration to the order server (request key, order id) is
// saved with the group and comes back with it; a transmitted group writes
// none, and an emptied group forgets it.
TEST_F(CartFile, AGroupsDeclarationComesBackWithItAndGoesWithIt)
{
    fixture.addPrint(photo(QStringLiteral("a.jpg"), Qt::red));
    fixture.addProject(1001, QStringLiteral("BOOK"));
    KXOrder* prints = KXCartFixture::cart()->orderForShippingGroupId(KXShippingGroupId(2));
    // Set for the prints' group only, so that the file must hold exactly one "shippinggroup"
    // element and the book's group must come back without a key.
    prints->setRequestKey(QStringLiteral("key-of-2"));
    prints->setDeclaredOrderId(QStringLiteral("1000007"));
    ASSERT_TRUE(saver()->saveAll());
    const QDomElement root = cartRoot();
    const QDomElement group = root.firstChildElement(QStringLiteral("shippinggroup"));
    EXPECT_EQ(group.attribute(QStringLiteral("id")), QStringLiteral("2"));
    EXPECT_EQ(group.attribute(QStringLiteral("requestkey")), QStringLiteral("key-of-2"));
    EXPECT_EQ(group.attribute(QStringLiteral("orderid")), QStringLiteral("1000007"));
    EXPECT_TRUE(group.nextSiblingElement(QStringLiteral("shippinggroup")).isNull());
    // The count covers the two positions; the "shippinggroup" element is not included, though it
    // is a child of the root as well.
    EXPECT_EQ(root.attribute(QStringLiteral("count")), QStringLiteral("2"));

    restart();
    KXOrderGroup* cart = KXOrderGroup::instance();
    EXPECT_FALSE(saver()->restoreFailed());
    EXPECT_EQ(cart->allActiveOrderItems().size(), 2);
    // Fetched anew: the order from before the restart went with the old cart.
    prints = cart->orderForShippingGroupId(KXShippingGroupId(2));
    EXPECT_EQ(prints->requestKey(), QStringLiteral("key-of-2"));
    EXPECT_EQ(prints->declaredOrderId(), QStringLiteral("1000007"));
    EXPECT_TRUE(cart->orderForShippingGroupId(KXShippingGroupId(1))->requestKey().isEmpty());

    cart->setOrderTransmitted(KXShippingGroupIdList({KXShippingGroupId(2)}), true);
    // The order in memory still has its key and order id, but a transmitted group writes no
    // declaration.
    ASSERT_TRUE(saver()->saveAll());
    EXPECT_TRUE(cartRoot().firstChildElement(QStringLiteral("shippinggroup")).isNull());
    // Taking the mark back shows the other way to lose a declaration: the group's last position is
    // removed, and with it key and order id are cleared at once.
    cart->setOrderTransmitted(KXShippingGroupIdList({KXShippingGroupId(2)}), false);
    cart->remove(prints->orderItemList().first());
    EXPECT_TRUE(prints->requestKey().isEmpty());
    EXPECT_TRUE(prints->declaredOrderId().isEmpty());
}

TEST_F(CartFile, ARestoredProjectLeavesNoStrayPreview)
{
    KXOrderItem* book = fixture.addProject(1001, QStringLiteral("BOOK"));
    ASSERT_NE(book, nullptr);
    const int id = book->ID();
    settle();
    ASSERT_TRUE(saver()->saveAll());
    restart();
    // A second start, because a restore that writes a new preview would leave one more file each
    // time. In the end the only picture in the folder must be the one the project names.
    restart();
    settle();
    const KXItemPrintFun* project = projectOf(position(id));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(QDir(KXDirectoryConfig::shopCartPath()).entryList({QStringLiteral("*.png")}, QDir::Files),
              QStringList({project->iconFile().fileName()}));
}

// A cart file that is not read completely is set aside before the first
// save and kept, with the files it names, also when the cart is discarded.
struct UnreadCase
{
    const char* name;
    const char* content;  // %1: the photo the good position names
    // Whether the user is told. Only the file with one bad element warns; a file of another
    // version or with broken XML is set aside without a message and restores nothing.
    bool warned;
    int restored;
};

// Found by GoogleTest through the type of its argument; without it a failing case would be shown
// as the raw bytes of the struct.
void PrintTo(const UnreadCase& unread, std::ostream* os)
{
    *os << unread.name;
}

class UnreadCartFile : public CartFile, public ::testing::WithParamInterface<UnreadCase>
{
};

TEST_P(UnreadCartFile, IsSetAsideUnchangedAndKeptWithItsFiles)
{
    // Lies in the folder of the photo copies, where cleanup() removes files. It belongs to no
    // position of the new cart, so only the cart file that was set aside speaks for it.
    const QString kept = KXCartFixture::writePhoto(
        QDir(KXDirectoryConfig::fotoOrderPath()).filePath(QStringLiteral("7_kept.jpg")), Qt::magenta);
    // Fills each %1 in the text, so in the case with two elements both name the same photo.
    const QByteArray old = QString::fromUtf8(GetParam().content).arg(kept).toUtf8();
    writeBytes(KXOrderSaver::cartFile(), old);

    saver()->restoreRecentOrder();
    EXPECT_EQ(restoreFailedPrompts(), GetParam().warned ? 1 : 0);
    EXPECT_EQ(KXOrderGroup::instance()->allActiveOrderItems().size(), GetParam().restored);
    EXPECT_EQ(saver()->restoreFailed(), GetParam().warned);

    // Gives the cart something to save even where nothing was restored. The old file must be out
    // of the way before this overwrites it.
    fixture.addPrint(photo(QStringLiteral("new.jpg"), Qt::cyan));
    ASSERT_TRUE(saver()->saveAll());
    // The second save must not set the file aside again, for then it would be the newly written
    // cart that is put away; the count below allows one such file.
    ASSERT_TRUE(saver()->saveAll());
    const QString unread = saver()->unreadFile();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/shopcart\\.vbk\\.unread-\\d{14}$")).match(unread).hasMatch())
        << unread.toStdString();
    EXPECT_EQ(readBytes(unread), old);
    EXPECT_NE(readBytes(KXOrderSaver::cartFile()), old);
    EXPECT_EQ(QDir(KXDirectoryConfig::shopCartPath()).entryList({QStringLiteral("shopcart.vbk.unread-*")}).size(), 1)
        << "set aside once";

    // Discards the cart: its file and positions go, while the set-aside file and the photo it
    // names stay. No second warning is shown for this either.
    saver()->cleanup(false);
    EXPECT_EQ(readBytes(unread), old);
    EXPECT_TRUE(QFile::exists(kept)) << "a file the unread cart names";
    EXPECT_FALSE(QFile::exists(KXOrderSaver::cartFile()));
    EXPECT_TRUE(KXOrderGroup::instance()->isEmpty());
    EXPECT_EQ(restoreFailedPrompts(), GetParam().warned ? 1 : 0);
}

// The first three files are refused as a whole: version 1.0, a program version above the current
// one, and XML that breaks off. In the last one the element with article 5001 is taken and the one
// with the unknown article 4242 is not, hence one position and a warning. The lambda turns each
// name into part of the test name, so names may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadCartFile,
    ::testing::Values(
        UnreadCase{"VersionOne",
                   "<shopcart version=\"1.0\" count=\"1\"><foto path=\"%1\" count=\"1\" articleid=\"5001\"/></shopcart>",
                   false, 0},
        UnreadCase{"NewerProgram",
                   "<shopcart version=\"2.0\" programversion=\"999.0.0\" count=\"1\">"
                   "<foto path=\"%1\" count=\"1\" articleid=\"5001\"/></shopcart>",
                   false, 0},
        UnreadCase{"BrokenXml", "<shopcart version=\"2.0\" count=\"1\"><foto path=\"%1\" count=\"1\"", false, 0},
        UnreadCase{"OneBadElement",
                   "<shopcart version=\"2.0\" count=\"2\"><foto path=\"%1\" count=\"1\" articleid=\"5001\"/>"
                   "<foto path=\"%1\" count=\"1\" articleid=\"4242\"/></shopcart>",
                   true, 1}),
    [](const ::testing::TestParamInfo<UnreadCase>& info) { return std::string(info.param.name); });

// Every position of a cart file is checked on reading: one that fails is
// left out and named in one message with its reason, and the file is set
// aside unchanged at once; a file that cannot be read at all too. A
// position without an amount (or with 0) orders nothing and stays.
struct CheckedCase
{
    const char* name;
    // The position next to a good print of amount 2; %1 a photo that is
    // there, %2 one that is not. Null: the good file cut in the middle.
    const char* position;
    // How often the position is written after the good one. The "count" at the root is 1 more than
    // this.
    int copies;
    // The amounts left in the cart, in ascending order. The good position contributes the 2,
    // except in the cut file, where nothing is left.
    QList<unsigned> kept;
    // In the one message; none for an empty text.
    const char* message;
};

void PrintTo(const CheckedCase& checked, std::ostream* os)
{
    *os << checked.name;
}

class CheckedCartFile : public CartFile, public ::testing::WithParamInterface<CheckedCase>
{
protected:
    // Builds a file that is well-formed apart from the case under test: first the good print, then
    // the position repeated as often as the case says.
    QByteArray cartFileOf(const CheckedCase& checked) const
    {
        const QString good = photo(QStringLiteral("good.jpg"), Qt::green);
        QString text = QStringLiteral("<shopcart version=\"2.0\" count=\"%1\">").arg(1 + checked.copies);
        text += QStringLiteral("<foto path=\"%1\" count=\"2\" articleid=\"5001\" orderitemid=\"3\"/>").arg(good);
        for (int i = 0; checked.position && i < checked.copies; ++i) {
            // Uses replace() because arg() fills the lowest marker it finds: a text with only %2
            // would get the path meant for %1, and the missing photo would be there after all.
            text += QString::fromUtf8(checked.position)
                        .replace(QStringLiteral("%1"), photo(QStringLiteral("other.jpg"), Qt::red))
                        .replace(QStringLiteral("%2"), myPhotos.filePath(QStringLiteral("gone.jpg")));
        }
        text += QStringLiteral("</shopcart>");
        const QByteArray bytes = text.toUtf8();
        // Half of the bytes end before the closing tag, so the XML cannot be parsed. Not even the
        // good position is kept then.
        return checked.position ? bytes : bytes.left(bytes.size() / 2);
    }
};

TEST_P(CheckedCartFile, KeepsWhatPassesAndNamesWhatWasLeftOutInOneMessage)
{
    const CheckedCase& checked = GetParam();
    const QByteArray original = cartFileOf(checked);
    writeBytes(KXOrderSaver::cartFile(), original);

    saver()->restoreRecentOrder();
    QList<unsigned> amounts;
    for (const KXOrderItem* position : KXOrderGroup::instance()->allActiveOrderItems())
        amounts << position->amount();
    // The expected amounts are listed in ascending order, so the order of the positions in the
    // cart plays no part.
    std::sort(amounts.begin(), amounts.end());
    EXPECT_EQ(amounts, checked.kept);

    const QList<KXPrompt> prompts = KXRequest::recordedPrompts();
    const QString message = QString::fromUtf8(checked.message);
    if (message.isEmpty()) {
        // value(0) gives an empty prompt when there is none, so the message can be built without a
        // check.
        EXPECT_TRUE(prompts.isEmpty()) << prompts.value(0).text.toStdString();
        EXPECT_EQ(readBytes(KXOrderSaver::cartFile()), original) << "a file read whole stays as it is";
        EXPECT_TRUE(saver()->unreadFile().isEmpty());
        return;
    }
    // One prompt whatever the number of positions left out; the case with twelve of them tests
    // this as well.
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.first().kind, KXPrompt::Warning);
    EXPECT_TRUE(prompts.first().text.contains(message)) << prompts.first().text.toStdString();
    // Set aside at once, unchanged, and the message says where.
    const QString unread = saver()->unreadFile();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/shopcart\\.vbk\\.unread-\\d{14}$")).match(unread).hasMatch())
        << unread.toStdString();
    EXPECT_EQ(readBytes(unread), original);
    EXPECT_TRUE(prompts.first().text.contains(QDir::toNativeSeparators(unread))) << prompts.first().text.toStdString();
    // The cart file holds what was taken, and only that.
    int written = 0;
    // The restore rewrote the file by itself, as no save is called here. For the cut file nothing
    // is kept, and a file that is not there counts as 0 elements too.
    for (QDomElement e = cartRoot().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++written;
    EXPECT_EQ(written, checked.kept.size());
}

// Amounts from 1 to 1000 pass: 1000 is kept, while 0, -5, 1001, a missing amount and one that is
// no number are left out with their reason. The projects with a bad amount also name a file that
// is not there, yet the message speaks of the amount, so that is checked first. Of twelve
// positions left out ten are named and the others counted as "2 weitere". Numbers in the messages
// are grouped the German way, 1001 as 1.001.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckedCartFile,
    ::testing::Values(
        CheckedCase{"AmountZero", "<foto path=\"%1\" count=\"0\" articleid=\"5001\"/>", 1, {2},
                    "Fotoabzug 10x15 Standard, Foto „other.jpg“: die Anzahl 0 ist nicht möglich; möglich sind 1 "
                    "bis 1000 Stück"},
        CheckedCase{"NoAmount", "<foto path=\"%1\" articleid=\"5001\"/>", 1, {2},
                    "Fotoabzug 10x15 Standard, Foto „other.jpg“: die Position nennt keine Anzahl; möglich sind 1 "
                    "bis 1000 Stück"},
        CheckedCase{"ProjectAmountZero", "<printfun savefile=\"%2\" count=\"0\" articleid=\"1001\"/>", 1, {2},
                    "Fotobuch A4: die Anzahl 0 ist nicht möglich"},
        CheckedCase{"LargestAmount", "<foto path=\"%1\" count=\"1000\" articleid=\"5001\"/>", 1, {2, 1000}, ""},
        CheckedCase{"AmountMinusFive", "<foto path=\"%1\" count=\"-5\" articleid=\"5001\"/>", 1, {2},
                    "Fotoabzug 10x15 Standard, Foto „other.jpg“: die Anzahl -5 ist nicht möglich; möglich sind 1 "
                    "bis 1000 Stück"},
        CheckedCase{"AmountThousandOne", "<foto path=\"%1\" count=\"1001\" articleid=\"5001\"/>", 1, {2},
                    "die Anzahl 1.001 ist nicht möglich"},
        CheckedCase{"AmountTwoBillion", "<foto path=\"%1\" count=\"2000000000\" articleid=\"5001\"/>", 1, {2},
                    "die Anzahl 2.000.000.000 ist nicht möglich"},
        CheckedCase{"AmountNoNumber", "<foto path=\"%1\" count=\"zwei\" articleid=\"5001\"/>", 1, {2},
                    "die Anzahl „zwei“ ist keine Zahl"},
        CheckedCase{"ProjectAmountTwoBillion", "<printfun savefile=\"%2\" count=\"2000000000\" articleid=\"1001\"/>", 1,
                    {2}, "Fotobuch A4: die Anzahl 2.000.000.000 ist nicht möglich"},
        CheckedCase{"UnknownArticle", "<foto path=\"%1\" count=\"1\" articleid=\"4242\"/>", 1, {2},
                    "Artikel 4242, Foto „other.jpg“: der Artikel 4242 ist nicht im Katalog"},
        CheckedCase{"UnknownShippingGroup", "<foto path=\"%1\" count=\"1\" articleid=\"5099\"/>", 1, {2},
                    "der Artikel kann zurzeit nicht bestellt werden"},
        CheckedCase{"MissingPhoto", "<foto path=\"%2\" count=\"1\" articleid=\"5001\"/>", 1, {2},
                    "Fotoabzug 10x15 Standard, Foto „gone.jpg“: das Foto „"},
        CheckedCase{"MissingProjectFile", "<printfun savefile=\"%2\" count=\"1\" articleid=\"1001\"/>", 1, {2},
                    "Fotobuch A4: die Projektdatei „"},
        CheckedCase{"TwelveLeftOut", "<foto path=\"%2\" count=\"1\" articleid=\"5001\"/>", 12, {2},
                    "gone.jpg“ fehlt\n… und 2 weitere\n\nDie ursprüngliche Warenkorbdatei"},
        CheckedCase{"TruncatedFile", nullptr, 1, {},
                    "Die Warenkorbdatei konnte nicht gelesen werden, der Warenkorb ist leer."}),
    [](const ::testing::TestParamInfo<CheckedCase>& info) { return std::string(info.param.name); });

TEST_F(CartFile, APhotoCopyIsNeverWrittenOverAFileTheSetAsideCartFileNames)
{
    // The next print gets the id after the one the restored print takes.
    const int nextId = KXSequenceGenerator::current() + 2;
    // Puts a file exactly where the next print's copy would go. If the last id given out is 40,
    // the restored print takes 41 and the next one 42, so this is 42_new.jpg.
    const QString named = KXCartFixture::writePhoto(
        QDir(KXDirectoryConfig::fotoOrderPath()).filePath(QStringLiteral("%1_new.jpg").arg(nextId)), Qt::magenta);
    const QByteArray namedBytes = readBytes(named);
    // The amount -5 makes the second position fail. Its photo is then named by the set-aside file
    // alone and belongs to no position in the cart.
    writeBytes(KXOrderSaver::cartFile(),
               QStringLiteral("<shopcart version=\"2.0\" count=\"2\">"
                              "<foto path=\"%1\" count=\"1\" articleid=\"5001\"/>"
                              "<foto path=\"%2\" count=\"-5\" articleid=\"5001\"/></shopcart>")
                   .arg(photo(QStringLiteral("kept.jpg"), Qt::green), named)
                   .toUtf8());
    saver()->restoreRecentOrder();
    ASSERT_EQ(KXOrderGroup::instance()->allActiveOrderItems().size(), 1);

    const KXOrderItem* print = fixture.addPrint(photo(QStringLiteral("new.jpg"), Qt::blue));
    // The test rests on this forecast; with another id the names would not collide and nothing
    // would be tested.
    ASSERT_EQ(print->ID(), nextId);
    ASSERT_TRUE(saver()->saveAll());
    settle();
    ASSERT_TRUE(saver()->saveAll());
    const QString copy = cartElements().value(nextId).attribute(QStringLiteral("path"));
    // The name being taken, the copy moves to another one: 42_2_new.jpg in the example, not
    // 42_new.jpg.
    EXPECT_EQ(QFileInfo(copy).fileName(), QStringLiteral("%1_2_new.jpg").arg(nextId));
    EXPECT_EQ(QImage(copy).pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(readBytes(named), namedBytes);
}

// A restore of many positions shows its progress, which offers to give it
// up: what was read until then stays in the cart and the file follows it,
// the original is set aside unchanged, and the message says that the rest
// was left out because the restore was given up.
TEST_F(CartFile, ARestoreGivenUpKeepsWhatWasReadAndSetsTheFileAside)
{
    // Enough positions for the restore to take so long that its progress is shown and can be given
    // up before the end.
    const int positions = 30000;
    const QString good = photo(QStringLiteral("good.jpg"), Qt::green);
    QString text = QStringLiteral("<shopcart version=\"2.0\" count=\"%1\">").arg(positions);
    for (int i = 0; i < positions; ++i)
        text += QStringLiteral("<foto path=\"%1\" count=\"1\" articleid=\"5001\" orderitemid=\"%2\"/>").arg(good).arg(i + 1);
    text += QStringLiteral("</shopcart>");
    const QByteArray original = text.toUtf8();
    writeBytes(KXOrderSaver::cartFile(), original);
    QString title;
    int shownAt = -1;
    QTimer looking;
    // Runs while restoreRecentOrder() is still working, whenever the restore lets events be
    // processed. The timer is declared after the variables it writes to and so is destroyed before
    // them.
    QObject::connect(&looking, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(widget);
            // Given up once positions are being taken in (on a busy machine the
            // progress may show while the file is still being read).
            if (dialog && dialog->isVisible() && dialog->findChild<QPushButton*>() && dialog->value() > 0) {
                // Stopped before the click, so that the restore is given up once and the title and
                // value noted stay those of that moment.
                looking.stop();
                title = dialog->windowTitle();
                shownAt = dialog->value();
                dialog->findChild<QPushButton*>()->click();
                return;
            }
        }
    });
    looking.start(20);

    saver()->restoreRecentOrder();
    EXPECT_EQ(title, QStringLiteral("Warenkorb wiederherstellen"));
    const int kept = KXOrderGroup::instance()->allActiveOrderItems().size();
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, positions);
    // The value counts positions already taken in. Some more may follow before the click takes
    // effect, so the cart can hold more than shown but not fewer.
    EXPECT_GE(kept, shownAt);
    EXPECT_TRUE(saver()->restoreFailed());
    const QList<KXPrompt> prompts = KXRequest::recordedPrompts();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts.first().text.contains(
        QStringLiteral("weitere Positionen: das Wiederherstellen wurde abgebrochen")))
        << prompts.first().text.toStdString();
    EXPECT_EQ(readBytes(saver()->unreadFile()), original);
    // The next start finds what was kept, and says nothing.
    restart();
    EXPECT_EQ(KXOrderGroup::instance()->allActiveOrderItems().size(), kept);
    // The one message is the one from before: restart() keeps the recorded prompts, so a second
    // would be counted here. The rewritten file is whole and gives no cause for a warning.
    EXPECT_EQ(KXRequest::recordedPrompts().size(), 1);
}

// The paper and border colour of a restored print's class: the position's
// own, else the root's key of the class; a paper the class's shipping
// group does not offer (or none) gives its first offered one, no colour
// white.
struct ClassPropertiesCase
{
    const char* name;
    // The paper types offered by shipping group 2, by number: matt is 2 and glossy is 1. The order
    // counts, because the first one is used when nothing suitable is stored.
    QList<int> offered;
    const char* rootAttributes;
    const char* positionAttributes;
    int paperType;
    const char* borderColor;
};

void PrintTo(const ClassPropertiesCase& c, std::ostream* os)
{
    *os << c.name;
}

class RestoredClassProperties : public CartFile, public ::testing::WithParamInterface<ClassPropertiesCase>
{
protected:
    // The catalogue keeps the offered papers beyond the test and CartFile::TearDown() does not
    // reset them, so this is done here before the common clearing.
    void TearDown() override
    {
        KXArticleCatalogue::instance()->setPaperTypes(2, {});
        CartFile::TearDown();
    }
};

TEST_P(RestoredClassProperties, ComeFromThePositionThenTheRootThenTheShippingGroup)
{
    const ClassPropertiesCase& c = GetParam();
    // Has to be set before the restore, which compares the stored paper with this list.
    KXArticleCatalogue::instance()->setPaperTypes(2, c.offered);
    writeBytes(KXOrderSaver::cartFile(),
               QStringLiteral("<shopcart version=\"2.0\" count=\"1\" %1><foto path=\"%2\" count=\"1\" "
                              "articleid=\"5001\" %3/></shopcart>")
                   .arg(QString::fromUtf8(c.rootAttributes), photo(QStringLiteral("a.jpg"), Qt::red),
                        QString::fromUtf8(c.positionAttributes))
                   .toUtf8());

    saver()->restoreRecentOrder();

    ASSERT_EQ(KXOrderGroup::instance()->allActiveOrderItems().size(), 1);
    const KXArticleClassPropertyManager* properties = KXArticleClassPropertyManager::instance();
    // Class 0x8000 is that of article 5001; the value is read from the class, even where the file
    // gave it at the position.
    EXPECT_EQ(properties->paperType(KXArticleClass(0x8000)).value(), c.paperType);
    EXPECT_EQ(properties->borderColor(KXArticleClass(0x8000)), QColor(QString::fromUtf8(c.borderColor)));
}

// With 2 and 1 offered and nothing stored, 2 is taken as the first in the list, not the lowest.
// The root's glossy is offered and gives 1; where the position says matt, this wins over the root
// and gives 2. With only 2 offered, glossy is turned down and 2 is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoredClassProperties,
    ::testing::Values(
        ClassPropertiesCase{"NoneStored", {2, 1}, "", "", 2, "#ffffff"},
        ClassPropertiesCase{"TheRootsKeys", {2, 1},
                            "papertype-standardfotos=\"glossy\" bordercolor-standardfotos=\"#123456\"", "", 1,
                            "#123456"},
        ClassPropertiesCase{"ThePositionsOwnBeforeTheRoots", {2, 1},
                            "papertype-standardfotos=\"glossy\" bordercolor-standardfotos=\"#123456\"",
                            "papertype=\"matt\" bordercolor=\"#abcdef\"", 2, "#abcdef"},
        ClassPropertiesCase{"APaperNotOffered", {2}, "papertype-standardfotos=\"glossy\"", "", 2, "#ffffff"}),
    [](const ::testing::TestParamInfo<ClassPropertiesCase>& info) { return std::string(info.param.name); });

// An element of another name is no position but counts as read when its
// article is known; one whose article is unknown is left out and named,
// and the progress does not count it.
TEST_F(CartFile, AnElementOfAnotherNameAdvancesTheProgressOnlyWithAKnownArticle)
{
    writeBytes(KXOrderSaver::cartFile(),
               QStringLiteral("<shopcart version=\"2.0\" count=\"3\"><foto path=\"%1\" count=\"1\" articleid=\"5001\"/>"
                              "<anders count=\"1\" articleid=\"5001\"/><anders count=\"1\" articleid=\"4242\"/></shopcart>")
                   .arg(photo(QStringLiteral("a.jpg"), Qt::red))
                   .toUtf8());
    const KXCartFileContent content = KXCartFileContent::read(KXOrderSaver::cartFile());
    ASSERT_FALSE(content.root().isNull());
    KXProgressDialogController progress;
    progress.openProgress(QStringLiteral("Warenkorb wiederherstellen"), 0);
    // Used directly and not through the saver, so that the progress and the list of what was left
    // out can be looked at. The positions still go into the shared cart.
    KXCartFileReader reader(content, &progress);

    EXPECT_EQ(reader.read(), KXCartFileReader::Incomplete);
    // The print and the "anders" element with article 5001 count, the one with 4242 does not: 2 of
    // 3. Only the print becomes a position, and only the unknown article is in leftOut(). The
    // progress is read before it is closed.
    EXPECT_EQ(progress.progress(), 2);
    progress.closeProgress();
    EXPECT_EQ(KXOrderGroup::instance()->allActiveOrderItems().size(), 1);
    EXPECT_EQ(reader.leftOut().size(), 1);
}
