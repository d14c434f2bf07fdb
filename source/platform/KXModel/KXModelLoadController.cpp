#include "KXModelLoadController.h"

#include "KXAreaAbstract.h"
#include "KXAreaBackground.h"
#include "KXModel.h"
#include "KXOnlineProjectManager.h"
#include "KXPage.h"
#include "KXScene.h"

#include "KXDirectoryConfig.h"
#include "KXErrorHistory.h"
#include "KXModelSaver.h"
#include "KXProjectFileCheck.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

QDomElement KXModelLoadController::parseVbkFile(const QFileInfo& file)
{
    QFile input(file.absoluteFilePath());
    if (!file.isFile() || !input.open(QIODevice::ReadOnly))
        return QDomElement();
    const auto refuse = [&file](KXProjectFileCheck::Verdict verdict) {
        qWarning().noquote() << "project file refused:" << file.absoluteFilePath()
                             << KXProjectFileCheck::describe(verdict);
        return QDomElement();
    };
    KXProjectFileCheck::Verdict verdict = KXProjectFileCheck::checkSize(input.size());
    if (verdict != KXProjectFileCheck::Acceptable)
        return refuse(verdict);
    // Read once and checked as read: the document is built from exactly the
    // bytes that passed, even when the file changes meanwhile.
    const QByteArray content = input.read(KXProjectFileCheck::MAX_FILE_SIZE + 1);
    verdict = KXProjectFileCheck::checkContent(content);
    if (verdict != KXProjectFileCheck::Acceptable)
        return refuse(verdict);
    QDomDocument document;
    if (!document.setContent(content))
        return QDomElement();
    return document.documentElement();
}


KXModel* KXModelLoadController::createModel(const QDomElement& root, QObject* parent, const QString& projectFolder)
{
    if (root.isNull() || root.tagName() != QLatin1String("product"))
        return nullptr;
    auto* model = new KXModel(parent);
    KXAreaFileContext context;
    context.projectFolder = projectFolder;
    model->setArticleId(root.attribute(QStringLiteral("articleid")).toInt());
    // Which double pages allow a spot colour follows from the article, not the file.
    model->setSpotColorFeatureAvailable(model->article().spotColorFeatureAvailable());
    model->setTitle(root.attribute(QStringLiteral("title")));
    model->setProjectId(root.attribute(QStringLiteral("projectid")));
    model->setStartDate(QDate::fromString(root.attribute(QStringLiteral("startdate")), Qt::ISODate));
    const QString partner = root.attribute(QStringLiteral("bundledprojectid"));
    if (!partner.isEmpty()) {
        model->setBundledProjectIdentifier(KXProjectIdentifier(partner), nullptr);
        model->setModified(false);
    }
    model->setSpotColor(KXSpotColor(root.attribute(QStringLiteral("spotcolor"))));
    if (root.attribute(QStringLiteral("spotcolortexts")) == QLatin1String("1"))
        model->activateSpotColorOnTextAreas();
    model->setProductVariant(KXArticleVariants(root.attribute(QStringLiteral("variant"))), false, true);
    if (!root.attribute(QStringLiteral("designelement")).isEmpty())
        model->applyDesignElementId(KXDesignElementID(root.attribute(QStringLiteral("designelement"))),
                                    root.attribute(QStringLiteral("designcolor")));
    model->addOnsRef().fromVbk(root);
    const QDomElement pageNumbers = root.firstChildElement(QStringLiteral("pagenumbers"));
    if (!pageNumbers.isNull())
        model->applyPageNumberConfig(KXPageNumberConfig::readFrom(pageNumbers));
    for (QDomElement sceneElement = root.firstChildElement(QStringLiteral("scene")); !sceneElement.isNull();
         sceneElement = sceneElement.nextSiblingElement(QStringLiteral("scene"))) {
        KXScene* scene = model->addScene();
        scene->setTilted(sceneElement.attribute(QStringLiteral("tilted")) == QLatin1String("1"));
        scene->setTiltAngle(sceneElement.attribute(QStringLiteral("tiltangle")).toInt());
        scene->setSpotColorOnly(sceneElement.attribute(QStringLiteral("spotcoloronly")) == QLatin1String("1"));
        for (QDomElement pageElement = sceneElement.firstChildElement(QStringLiteral("page")); !pageElement.isNull();
             pageElement = pageElement.nextSiblingElement(QStringLiteral("page"))) {
            KXPage* page = scene->addPage(pageElement.attribute(QStringLiteral("type")).toInt());
            // Files of earlier versions give no size: the page keeps its default.
            if (pageElement.hasAttribute(QStringLiteral("width")) && pageElement.hasAttribute(QStringLiteral("height")))
                page->setSize(QSizeF(pageElement.attribute(QStringLiteral("width")).toDouble(),
                                     pageElement.attribute(QStringLiteral("height")).toDouble()));
            if (pageElement.hasAttribute(QStringLiteral("designstyle")))
                page->setDesignStyleID(KXDesignElementID(pageElement.attribute(QStringLiteral("designstyle"))));
            for (QDomElement areaElement = pageElement.firstChildElement(QStringLiteral("area")); !areaElement.isNull();
                 areaElement = areaElement.nextSiblingElement(QStringLiteral("area"))) {
                // An area of a kind this version does not know is left out, and said so.
                const int type = areaElement.attribute(QStringLiteral("type")).toInt();
                if (KXAreaAbstract* area = page->addArea(type))
                    area->readElement(areaElement, context);
                else
                    qWarning().noquote() << "project file: an area of unknown kind" << type << "is left out";
            }
            const QDomElement backgroundElement = pageElement.firstChildElement(QStringLiteral("background"));
            if (!backgroundElement.isNull()) {
                KXAreaBackground* background = page->backgroundArea();
                background->setBackgroundRotation(backgroundElement.attribute(QStringLiteral("rotation")).toInt());
                background->setAlignment(backgroundElement.attribute(QStringLiteral("alignment"), QStringLiteral("2")).toInt());
                background->setTemplateId(backgroundElement.attribute(QStringLiteral("template")));
                background->setFoto(KXFoto(context.photoPathFromStore(backgroundElement.text())),
                                    backgroundElement.attribute(QStringLiteral("position")).toInt());
            }
        }
    }
    return model;
}

KXOnlineProjectManager* KXModelLoadController::onlineProjectManager()
{
    return KXOnlineProjectManager::instance();
}

KXModel* KXModelLoadController::loadComplexProduct(const QFileInfo& file, const QDomElement& root, KXModelLoadMode mode,
                                                   bool announceFile)
{
    KXModel* model = createModel(root, nullptr, file.absolutePath());
    if (!model)
        return nullptr;
    model->setFile(file.absoluteFilePath());
    if (mode == KXModelLoadRestored)
        model->setModified(true);
    if (announceFile)
        emit registerRecentFile(file);
    return model;
}

QString KXModelLoadController::autoRestoreFile(const KXModel& model)
{
    const QString folder = QDir(KXDirectoryConfig::temporaryDirectory())
                               .filePath(QStringLiteral("SafeRegion_%1").arg(QCoreApplication::applicationPid()));
    QString name = QFileInfo(model.file()).completeBaseName();
    if (name.isEmpty())
        name = model.projectId().isEmpty() ? QStringLiteral("unsaved") : model.projectId();
    return QDir(folder).filePath(name + QStringLiteral(".vbk"));
}

bool KXModelLoadController::saveAsAutoRestore(KXModel* model, QStringList* errorHistory)
{
    if (!model)
        return false;
    return saveAsAutoRestore(KXModelSaver::toDocument(*model).toByteArray(), autoRestoreFile(*model), errorHistory);
}

bool KXModelLoadController::saveAsAutoRestore(const QByteArray& content, const QString& path,
                                              QStringList* errorHistory)
{
    const auto fail = [errorHistory](const QString& reason) {
        if (errorHistory)
            errorHistory->append(reason);
        return false;
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("cannot create the folder of ") + path);
    // Written aside and renamed, so a crash during the write keeps the last copy.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(content) != content.size())
        return fail(file.errorString());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool KXModelLoadController::saveToFile(KXModel* model, const QFileInfo& file, int saveMode, KXErrorHistory* history)
{
    QString error;
    if (!model || !KXModelSaver::save(*model, file.absoluteFilePath(), &error)) {
        if (history)
            history->append(KXErrorType(256), QCoreApplication::translate("KXModelLoadController",
                                                                          "Das Projekt konnte nicht nach %1 gespeichert werden. %2")
                                                   .arg(file.absoluteFilePath(), error));
        return false;
    }
    if (saveMode != 1) {
        model->setFile(file.absoluteFilePath());
        model->setModified(false);
    }
    return true;
}
