/*
 * Turns the cart file at a path into one value: a verdict, the parsed document, the photo findings
 * and the files worth keeping. Size check, content check, parsing and photo check run in that
 * order, each only while the verdict is still Acceptable. The files to keep are collected last and
 * for a refused file too, because they read whatever document is left; only a file that does not
 * exist returns before that.
 */
#include "KXCartFileContent.h"

#include "KXCartFileNames.h"
#include "KXCartPositionCheck.h"
#include "KXDirectoryConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace names = KXCartFileNames;

KXCartFileContent KXCartFileContent::read(const QString& path, const std::atomic<bool>* stop)
{
    KXCartFileContent content;
    QFile file(path);
    content.myExists = file.exists();
    if (!content.myExists)
        return content;
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that exists but cannot be opened gets the same verdict as broken XML, so the
        // caller sees a refusal and not an empty cart.
        content.myVerdict = KXCartFileCheck::NotWellFormed;
    } else {
        content.myVerdict = KXCartFileCheck::checkSize(file.size());
        if (content.myVerdict == KXCartFileCheck::Acceptable) {
            // Read once and checked as read: the document is built from
            // exactly the bytes that passed.
            const QByteArray bytes = file.read(KXCartFileCheck::MAX_FILE_SIZE + 1);
            // The read stops one byte past the limit, so a file that grew after its size was taken
            // cannot fill the memory.
            content.myVerdict = KXCartFileCheck::checkContent(bytes, stop);
            if (content.myVerdict == KXCartFileCheck::Acceptable && !content.myDocument.setContent(bytes))
                content.myVerdict = KXCartFileCheck::NotWellFormed;
        }
    }
    if (content.myVerdict == KXCartFileCheck::Acceptable)
        content.checkPhotos(stop);
    // A stop during the photo check comes after the parsing, so the document is dropped here;
    // root() is then null and only the folders' files are kept.
    if (content.isCancelled())
        content.myDocument = QDomDocument();
    content.collectFilesToKeep();
    return content;
}

KXCartFileContent KXCartFileContent::cancelledReading()
{
    KXCartFileContent content;
    content.myExists = true;
    content.myVerdict = KXCartFileCheck::Cancelled;
    content.collectFilesToKeep();
    return content;
}

void KXCartFileContent::checkPhotos(const std::atomic<bool>* stop)
{
    const QDomElement root = myDocument.documentElement();
    for (QDomElement element = root.firstChildElement(names::foto()); !element.isNull();
         element = element.nextSiblingElement(names::foto())) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            myVerdict = KXCartFileCheck::Cancelled;
            return;
        }
        const QString path = element.attribute(names::path());
        // The key is the path as written: fifty prints of one photo open it once, two spellings of
        // it twice.
        if (!myPhotoProblems.contains(path))
            myPhotoProblems.insert(path, KXCartPositionCheck::photoProblem(path));
    }
}

void KXCartFileContent::collectFilesToKeep()
{
    for (const QString& configured : {KXDirectoryConfig::shopCartPath(), KXDirectoryConfig::fotoOrderPath()}) {
        // QDir takes an empty path for the working directory, whose files would then be kept.
        if (configured.trimmed().isEmpty())
            continue;
        const QDir folder(configured);
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
            myFilesToKeep.insert(folder.absoluteFilePath(name));
    }
    const QDomElement root = myDocument.documentElement();
    for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        for (const QString& name : {names::path(), names::saveFile(), names::iconFile()}) {
            const QString file = element.attribute(name);
            if (!file.isEmpty())
                myFilesToKeep.insert(QFileInfo(file).absoluteFilePath());
        }
    }
}
