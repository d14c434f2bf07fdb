#include "KXModelSaver.h"

#include "KXAreaAbstract.h"
#include "KXDeferredTrackTexts.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXFileErrorText.h"
#include "KXFileHandler.h"
#include "KXFileReplacer.h"
#include "KXPage.h"
#include "KXProjectDocumentBuilder.h"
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
    KXProjectDocumentBuilder builder(model, context);
    builder.buildUntil(QDeadlineTimer(QDeadlineTimer::Forever));
    return builder.document();
}

KXModelSaver::Prepared KXModelSaver::prepare(const KXModel& model, const QString& path,
                                             const KXAreaFileContext* production,
                                             const std::function<void()>& betweenSteps)
{
    const QFileInfo target(path);
    const bool inBundle = target.absoluteFilePath().endsWith(QLatin1String(".xvbk/data.vbk"));
    KXAreaFileContext context = production ? *production : KXAreaFileContext();
    context.bundleFolder = inBundle ? target.absolutePath() : QString();
    context.deferredTracks = std::make_shared<KXDeferredTrackTexts>();
    Prepared prepared;
    if (betweenSteps) {
        KXProjectDocumentBuilder builder(model, context);
        while (!builder.buildUntil(QDeadlineTimer(STEP_MS)) && !builder.productGone())
            betweenSteps();
        // Never a part of a product written as the whole.
        if (!builder.productGone())
            prepared.document = builder.document();
    } else {
        prepared.document = toDocument(model, context);
    }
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
