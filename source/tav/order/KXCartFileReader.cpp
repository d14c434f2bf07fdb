#include "KXCartFileReader.h"

#include "KXAPMShippingGroupManager.h"
#include "KXArticle.h"
#include "KXArticleClassPropertyManager.h"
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

#include <QCoreApplication>
#include <QDebug>
#include <QXmlStreamReader>

namespace names = KXCartFileNames;

namespace {
// A photo is taken from both of the container's folders.
const int SAFE_CHILD_LOCATION = 3;
}

KXCartFileReader::Result KXCartFileReader::read()
{
    const QString version = myRoot.attribute(names::version());
    const KXProgramVersion programVersion = KXProgramVersion::decode(myRoot.attribute(names::programVersion()));
    const int count = myRoot.attribute(names::count()).toInt();
    KXProgressDialogController progress;
    progress.openProgress(QCoreApplication::translate("KXOrderSaver", "Warenkorb wiederherstellen"), count, nullptr, false);
    progress.removeCancelAndCloseButtons();
    KXOrderGroup* cart = KXOrderGroup::instance();
    const bool wasBlocked = cart->blockSignals(true);
    Result result = Ignored;
    myLeftOut.clear();
    if (version == names::version20() && !(KXVersionConfig::currentVersion() < programVersion)) {
        cart->removeAll();
        for (QDomElement element = myRoot.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
            // A group's declaration is no position (read after them).
            if (KXCartFileGroups::isGroupElement(element))
                continue;
            // A position whose article is unknown does not advance.
            if (readPosition(element))
                progress.advance();
        }
        KXCartFileGroups::read(myRoot);
        relinkBundledProjects();
        result = myLeftOut.isEmpty() ? Complete : Incomplete;
    }
    cart->blockSignals(wasBlocked);
    progress.closeProgress();
    return result;
}

bool KXCartFileReader::readPosition(const QDomElement& element)
{
    const KXCartPositionCheck check(element);
    const KXArticle article = check.article();
    const QString articleProblem = check.articleProblem();
    if (!articleProblem.isEmpty()) {
        myLeftOut.append({check.description(), articleProblem});
        return false;
    }
    if (element.tagName() != names::foto() && element.tagName() != names::printFun())
        return true;
    unsigned amount = 0;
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
    if (KXFotoSafeContainer* container = KXFotoModeController::instance()->currentSafeContainer())
        photo = container->safeChild(photo, SAFE_CHILD_LOCATION);
    const QString photoProblem = KXCartPositionCheck::photoProblem(photo.path());
    if (!photoProblem.isEmpty())
        return photoProblem;
    auto* item = new KXItemFoto(photo);
    KXOrderItem* position = KXOrderGroup::instance()->addItem(item, article, amount);
    if (!position) {
        delete item;
        return KXCartPositionCheck::refusedByCart();
    }
    item->setParent(position);
    position->setEnableOptimization(element.attribute(names::optimize()) == QLatin1String("true"));
    position->setCropping(KXCropType(element.attribute(names::cropType())));
    readClassProperties(element, article);
    readIdAndTime(position, element);
    return QString();
}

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
    if (model->article() != article) {
        qWarning("product converted");
        return KXCartPositionCheck::projectOfOtherProduct(projectFile);
    }
    model->addOnsRef().fromVbk(element);
    const QString bundled = element.attribute(names::bundledProjectId());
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
    readIdAndTime(position, element);
    return QString();
}

void KXCartFileReader::readClassProperties(const QDomElement& element, const KXArticle& article) const
{
    const KXArticleClass articleClass = article.articleClass();
    KXArticleClassPropertyManager* properties = KXArticleClassPropertyManager::instance();
    const auto paperNamed = [](const QString& name) {
        return name.isEmpty() ? KXFotoPaperType::fromValue(0) : KXFotoPaperType(KXFotoPaperType::decode(name));
    };
    KXFotoPaperType paperType = paperNamed(element.attribute(names::paperType()));
    if (paperType.value() == 0)
        paperType = paperNamed(myRoot.attribute(KXOrderSaver::paperTypeKey(articleClass)));
    const QList<KXFotoPaperType> offered =
        KXAPMShippingGroupManager::instance()->fotoPaperTypes(article.shippingGroupId());
    bool isOffered = false;
    for (const KXFotoPaperType& each : offered)
        isOffered = isOffered || each.value() == paperType.value();
    if (!isOffered && !offered.isEmpty())
        paperType = offered.first();
    if (paperType.value() != 0)
        properties->setPaperType(articleClass, paperType);

    const QString ownColor = element.attribute(names::borderColor());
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
    position->setID(ok ? id : -1);
    position->setAddedToShopCartDateTime(QDateTime::fromString(element.attribute(names::dateTimeAdded()), Qt::ISODate));
}

void KXCartFileReader::relinkBundledProjects() const
{
    const KXOrderGroup* cart = KXOrderGroup::instance();
    for (auto link = myBundles.constBegin(); link != myBundles.constEnd(); ++link) {
        const KXOrderItem* own = cart->findOrderItem(KXProjectIdentifier(link.key(), false));
        const KXOrderItem* partner = cart->findOrderItem(KXProjectIdentifier(link.value(), false));
        auto* ownItem = own ? qobject_cast<KXItemPrintFun*>(own->orderedItem()) : nullptr;
        auto* partnerItem = partner ? qobject_cast<KXItemPrintFun*>(partner->orderedItem()) : nullptr;
        if (!ownItem || !partnerItem)
            continue;
        ownItem->setBundledProjectIdentifier(partnerItem->model()->projectIdentifier(), partnerItem->model());
        partnerItem->setBundledProjectIdentifier(ownItem->model()->projectIdentifier(), ownItem->model());
    }
}

QSet<QString> KXCartFileReader::namedFiles(const QByteArray& cartFile)
{
    QSet<QString> files;
    // Read as a stream: a file cut short still names what it holds up to the cut.
    QXmlStreamReader reader(cartFile);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::Invalid) {
        if (!reader.isStartElement())
            continue;
        for (const QString& name : {names::path(), names::saveFile(), names::iconFile()}) {
            const QString file = reader.attributes().value(name).toString();
            if (!file.isEmpty())
                files.insert(QFileInfo(file).absoluteFilePath());
        }
    }
    return files;
}
