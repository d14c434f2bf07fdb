#include "KXOrderSaver.h"

#include "KXCartPreviewWriter.h"

#include "KXApplicationController.h"
#include "KXArticle.h"
#include "KXDirectoryConfig.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderableItem.h"
#include "KXRequestCommon.h"
#include "KXVersionConfig.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

bool KXOrderSaver::myRestoreFailed = false;

const QString KXOrderSaver::STR_VERSION = QStringLiteral("version");
const QString KXOrderSaver::STR_PROGRAMVERSION = QStringLiteral("programversion");
const QString KXOrderSaver::STR_COUNT = QStringLiteral("count");
const QString KXOrderSaver::STR_FOTO = QStringLiteral("foto");
const QString KXOrderSaver::STR_PATH = QStringLiteral("path");
const QString KXOrderSaver::STR_CROPTYPE = QStringLiteral("croptype");
const QString KXOrderSaver::STR_OPTIMIZE = QStringLiteral("optimize");
const QString KXOrderSaver::STR_SAVEFILE = QStringLiteral("savefile");
const QString KXOrderSaver::STR_PRODUCTNAME = QStringLiteral("productname");
const QString KXOrderSaver::STR_ICONFILE = QStringLiteral("iconFile");
const QString KXOrderSaver::STR_PRINTFUN = QStringLiteral("printfun");
const QString KXOrderSaver::STR_VERSION20 = QStringLiteral("2.0");
const QString KXOrderSaver::STR_SHOPCART = QStringLiteral("shopcart");
const QString KXOrderSaver::STR_ORDERITEM_ID = QStringLiteral("orderitemid");
const QString KXOrderSaver::STR_DATETIME = QStringLiteral("datetimeadded");
const QString KXOrderSaver::STR_BUNDLED_PROJECT_ID = QStringLiteral("bundledProjectId");

QString KXOrderSaver::cartFile()
{
    return KXDirectoryConfig::shopCartPath() + QStringLiteral("/shopcart.vbk");
}

bool KXOrderSaver::saveAll()
{
    return writeCart(cartContent());
}

QByteArray KXOrderSaver::cartContent()
{
    QDomDocument document;
    QDomElement root = document.createElement(STR_SHOPCART);
    root.setAttribute(STR_VERSION, STR_VERSION20);
    root.setAttribute(STR_PROGRAMVERSION, KXVersionConfig::versionString());
    document.appendChild(root);
    for (const KXOrderItem* item : KXOrderGroup::instance()->allActiveOrderItems()) {
        const bool print = item->article().hasArticleClass(KXArticleClass(0x8000 | 0x10000 | 0x20000));
        QDomElement element = document.createElement(print ? STR_FOTO : STR_PRINTFUN);
        element.setAttribute(STR_COUNT, item->amount());
        element.setAttribute(QStringLiteral("articleid"), item->article().articleId());
        root.appendChild(element);
    }
    return document.toByteArray(2);
}

bool KXOrderSaver::writeCart(const QByteArray& content)
{
    QDir().mkpath(KXDirectoryConfig::shopCartPath());
    QSaveFile file(cartFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    return file.commit();
}

bool KXOrderSaver::readPositions(const QDomElement& root)
{
    bool complete = true;
    for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        if (element.tagName() != STR_FOTO && element.tagName() != STR_PRINTFUN)
            continue;
        const KXArticle article = KXArticle::createFromArticleId(element.attribute(QStringLiteral("articleid")).toInt());
        bool countOk = false;
        const int count = element.attribute(STR_COUNT).toInt(&countOk);
        if (!article.isValid() || !countOk || count < 1) {
            complete = false;
            continue;
        }
        KXOrderGroup::instance()->addItem(nullptr, article, unsigned(count));
    }
    return complete;
}

void KXOrderSaver::restoreRecentOrder()
{
    QFile file(cartFile());
    if (!file.exists())
        return;
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        qWarning().noquote() << QStringLiteral("Could not open shopcart file: %1").arg(QFileInfo(file).absoluteFilePath());
        return;
    }
    KXApplicationController::instance()->loadStuff();
    // The cart file holds the whole cart: what is in memory is replaced.
    KXOrderGroup::instance()->removeAll();
    if (!readPositions(document.documentElement())) {
        KXRequestCommon::instance()->showRestoreCartFailedWarning();
        myRestoreFailed = true;
    }
    KXApplicationController::instance()->changeTo(KXProgramModeCart);
}

void KXOrderSaver::cleanup(bool save)
{
    if (save) {
        // The cart is left for good: its previews are finished first.
        KXCartPreviewWriter::instance()->finishAll();
        saveAll();
        return;
    }
    if (myRestoreFailed)
        return;
    // Only what the cart wrote goes: the folders may hold files of others.
    KXOrderGroup* cart = KXOrderGroup::instance();
    for (const KXOrderItem* position : cart->allActiveOrderItems()) {
        if (const KXOrderableItem* item = position->orderedItem()) {
            removeOwnFile(item->saveFile());
            KXCartPreviewWriter::instance()->cancel(item->iconFile().absoluteFilePath());
            removeOwnFile(item->iconFile());
        }
    }
    cart->removeAll();
    QFile::remove(cartFile());
}

void KXOrderSaver::removeOwnFile(const QFileInfo& file)
{
    const QString path = file.absoluteFilePath();
    const QString cartFolder = QDir(KXDirectoryConfig::shopCartPath()).absolutePath() + QLatin1Char('/');
    const QString fotoFolder = QDir(KXDirectoryConfig::fotoOrderPath()).absolutePath() + QLatin1Char('/');
    if (!file.fileName().isEmpty() && file.isFile() && (path.startsWith(cartFolder) || path.startsWith(fotoFolder)))
        QFile::remove(path);
}
