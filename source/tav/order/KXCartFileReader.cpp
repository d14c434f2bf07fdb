/*
 * Fills the cart from a file content that was already read and checked. read() empties the cart,
 * takes the elements one by one through readPosition(), lets the orders update once, and only then
 * restores the group declarations and the links between bundled projects, since both look up
 * positions already in the cart. In the helpers an empty string means success and other text is
 * the reason, which readPosition() collects in myLeftOut; that list decides between Complete and
 * Incomplete.
 */
#include "KXCartFileReader.h"

#include "KXAPMShippingGroupManager.h"
#include "KXArticle.h"
#include "KXArticleClassPropertyManager.h"
#include "KXCartFileContent.h"
#include "KXCartFileGroups.h"
#include "KXCartFileNames.h"
#include "KXCartPositionCheck.h"
#include "KXFotoModeController.h"
#include "KXFotoSafeContainer.h"
#include "KXItemFoto.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderSaver.h"
#include "KXProgramVersion.h"
#include "KXProgressDialogController.h"
#include "KXVersionConfig.h"

#include <QDebug>

namespace names = KXCartFileNames;

namespace {
// A photo is taken from both of the container's folders.
const int SAFE_CHILD_LOCATION = 3;
}

KXCartFileReader::KXCartFileReader(const KXCartFileContent& content, KXProgressDialogController* progress)
    : myContent(content), myProgress(progress), myRoot(content.root())
{
}

KXCartFileReader::Result KXCartFileReader::read()
{
    const QString version = myRoot.attribute(names::version());
    const KXProgramVersion programVersion = KXProgramVersion::decode(myRoot.attribute(names::programVersion()));
    // The count is only used for the progress display; a missing or wrong one changes nothing
    // about which positions are read.
    myProgress->setSteps(myRoot.attribute(names::count()).toInt());
    KXOrderGroup* cart = KXOrderGroup::instance();
    // The former state is kept and put back at the end, so a caller that had already blocked the
    // cart's signals still has them blocked afterwards.
    const bool wasBlocked = cart->blockSignals(true);
    Result result = Ignored;
    myLeftOut.clear();
    myCancelled = false;
    // A file written by 7.2.0 is read by 7.2.0 and later but ignored by 7.1.0. The cart is emptied
    // only inside this branch, so an ignored file leaves it as it was.
    if (version == names::version20() && !(KXVersionConfig::currentVersion() < programVersion)) {
        cart->removeAll();
        int unread = 0;
        for (QDomElement element = myRoot.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
            // A group's declaration is no position (read after them).
            if (KXCartFileGroups::isGroupElement(element))
                continue;
            // Once cancelled, the short circuit keeps keepAnswering() from being called again, and
            // the loop goes on only to count the rest. Given up before the fourth of ten
            // positions, three have been handled and unread ends at 7.
            myCancelled = myCancelled || !myProgress->keepAnswering();
            if (myCancelled) {
                ++unread;
                continue;
            }
            // A position whose article is unknown does not advance.
            if (readPosition(element))
                myProgress->advance();
        }
        // All unread positions share one entry. Added after the loop, it stands behind the
        // positions that failed one by one.
        if (unread > 0)
            myLeftOut.append({KXCartPositionCheck::positionsNotRead(unread), KXCartPositionCheck::restoreCancelled()});
        // The orders take their positions in once, as each change would have
        // had them do.
        cart->internalUpdate();
        // Must follow internalUpdate(): a declaration is dropped when its group shows no positions
        // in the cart.
        KXCartFileGroups::read(myRoot);
        // Runs after the loop because a project may name a partner that comes later in the file.
        relinkBundledProjects();
        result = myLeftOut.isEmpty() ? Complete : Incomplete;
    }
    cart->blockSignals(wasBlocked);
    return result;
}

// Takes one element into the cart or records why not. The result only steers the progress: a
// problem with the article gives false, while a bad amount, photo or project is recorded and still
// gives true.
bool KXCartFileReader::readPosition(const QDomElement& element)
{
    const KXCartPositionCheck check(element);
    const KXArticle article = check.article();
    const QString articleProblem = check.articleProblem();
    if (!articleProblem.isEmpty()) {
        myLeftOut.append({check.description(), articleProblem});
        return false;
    }
    // An element of another name is passed over without an entry in myLeftOut, though its article
    // has been checked by then.
    if (element.tagName() != names::foto() && element.tagName() != names::printFun())
        return true;
    unsigned amount = 0;
    // The amount is checked before the photo or project, so a position with a bad one costs no
    // loading of its project file.
    QString problem = check.amountProblem(&amount);
    if (problem.isEmpty())
        problem = element.tagName() == names::foto() ? readFoto(article, element, amount)
                                                     : readPrintFun(article, element, amount);
    if (!problem.isEmpty())
        myLeftOut.append({check.description(), problem});
    return true;
}

QString KXCartFileReader::readFoto(const KXArticle& article, const QDomElement& element, unsigned amount)
{
    KXFoto photo(element.attribute(names::path()));
    // The container may return a photo with another path than the file names. photoChecked() then
    // knows nothing of it, and the photo is examined here instead, in the middle of the restore.
    if (KXFotoSafeContainer* container = KXFotoModeController::instance()->currentSafeContainer())
        photo = container->safeChild(photo, SAFE_CHILD_LOCATION);
    // Looked at beside the window when the file was read.
    const QString photoProblem = myContent.photoChecked(photo.path()) ? myContent.photoProblem(photo.path())
                                                                      : KXCartPositionCheck::photoProblem(photo.path());
    if (!photoProblem.isEmpty())
        return photoProblem;
    auto* item = new KXItemFoto(photo);
    KXOrderItem* position = KXOrderGroup::instance()->addItem(item, article, amount);
    if (!position) {
        // Until setParent() below, nothing else owns the item, so a refusal by the cart has to
        // delete it here.
        delete item;
        return KXCartPositionCheck::refusedByCart();
    }
    item->setParent(position);
    // Its order takes it in once at the end, not at each value.
    const bool wasBlocked = position->blockSignals(true);
    position->setEnableOptimization(element.attribute(names::optimize()) == QLatin1String("true"));
    position->setCropping(KXCropType(element.attribute(names::cropType())));
    // Paper and border colour belong to the article class, not to this position: of several prints
    // of one class, the last one read decides.
    readClassProperties(element, article);
    readIdAndTime(position, element);
    position->blockSignals(wasBlocked);
    return QString();
}

// Loads the project, compares its article, applies the add-ons and then adds the position. Each
// failure returns before addItem() or deletes the item, so no half-built position stays in the
// cart.
QString KXCartFileReader::readPrintFun(const KXArticle& article, const QDomElement& element, unsigned amount)
{
    const QFileInfo projectFile(element.attribute(names::saveFile()));
    const QString fileProblem = KXCartPositionCheck::projectFileProblem(projectFile);
    if (!fileProblem.isEmpty())
        return fileProblem;
    bool cancelled = false;
    std::shared_ptr<KXModel> model(
        KXModelLoadController::instance()->loadProjectFromFile(projectFile, KXModelLoadNormal, false, &cancelled));
    // Given up by the user, the position is left out like one that cannot
    // be read: the cart file is set aside and names it.
    if (!model)
        return cancelled ? KXCartPositionCheck::projectReadingCancelled(projectFile)
                         : KXCartPositionCheck::projectUnreadable(projectFile);
    // The checks so far approved the article named in the cart file. A project of another article
    // would enter the cart under the wrong one.
    if (model->article() != article) {
        qWarning("product converted");
        return KXCartPositionCheck::projectOfOtherProduct(projectFile);
    }
    model->addOnsRef().fromVbk(element);
    const QString bundled = element.attribute(names::bundledProjectId());
    // Only noted here, as the partner may not be loaded yet. If the cart refuses this position
    // below, relinkBundledProjects() does not find it and skips the link.
    if (!bundled.isEmpty())
        myBundles.insert(model->projectIdentifier().projectID(), bundled);
    const QString preview = element.attribute(names::iconFile());
    auto* item = new KXItemPrintFun(model, preview.isEmpty() ? QFileInfo() : QFileInfo(preview));
    item->setSaveFile(projectFile);
    KXOrderItem* position = KXOrderGroup::instance()->addItem(item, article, amount);
    if (!position) {
        delete item;
        return KXCartPositionCheck::refusedByCart();
    }
    item->setParent(position);
    const bool wasBlocked = position->blockSignals(true);
    readIdAndTime(position, element);
    position->blockSignals(wasBlocked);
    return QString();
}

// Sets paper and border colour for the article's class. The element's own attribute comes first,
// then the root's attribute for the class, then a fallback: the first paper offered, or white for
// the border.
void KXCartFileReader::readClassProperties(const QDomElement& element, const KXArticle& article) const
{
    const KXArticleClass articleClass = article.articleClass();
    KXArticleClassPropertyManager* properties = KXArticleClassPropertyManager::instance();
    const auto paperNamed = [](const QString& name) {
        // Value 0 stands for no paper named, which the steps below test for.
        return name.isEmpty() ? KXFotoPaperType::fromValue(0) : KXFotoPaperType(KXFotoPaperType::decode(name));
    };
    KXFotoPaperType paperType = paperNamed(element.attribute(names::paperType()));
    // With no papertype on the element and "glossy" on the root for this class, the paper becomes
    // glossy.
    if (paperType.value() == 0)
        paperType = paperNamed(myRoot.attribute(KXOrderSaver::paperTypeKey(articleClass)));
    const QList<KXFotoPaperType> offered =
        KXAPMShippingGroupManager::instance()->fotoPaperTypes(article.shippingGroupId());
    bool isOffered = false;
    for (const KXFotoPaperType& each : offered)
        isOffered = isOffered || each.value() == paperType.value();
    // A paper the shipping group no longer offers is replaced by its first one. An empty list of
    // offers replaces nothing, so the paper from the file stays.
    if (!isOffered && !offered.isEmpty())
        paperType = offered.first();
    if (paperType.value() != 0)
        properties->setPaperType(articleClass, paperType);

    const QString ownColor = element.attribute(names::borderColor());
    // A colour on the element that cannot be parsed does not fall back to the root's; it is
    // invalid, and the class keeps the colour it has.
    const QColor color(ownColor.isEmpty()
                           ? myRoot.attribute(KXOrderSaver::borderColorKey(articleClass), QStringLiteral("#ffffff"))
                           : ownColor);
    if (color.isValid())
        properties->setBorderColor(articleClass, color);
}

void KXCartFileReader::readIdAndTime(KXOrderItem* position, const QDomElement& element)
{
    bool ok = false;
    const int id = element.attribute(names::orderItemId()).toInt(&ok);
    // On failure toInt() returns 0, which could pass for an id from the file, so -1 is set
    // instead. A missing or damaged time likewise arrives as an invalid QDateTime.
    position->setID(ok ? id : -1);
    position->setAddedToShopCartDateTime(QDateTime::fromString(element.attribute(names::dateTimeAdded()), Qt::ISODate));
}

// Links both partners to each other, even if only one of them named the other in the file. Where
// both did, the second pass sets the same link again.
void KXCartFileReader::relinkBundledProjects() const
{
    const KXOrderGroup* cart = KXOrderGroup::instance();
    for (auto link = myBundles.constBegin(); link != myBundles.constEnd(); ++link) {
        const KXOrderItem* own = cart->findOrderItem(KXProjectIdentifier(link.key(), false));
        const KXOrderItem* partner = cart->findOrderItem(KXProjectIdentifier(link.value(), false));
        auto* ownItem = own ? qobject_cast<KXItemPrintFun*>(own->orderedItem()) : nullptr;
        auto* partnerItem = partner ? qobject_cast<KXItemPrintFun*>(partner->orderedItem()) : nullptr;
        // A partner that was left out, or an item that is no KXItemPrintFun, ends up null here;
        // the remaining project then stays in the cart without a link.
        if (!ownItem || !partnerItem)
            continue;
        ownItem->setBundledProjectIdentifier(partnerItem->model()->projectIdentifier(), partnerItem->model());
        partnerItem->setBundledProjectIdentifier(ownItem->model()->projectIdentifier(), ownItem->model());
    }
}
