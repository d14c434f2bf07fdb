/*
 * Turns the cart into an XML file and back, and deletes photo copies, previews and project files
 * that go out of use. Saving has two steps: cartContent builds numbered bytes from the live cart,
 * and writeCart puts them on disk under myFileMutex, dropping older numbers. Restoring parses on a
 * reader thread, then takes the positions into KXOrderGroup. Removals collect file names while the
 * positions are still in the cart, let the cart change, then delete through removeOwnFiles. A file
 * read incompletely is marked by markUnread and moved away by setAsideUnreadFile before writeCart
 * touches its path.
 */
#include "KXOrderSaver.h"

#include "KXApplicationController.h"
#include "KXArticle.h"
#include "KXArticleClassEnum.h"
#include "KXArticleClassPropertyManager.h"
#include "KXCartFileCheck.h"
#include "KXCartFileContent.h"
#include "KXCartFileGroups.h"
#include "KXCartFileNames.h"
#include "KXCartFileReader.h"
#include "KXCartPreviewWriter.h"
#include "KXCrashPoint.h"
#include "KXDirectoryConfig.h"
#include "KXEditorDockBuilder.h"
#include "KXItemFoto.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOwnThreadPool.h"
#include "KXProgressDialogController.h"
#include "KXRequestCommon.h"
#include "KXVersionConfig.h"
#include "KXXMLBuilder.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMutexLocker>
#include <QSet>
#include <QSaveFile>
#include <QtConcurrent>

#include <memory>

namespace names = KXCartFileNames;

namespace {
QString cartClassKey(const QString& prefix, const KXArticleClass& articleClass)
{
    if (articleClass.mask() == 0)
        return prefix;
    return prefix + QLatin1Char('-') + KXEnumWrapper<KXArticleClassEnum>::fromValue(articleClass.mask()).encode();
}

// A folder whose files the cart may remove: never the root, the home
// folder or an unset one, whatever the configuration says.
QString cartRemovableFolder(const QString& configured)
{
    if (configured.trimmed().isEmpty())
        return QString();
    // Cleaned before comparing, so that another spelling of the home folder is refused too:
    // "/home/u/cart/.." becomes "/home/u".
    const QString folder = QDir::cleanPath(QDir(configured).absolutePath());
    if (folder == QLatin1String("/") || folder == QDir::cleanPath(QDir::homePath()))
        return QString();
    return folder;
}
}

QString KXOrderSaver::cartFile()
{
    return KXDirectoryConfig::shopCartPath() + QStringLiteral("/shopcart.vbk");
}

QString KXOrderSaver::paperTypeKey(const KXArticleClass& articleClass)
{
    return cartClassKey(names::paperType(), articleClass);
}

QString KXOrderSaver::borderColorKey(const KXArticleClass& articleClass)
{
    return cartClassKey(names::borderColor(), articleClass);
}

void KXOrderSaver::setupInstance()
{
    watchCart();
}

void KXOrderSaver::watchCart()
{
    KXOrderGroup* cart = KXOrderGroup::instance();
    // Calling this again for the same cart changes nothing, so the methods that need the watch
    // call it first without checking.
    if (cart == myWatchedCart)
        return;
    myWatchedCart = cart;
    myCartHadPositions = !cart->isEmpty();
    connect(cart, &KXOrderGroup::orderContentChanged, this, &KXOrderSaver::cartContentChanged, Qt::UniqueConnection);
    // The watch compares addresses only: a new cart created where a destroyed one lay would pass
    // for watched and stay unconnected. The inner check keeps the late end of an older cart from
    // clearing the watch on a newer one.
    connect(cart, &QObject::destroyed, this, [this, cart] {
        if (myWatchedCart == cart)
            myWatchedCart = nullptr;
    });
}

void KXOrderSaver::cartContentChanged()
{
    // Only the step from some positions to none removes the file. A cart that is empty from the
    // start, as before a restore, may report changes without costing the user the saved file.
    const bool hasPositions = !KXOrderGroup::instance()->isEmpty();
    // The last position went: the next start must not bring it back.
    if (myCartHadPositions && !hasPositions)
        writeCart(Content{QByteArray(), myNextGeneration++});
    myCartHadPositions = hasPositions;
}

bool KXOrderSaver::saveAll()
{
    return writeCart(cartContent());
}

void KXOrderSaver::updateOrder()
{
    if (!KXOrderGroup::instance()->isEmpty())
        saveAll();
}

KXOrderSaver::Content KXOrderSaver::cartContent()
{
    watchCart();
    QDomDocument document;
    QDomElement root = document.createElement(names::shopcart());
    root.setAttribute(names::version(), names::version20());
    root.setAttribute(names::programVersion(), KXVersionConfig::currentVersion().prettyPrinted());
    document.appendChild(root);
    const KXOrderGroup* cart = KXOrderGroup::instance();
    int saved = 0;
    for (const KXOrderItem* position : cart->allActiveOrderItems()) {
        // What was transmitted is ordered: a restart must not order it again.
        if (cart->isTransmitted(position->shippingGroupId()))
            continue;
        // Each builder answers a null element for an item that is not its kind. A position that
        // both refuse is neither saved nor counted.
        QDomElement element = fotoElement(document, root, *position);
        if (element.isNull())
            element = printFunElement(root, *position);
        if (element.isNull())
            continue;
        element.setAttribute(names::count(), position->amount());
        element.setAttribute(names::orderItemId(), position->ID());
        element.setAttribute(names::dateTimeAdded(), position->addedToShopCartDateTime().toString(Qt::ISODate));
        element.setAttribute(names::bundledProjectId(), position->bundledProjectIdentifier().projectID());
        position->article().toIdAttribute(element);
        root.appendChild(element);
        ++saved;
    }
    // Set after the loop, because it counts what was saved and not what the cart holds: five
    // positions, two of them transmitted, give 3.
    root.setAttribute(names::count(), saved);
    if (saved > 0)
        KXCartFileGroups::write(root);
    // The number is taken together with the bytes, so that writeCart can tell which of two
    // contents is newer, even if they arrive in the wrong order. The counter itself has no lock;
    // only the writing does.
    return Content{saved > 0 ? document.toByteArray(2) : QByteArray(), myNextGeneration++};
}

QDomElement KXOrderSaver::fotoElement(QDomDocument& document, QDomElement& root, const KXOrderItem& position)
{
    const auto* item = qobject_cast<const KXItemFoto*>(position.orderedItem());
    if (!item)
        return QDomElement();
    QDomElement element = document.createElement(names::foto());
    element.setAttribute(names::path(), myCopies.pathToSave(position, item->foto()));
    element.setAttribute(names::cropType(), position.cropping().encode());
    element.setAttribute(names::optimize(), position.optimizationEnabled() ? QStringLiteral("true") : QStringLiteral("false"));
    const KXArticle article = position.article();
    const KXArticleClass articleClass = article.articleClass();
    const KXArticleClassPropertyManager* properties = KXArticleClassPropertyManager::instance();
    // Paper type and border colour belong to the class, not to the position, so they go on the
    // root. A second print of the same class sets the same attribute again instead of adding one.
    if (article.canHaveBorderColor())
        root.setAttribute(borderColorKey(articleClass), properties->borderColor(articleClass).name());
    root.setAttribute(paperTypeKey(articleClass), properties->paperType(articleClass).encode());
    return element;
}

QDomElement KXOrderSaver::printFunElement(QDomElement& root, const KXOrderItem& position) const
{
    const auto* item = qobject_cast<const KXItemPrintFun*>(position.orderedItem());
    // Without its model a project has no product name or add-ons to write; the null element makes
    // cartContent pass the position over.
    if (!item || !item->model())
        return QDomElement();
    QDomElement element = KXXMLBuilder::buildDomElement(root, names::printFun());
    element.setAttribute(names::saveFile(), item->saveFile().absoluteFilePath());
    element.setAttribute(names::productName(), item->model()->orderTxtName());
    element.setAttribute(names::iconFile(), item->iconFile().absoluteFilePath());
    item->model()->addOns().toVbk(element);
    return element;
}

bool KXOrderSaver::writeCart(const Content& content, const QString& crashPoint)
{
    QMutexLocker locker(&myFileMutex);
    // With 7 written, a late 6 is dropped and reported as success, since newer content has already
    // been handled. An equal number is written again, and 0 stands for unnumbered content that
    // skips the check.
    if (content.generation != 0 && content.generation < myWrittenGeneration)
        return true;
    // Has to come before both the removal and the write below, which would otherwise destroy the
    // file that was not read completely. If it cannot be moved, nothing is written.
    if (!setAsideUnreadFile())
        return false;
    // The maximum keeps unnumbered content from lowering the mark: after 7, writing content
    // numbered 0 leaves it at 7.
    myWrittenGeneration = qMax(myWrittenGeneration, content.generation);
    if (content.bytes.isEmpty()) {
        if (!crashPoint.isEmpty())
            KXCrashPoint::reach(crashPoint);
        // A file that does not exist is already the wanted state and counts as success.
        return !QFile::exists(cartFile()) || QFile::remove(cartFile());
    }
    QDir().mkpath(KXDirectoryConfig::shopCartPath());
    QSaveFile file(cartFile());
    // A short write counts as a failure too. Returning before commit makes QSaveFile discard its
    // temporary file, so the previous cart file stays whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(content.bytes) != content.bytes.size())
        return false;
    if (!crashPoint.isEmpty())
        KXCrashPoint::reach(crashPoint);
    return file.commit();
}

bool KXOrderSaver::setAsideUnreadFile()
{
    if (!myUnreadPending)
        return true;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    QString target = cartFile() + QStringLiteral(".unread-") + stamp;
    // Two files set aside within the same second would share a name; the later ones get "-1", "-2"
    // and so on after the stamp, so an earlier one is not replaced.
    for (int n = 1; QFile::exists(target); ++n)
        target = cartFile() + QStringLiteral(".unread-%1-%2").arg(stamp).arg(n);
    // On failure myUnreadPending stays true, so the next write or removal tries the move again
    // before it does anything else.
    if (QFile::exists(cartFile()) && !QFile::rename(cartFile(), target)) {
        qWarning().noquote() << "cart file not read completely could not be set aside:" << target;
        return false;
    }
    myUnreadFile = target;
    myUnreadPending = false;
    return true;
}

QString KXOrderSaver::unreadFile() const
{
    QMutexLocker locker(&myFileMutex);
    return myUnreadFile;
}

void KXOrderSaver::markUnread(const QSet<QString>& named)
{
    myCopies.reserve(named);
    QMutexLocker locker(&myFileMutex);
    // This only marks: the move happens in setAsideNow or at the next writeCart. The protected
    // names add up over several calls and stay for the life of this object.
    myUnreadPending = true;
    myProtectedFiles.unite(named);
}

QString KXOrderSaver::setAsideNow()
{
    QMutexLocker locker(&myFileMutex);
    // A file that could not be moved stays where it is, and nothing overwrites it.
    return setAsideUnreadFile() ? myUnreadFile : cartFile();
}

namespace {
// One thread of its own, so that the reading never queues behind
// background work on the shared pool.
QThreadPool& cartReaders()
{
    static KXOwnThreadPool pool(1);
    return pool;
}

// The file read, checked, parsed and its prints' photos looked at beside
// the window, which keeps answering; the progress offers to give it up.
KXCartFileContent readAside(const QString& path, KXProgressDialogController* progress)
{
    // Shared with the reading, not a local flag by reference: after giving up, this function
    // returns while the reader may still be looking at it.
    const auto stop = std::make_shared<std::atomic<bool>>(false);
    const QFuture<KXCartFileContent> reading =
        QtConcurrent::run(&cartReaders(), [path, stop] { return KXCartFileContent::read(path, stop.get()); });
    if (progress->waitFor(reading))
        return reading.result();
    // Given up: the reading ends on its own soon after, unseen.
    stop->store(true);
    return KXCartFileContent::cancelledReading();
}

// The parsed file of a large cart takes a while to free: beside the window
// too, once nothing else holds it.
void letGoAside(std::shared_ptr<const KXCartFileContent> content)
{
    // Only the reading thread holds it from here: no copy of the functor
    // on this side can be the last to let go.
    auto* held = new std::shared_ptr<const KXCartFileContent>(std::move(content));
    QtConcurrent::run(&cartReaders(), [held] { delete held; });
}
}

void KXOrderSaver::restoreRecentOrder()
{
    watchCart();
    if (!QFile::exists(cartFile()))
        return;
    // The file is read at every start: one that cannot be taken whole is
    // set aside unchanged at once, so that the next start is clean, and the
    // user is told where it lies.
    KXProgressDialogController progress;
    progress.openProgress(tr("Warenkorb wiederherstellen"), 0);
    auto content = std::make_shared<const KXCartFileContent>(readAside(cartFile(), &progress));
    if (content->root().isNull()) {
        progress.closeProgress();
        // The file can vanish between the check above and the reading; then there is nothing to
        // set aside or to warn about.
        if (!content->exists())
            return;
        // The mark comes first, because setAsideUnreadFile does nothing while no unread file is
        // pending.
        markUnread(content->filesToKeep());
        const QString keptFile = setAsideNow();
        if (content->isCancelled()) {
            qWarning().noquote() << "cart file reading cancelled:" << QFileInfo(cartFile()).absoluteFilePath();
            myRestoreFailed = true;
            KXRequestCommon::instance()->showRestoreCartFailedWarning(
                {tr("Alle Positionen: das Wiederherstellen wurde abgebrochen")}, keptFile);
            return;
        }
        qWarning().noquote() << QStringLiteral("Could not open shopcart file: %1").arg(QFileInfo(cartFile()).absoluteFilePath())
                             << KXCartFileCheck::describe(content->verdict());
        KXRequestCommon::instance()->warnCartFileUnreadable(keptFile, KXCartFileCheck::describeForUser(content->verdict()));
        return;
    }
    KXApplicationController::instance()->loadStuff();
    QList<KXCartFileReader::LeftOut> leftOut;
    KXCartFileReader::Result result = KXCartFileReader::Complete;
    {
        // The reader refers to the content, so it ends with this block, before the content is
        // handed to letGoAside.
        KXCartFileReader reader(*content, &progress);
        result = reader.read();
        leftOut = reader.leftOut();
    }
    // The cart page works with the editor's docks: those not built yet are
    // built here a dock at a time, the window answering between them, not
    // all at once when the page is entered.
    KXEditorDockBuilder* docks = KXEditorDockBuilder::instance();
    progress.keepAnswering();
    while (!docks->isBuilt()) {
        docks->buildOneStep();
        progress.keepAnswering();
    }
    progress.closeProgress();
    // Brings the watch in line with the restored cart, so that removing its last position later
    // counts as the step to empty and removes the file.
    myCartHadPositions = !KXOrderGroup::instance()->isEmpty();
    // Every result but Complete protects the file, but only Incomplete moves it at once below; for
    // the others it lies in place until the next write or removal. The names are taken before the
    // content is given away.
    if (result != KXCartFileReader::Complete)
        markUnread(content->filesToKeep());
    letGoAside(std::move(content));
    if (result == KXCartFileReader::Incomplete) {
        myRestoreFailed = true;
        const QString keptFile = setAsideNow();
        // The file follows the cart again: what was taken, without what was left out.
        saveAll();
        QStringList named;
        for (const KXCartFileReader::LeftOut& position : leftOut)
            named << QStringLiteral("%1: %2").arg(position.position, position.reason);
        KXRequestCommon::instance()->showRestoreCartFailedWarning(named, keptFile);
    }
    KXApplicationController::instance()->changeTo(KXProgramModeCart);
}

void KXOrderSaver::cleanup(bool keepCart)
{
    if (keepCart) {
        // The cart is left for good: its previews are finished first.
        KXCartPreviewWriter::instance()->finishAll();
        saveAll();
        return;
    }
    removeAll();
}

QStringList KXOrderSaver::ownFiles() const
{
    return myCopies.scheduledCopies() + filesOf(KXOrderGroup::instance()->allActiveOrderItems());
}

QStringList KXOrderSaver::filesOf(const KXOrderItemList& positions)
{
    QStringList files;
    for (const KXOrderItem* position : positions) {
        const KXOrderableItem* item = position->orderedItem();
        if (!item)
            continue;
        // This may be a photo lying anywhere on the disk. Listing it here deletes nothing:
        // removeOwnFiles passes over what lies outside the cart's folders.
        if (const auto* print = qobject_cast<const KXItemFoto*>(item))
            files << print->foto().path();
        for (const QFileInfo& file : {item->saveFile(), item->iconFile()}) {
            if (!file.filePath().isEmpty())
                files << file.absoluteFilePath();
        }
    }
    return files;
}

void KXOrderSaver::removeAll()
{
    watchCart();
    // Collected first, since the list is read from the positions that are about to leave the cart.
    const QStringList files = ownFiles();
    KXOrderGroup* cart = KXOrderGroup::instance();
    QSet<QString> kept;
    {
        // Copied instead of holding the lock: emptying the cart can reach writeCart through
        // cartContentChanged, and that locks the same non-recursive mutex, which would hang.
        QMutexLocker locker(&myFileMutex);
        kept = myProtectedFiles;
    }
    // Emptying the cart removes the previews of its positions: the ones a
    // file not read completely names are taken from their items first.
    for (const KXOrderItem* position : cart->allActiveOrderItems()) {
        KXOrderableItem* item = position->orderedItem();
        if (item && !item->iconFile().filePath().isEmpty() && kept.contains(item->iconFile().absoluteFilePath())) {
            KXCartPreviewWriter::instance()->finish(item->iconFile().absoluteFilePath());
            item->setIconFile(QFileInfo());
        }
    }
    cart->removeAll();
    // Needed even though the watch removes the file with the last position: a cart that was
    // already empty makes no such step, and its file would stay. The cart file goes before the
    // files it names.
    writeCart(Content{QByteArray(), myNextGeneration++});
    removeOwnFiles(files);
}

void KXOrderSaver::removeTransmitted(const KXShippingGroupIdList& ids)
{
    watchCart();
    KXOrderGroup* cart = KXOrderGroup::instance();
    KXOrderItemList ordered;
    for (KXOrderItem* position : cart->orderedItems()) {
        if (ids.contains(position->shippingGroupId()))
            ordered << position;
    }
    const QStringList files = filesOf(ordered) + copiesOf(ordered);
    cart->cleanupTransmitted(ids);
    // Saved before the files are deleted, so that the cart file on disk stops naming them first.
    saveAll();
    removeUnused(files);
}

void KXOrderSaver::removeOrdered(const KXOrderItemList& positions)
{
    watchCart();
    const QStringList files = filesOf(positions) + copiesOf(positions);
    KXOrderGroup* cart = KXOrderGroup::instance();
    for (KXOrderItem* position : positions)
        cart->remove(position);
    removeUnused(files);
}

void KXOrderSaver::removeUnused(const QStringList& files) const
{
    const KXOrderItemList remaining = KXOrderGroup::instance()->allActiveOrderItems();
    // Built by the same two functions as the candidates, so equal files have equal strings. If two
    // prints share a photo copy and one is ordered, the copy is found here and stays.
    const QStringList used = filesOf(remaining) + copiesOf(remaining);
    const QSet<QString> stillUsed(used.cbegin(), used.cend());
    QStringList unused;
    for (const QString& file : files) {
        if (!stillUsed.contains(file))
            unused << file;
    }
    removeOwnFiles(unused);
}

QStringList KXOrderSaver::copiesOf(const KXOrderItemList& positions) const
{
    QStringList copies;
    for (const KXOrderItem* position : positions) {
        if (const auto* print = qobject_cast<const KXItemFoto*>(position->orderedItem())) {
            const QString copy = myCopies.scheduledCopy(*position, print->foto());
            if (!copy.isEmpty())
                copies << copy;
        }
    }
    return copies;
}

bool KXOrderSaver::isProtected(const QString& file) const
{
    // Takes the mutex itself, so a caller must not hold it already.
    QMutexLocker locker(&myFileMutex);
    return myProtectedFiles.contains(file);
}

void KXOrderSaver::removeOwnFiles(const QStringList& paths) const
{
    if (paths.isEmpty())
        return;
    // The folders once for all files: a cart of 50,000 prints names a
    // photo for each, and each look at a folder makes sure it exists.
    QStringList folders;
    for (const QString& configured : {KXDirectoryConfig::shopCartPath(), KXDirectoryConfig::fotoOrderPath()}) {
        // A refused folder is only left out, and files in it stay. The slash added to an accepted
        // one keeps "/data/cart" from matching "/data/cart2/a.jpg".
        const QString folder = cartRemovableFolder(configured);
        if (folder.isEmpty())
            qWarning().noquote() << "cart folder refused for removing files:" << configured;
        else
            folders << folder + QLatin1Char('/');
    }
    const QString ownCartFile = cartFile();
    QSet<QString> seen;
    for (const QString& path : paths) {
        const QString file = QFileInfo(path).absoluteFilePath();
        const int known = seen.size();
        seen.insert(file);
        // An unchanged size means the file was in the set already: three before and three after
        // the insert, so this path is a repeat.
        if (seen.size() == known || file == ownCartFile || isProtected(file))
            continue;
        for (const QString& folder : qAsConst(folders)) {
            if (!file.startsWith(folder))
                continue;
            // Cancelled before the removal, so that a preview still waiting to be written does not
            // bring the file back.
            if (KXCartPreviewWriter::exists())
                KXCartPreviewWriter::instance()->cancel(file);
            QFile::remove(file);
            // One matching folder is enough; if one folder lies inside the other, the file would
            // match twice.
            break;
        }
    }
}
