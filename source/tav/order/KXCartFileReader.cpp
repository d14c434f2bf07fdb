#include "KXCartFileReader.h"

#include "KXAPMShippingGroupManager.h"
#include "KXArticle.h"
#include "KXArticleClassPropertyManager.h"
#include "KXCartFileGroups.h"
#include "KXCartFileNames.h"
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
    if (version == names::version20() && !(KXVersionConfig::currentVersion() < programVersion)) {
        cart->removeAll();
        bool complete = true;
        for (QDomElement element = myRoot.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
            // A group's declaration is no position (read after them).
            if (KXCartFileGroups::isGroupElement(element))
                continue;
            const KXArticle article = KXArticle::createFromArticleId(element.attribute(names::articleId()).toInt());
            if (!article.isValid() || !KXAPMShippingGroupManager::instance()->hasShippingGroup(article.shippingGroupId())) {
                complete = false;
                continue;
            }
            if (element.tagName() == names::foto())
                complete = readFoto(article, element) && complete;
            else if (element.tagName() == names::printFun())
                complete = readPrintFun(article, element) && complete;
            progress.advance();
        }
        KXCartFileGroups::read(myRoot);
        relinkBundledProjects();
        result = complete ? Complete : Incomplete;
    }
    cart->blockSignals(wasBlocked);
    progress.closeProgress();
    return result;
}

bool KXCartFileReader::readFoto(const KXArticle& article, const QDomElement& element)
{
    KXFoto photo(element.attribute(names::path()));
    if (KXFotoSafeContainer* container = KXFotoModeController::instance()->currentSafeContainer())
        photo = container->safeChild(photo, SAFE_CHILD_LOCATION);
    auto* item = new KXItemFoto(photo);
    KXOrderItem* position = KXOrderGroup::instance()->addItem(item, article, element.attribute(names::count()).toUInt());
    if (!position) {
        delete item;
        return false;
    }
    item->setParent(position);
    position->setEnableOptimization(element.attribute(names::optimize()) == QLatin1String("true"));
    position->setCropping(KXCropType(element.attribute(names::cropType())));
    readClassProperties(element, article);
    readIdAndTime(position, element);
    return true;
}

bool KXCartFileReader::readPrintFun(const KXArticle& article, const QDomElement& element)
{
    const unsigned amount = element.attribute(names::count()).toUInt();
    const QFileInfo projectFile(element.attribute(names::saveFile()));
    std::shared_ptr<KXModel> model(
        KXModelLoadController::instance()->loadProjectFromFile(projectFile, KXModelLoadNormal, false));
    if (!model)
        return false;
    if (model->article() != article) {
        qWarning("product converted");
        return false;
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
        return false;
    }
    item->setParent(position);
    readIdAndTime(position, element);
    return true;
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

QSet<QString> KXCartFileReader::namedFiles(const QDomElement& root)
{
    QSet<QString> files;
    for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        for (const QString& name : {names::path(), names::saveFile(), names::iconFile()}) {
            const QString file = element.attribute(name);
            if (!file.isEmpty())
                files.insert(QFileInfo(file).absoluteFilePath());
        }
    }
    return files;
}
