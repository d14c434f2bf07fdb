#include "KXModelSaver.h"
#include "KXModelSlipcase.h"

#include "KXAreaAbstract.h"
#include "KXAreaBackground.h"
#include "KXCalendarOwnEntriesFile.h"
#include "KXDeferredTrackTexts.h"
#include "KXModel.h"
#include "KXModelCalendar.h"
#include "KXModelLoadController.h"
#include "KXFileErrorText.h"
#include "KXFileHandler.h"
#include "KXFileReplacer.h"
#include "KXPage.h"
#include "KXProjectFileCheck.h"
#include "KXProjectFileWriter.h"
#include "KXScene.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>


QDomDocument KXModelSaver::toDocument(const KXModel& model, const QString& bundleFolder)
{
    KXAreaFileContext context;
    context.bundleFolder = bundleFolder;
    return toDocument(model, context);
}

QDomDocument KXModelSaver::toDocument(const KXModel& model, const KXAreaFileContext& context)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(QStringLiteral("product"));
    root.setAttribute(QStringLiteral("version"), FILE_VERSION);
    root.setAttribute(QStringLiteral("articleid"), model.articleId());
    root.setAttribute(QStringLiteral("title"), model.title());
    root.setAttribute(QStringLiteral("projectid"), model.projectId());
    if (!model.externalProjectId().isEmpty())
        root.setAttribute(QStringLiteral("externalprojectid"), model.externalProjectId());
    // A calendar's first month; products without a date write none.
    if (model.startDate().isValid())
        root.setAttribute(QStringLiteral("startdate"), model.startDate().toString(Qt::ISODate));
    if (model.bundledProjectIdentifier().isValid())
        root.setAttribute(QStringLiteral("bundledprojectid"), model.bundledProjectIdentifier().projectID());
    if (const auto* slipcase = qobject_cast<const KXModelSlipcase*>(&model)) {
        root.setAttribute(QStringLiteral("bundledbookpages"), slipcase->pageCountOfBundledBook());
        if (!slipcase->bookCoverImage().isEmpty())
            root.setAttribute(QStringLiteral("bookcoverimage"), slipcase->bookCoverImage());
    }
    root.setAttribute(QStringLiteral("spotcolor"), model.spotColor().name());
    root.setAttribute(QStringLiteral("spotcolortexts"), model.spotColorOnTextAreas() ? 1 : 0);
    root.setAttribute(QStringLiteral("variant"), model.productVariant().toString());
    root.setAttribute(QStringLiteral("designelement"), model.designElement().toString());
    root.setAttribute(QStringLiteral("designcolor"), model.designColor());
    model.addOns().toVbk(root);
    if (const auto* calendar = qobject_cast<const KXModelCalendar*>(&model)) {
        root.setAttribute(QStringLiteral("holidays"), calendar->effectiveHolidayConfig().toString());
        KXCalendarOwnEntriesFile::write(*calendar, root);
    }
    if (model.pageNumberConfig() != KXPageNumberConfig()) {
        QDomElement numbers = document.createElement(QStringLiteral("pagenumbers"));
        model.pageNumberConfig().writeTo(numbers);
        root.appendChild(numbers);
    }
    document.appendChild(root);
    for (const KXScene* scene : model.scenes()) {
        QDomElement sceneElement = document.createElement(QStringLiteral("scene"));
        sceneElement.setAttribute(QStringLiteral("tilted"), scene->isTilted() ? 1 : 0);
        sceneElement.setAttribute(QStringLiteral("tiltangle"), scene->tiltAngle());
        sceneElement.setAttribute(QStringLiteral("spotcoloronly"), scene->isSpotColorOnly() ? 1 : 0);
        root.appendChild(sceneElement);
        for (const KXPage* page : scene->pages()) {
            QDomElement pageElement = document.createElement(QStringLiteral("page"));
            pageElement.setAttribute(QStringLiteral("type"), page->pageType());
            pageElement.setAttribute(QStringLiteral("width"), QString::number(page->size().width(), 'g', 17));
            pageElement.setAttribute(QStringLiteral("height"), QString::number(page->size().height(), 'g', 17));
            if (page->designStyleID().isValid())
                pageElement.setAttribute(QStringLiteral("designstyle"), page->designStyleID().toString());
            sceneElement.appendChild(pageElement);
            // The templates by their design element id; read back through the template registry.
            const QMap<int, KXConfiguredTemplate> templates = page->currentTemplates();
            for (auto it = templates.cbegin(); it != templates.cend(); ++it) {
                QDomElement templateElement = document.createElement(QStringLiteral("template"));
                templateElement.setAttribute(QStringLiteral("layer"), it.key());
                templateElement.setAttribute(QStringLiteral("id"), it.value().id());
                templateElement.setAttribute(QStringLiteral("name"), it.value().name());
                templateElement.setAttribute(QStringLiteral("jig"), it.value().jigType());
                if (!it.value().configuration().cssSheetTitle().isEmpty())
                    templateElement.setAttribute(QStringLiteral("css"), it.value().configuration().cssSheetTitle());
                pageElement.appendChild(templateElement);
            }
            // The frame construction by part; read back like the templates.
            const QMap<int, KXConfiguredTemplate> frameParts = page->frameConstruction();
            for (auto it = frameParts.cbegin(); it != frameParts.cend(); ++it) {
                QDomElement partElement = document.createElement(QStringLiteral("framepart"));
                partElement.setAttribute(QStringLiteral("jig"), it.key());
                partElement.setAttribute(QStringLiteral("id"), it.value().id());
                partElement.setAttribute(QStringLiteral("name"), it.value().name());
                pageElement.appendChild(partElement);
            }
            const KXAreaBackground* background = page->backgroundArea();
            if (background->hasFoto() || background->backgroundRotation() != 0 || background->alignment() != 2 ||
                !background->templateId().isEmpty()) {
                QDomElement backgroundElement = document.createElement(QStringLiteral("background"));
                backgroundElement.setAttribute(QStringLiteral("rotation"), background->backgroundRotation());
                backgroundElement.setAttribute(QStringLiteral("alignment"), background->alignment());
                backgroundElement.setAttribute(QStringLiteral("template"), background->templateId());
                backgroundElement.setAttribute(QStringLiteral("position"), background->fotoPosition());
                backgroundElement.appendChild(
                    document.createTextNode(context.photoPathToStore(background->foto().path())));
                pageElement.appendChild(backgroundElement);
            }
            for (const KXAreaAbstract* area : page->areas())
                pageElement.appendChild(area->toElement(document, context));
        }
    }
    return document;
}

KXModelSaver::Prepared KXModelSaver::prepare(const KXModel& model, const QString& path,
                                             const KXAreaFileContext* production)
{
    const QFileInfo target(path);
    const bool inBundle = target.absoluteFilePath().endsWith(QLatin1String(".xvbk/data.vbk"));
    KXAreaFileContext context = production ? *production : KXAreaFileContext();
    context.bundleFolder = inBundle ? target.absolutePath() : QString();
    context.deferredTracks = std::make_shared<KXDeferredTrackTexts>();
    Prepared prepared;
    prepared.document = toDocument(model, context);
    prepared.deferredTracks = context.deferredTracks;
    prepared.path = path;
    prepared.production = production != nullptr;
    return prepared;
}

bool KXModelSaver::write(const Prepared& file, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QString& path = file.path;
    if (file.deferredTracks)
        file.deferredTracks->fill();
    const QByteArray content = file.document.toByteArray(2);
    // Never a file that opening would refuse: the last good file stays.
    const KXProjectFileCheck::Verdict verdict = KXProjectFileCheck::checkContent(content);
    if (verdict != KXProjectFileCheck::Acceptable) {
        qWarning().noquote() << "project not saved:" << path << KXProjectFileCheck::describe(verdict);
        return fail(KXProjectFileCheck::describeForUser(verdict) + QLatin1Char(' ') +
                    QCoreApplication::translate("KXModelSaver", "Die zuletzt gespeicherte Datei bleibt unverändert."));
    }
    QSaveFile saveFile(path);
    if (!saveFile.open(QIODevice::WriteOnly))
        return fail(KXFileErrorText::of(saveFile));
    // The new content is complete on the disk before the old file becomes
    // the backup copy "<file>~": at every moment the old file with its
    // backup, or the new file with the old one as backup, can be opened.
    int systemError = 0;
    const bool written = KXFileHandler::writeAll(saveFile, content, &systemError);
    if (written && ::fsync(saveFile.handle()) != 0)
        systemError = errno;
    if (!written || systemError != 0) {
        const QString reason = KXFileErrorText::of(saveFile, systemError);
        saveFile.cancelWriting();
        return fail(reason);
    }
    // What a cut-off restore of the backup left beside the file goes too
    // (the backup's own leftovers go with its replace).
    KXFileReplacer::removeLeftovers(path);
    if (QFile::exists(path) && !KXFileReplacer::replaceWithCopy(path, path + QLatin1Char('~'))) {
        saveFile.cancelWriting();
        return fail(QCoreApplication::translate("KXModelSaver",
                                                "Die Sicherungskopie der bisherigen Datei konnte nicht angelegt werden."));
    }
    if (!saveFile.commit())
        return fail(KXFileErrorText::of(saveFile));
    return true;
}

bool KXModelSaver::save(const KXModel& model, const QString& path, QString* error, const KXAreaFileContext* production)
{
    if (KXProjectFileWriter::exists())
        KXProjectFileWriter::instance()->waitUntilWritten();
    if (!write(prepare(model, path, production), error))
        return false;
    // A production copy is no project of the user's.
    if (!production)
        KXModelLoadController::instance()->announce(QFileInfo(path));
    return true;
}
