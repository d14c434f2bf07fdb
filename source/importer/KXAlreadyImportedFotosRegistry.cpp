/*
 * Keeps the identities of imported photos in a set that is loaded from importedFiles.xml on
 * construction and written back whole after photos are registered or unregistered. Lookups use
 * only the set in memory. myMutex guards that set; file work is kept outside the lock except while
 * the entries are written out.
 */
#include "KXAlreadyImportedFotosRegistry.h"

#include "KXDirectoryConfig.h"
#include "KXLogger.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const int MAX_BAD_FILES = 1000;
}

KXAlreadyImportedFotosRegistry::KXAlreadyImportedFotosRegistry()
{
    // The result can be ignored here: after a failed load the set is simply empty.
    loadImportedFotos();
}

QFileInfo KXAlreadyImportedFotosRegistry::saveLocation() const
{
    return QFileInfo(QDir(KXDirectoryConfig::dataHome()).filePath(QStringLiteral("importedFiles.xml")));
}

void KXAlreadyImportedFotosRegistry::registerFotos(const KXFotoList& photos)
{
    {
        // The inner block ends the lock before saveImportedFotos, which locks the same mutex; it
        // is not recursive, so holding it there would deadlock.
        const std::lock_guard<std::mutex> locker(myMutex);
        for (const KXFoto& photo : photos) {
            // The size is no part of the identity: a new one replaces the old.
            const KXAlreadyImportedFoto identity(photo);
            // QSet::insert leaves an equal element untouched, so without this an entry stored with
            // size -1 would keep it.
            myFotos.remove(identity);
            myFotos.insert(identity);
        }
    }
    saveImportedFotos();
}

void KXAlreadyImportedFotosRegistry::unregisterFotos(const KXFotoList& photos)
{
    {
        const std::lock_guard<std::mutex> locker(myMutex);
        // Removal goes by name and capture time, so an entry goes even if the file size has
        // changed since.
        for (const KXFoto& photo : photos)
            myFotos.remove(KXAlreadyImportedFoto(photo));
    }
    saveImportedFotos();
}

bool KXAlreadyImportedFotosRegistry::contains(const KXFoto& photo) const
{
    // Built before locking, because it looks at the file and other threads should not wait for
    // that.
    const KXAlreadyImportedFoto identity(photo);
    const std::lock_guard<std::mutex> locker(myMutex);
    const auto found = myFotos.constFind(identity);
    if (found == myFotos.constEnd())
        return false;
    // With a capture time, name and time are enough. At epoch 0 the sizes must also agree and be
    // known: 5000 matches 5000, but -1 does not match -1.
    return identity.epoch() != 0 || (found->size() >= 0 && found->size() == identity.size());
}

int KXAlreadyImportedFotosRegistry::count() const
{
    const std::lock_guard<std::mutex> locker(myMutex);
    return myFotos.size();
}

bool KXAlreadyImportedFotosRegistry::loadImportedFotos()
{
    const QString path = saveLocation().absoluteFilePath();
    QFile file(path);
    // No file yet means an empty history, not an error.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        KXLogger::instance()->log(QStringLiteral("importedFiles.xml cannot be read: %1").arg(file.errorString()));
        return false;
    }
    // A stream rather than a document: the history of years of imports
    // is read in one pass without a node per entry.
    QSet<KXAlreadyImportedFoto> read;
    QXmlStreamReader xml(&file);
    // Enters the root element, whatever its name; the loop then visits its children.
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("foto")) {
                const QXmlStreamAttributes attributes = xml.attributes();
                const KXAlreadyImportedFoto identity = KXAlreadyImportedFoto::fromText(
                    attributes.value(QLatin1String("name")).toString(),
                    attributes.value(QLatin1String("epoch")).toString(),
                    attributes.value(QLatin1String("size")).toString());
                // Entries without a name are dropped, and of equal entries the first one counts.
                if (identity.isValid() && !read.contains(identity))
                    read.insert(identity);
            }
            // Moves to the end of this element. Otherwise the next readNextStartElement would meet
            // that end tag, return false and stop the loop after one entry.
            xml.skipCurrentElement();
        }
    }
    // An error anywhere discards all entries read so far, since they are only in the local set;
    // myFotos stays as it was.
    if (xml.hasError() || xml.tokenType() == QXmlStreamReader::Invalid) {
        file.close();
        keepCorruptFileAside(path);
        return false;
    }
    // The lock is needed only to swap in the finished set, not during parsing.
    const std::lock_guard<std::mutex> locker(myMutex);
    myFotos = read;
    return true;
}

bool KXAlreadyImportedFotosRegistry::keepCorruptFileAside(const QString& path) const
{
    // Looks for the first free name, .bad, then .bad1 up to .bad999, so earlier copies are not
    // overwritten.
    for (int n = 0; n < MAX_BAD_FILES; ++n) {
        const QString aside = path + QStringLiteral(".bad") + (n == 0 ? QString() : QString::number(n));
        if (QFileInfo::exists(aside))
            continue;
        if (QFile::rename(path, aside)) {
            KXLogger::instance()->log(QStringLiteral("importedFiles.xml does not parse, kept as %1").arg(aside));
            return true;
        }
        // A failed rename ends the search; no further name is tried.
        break;
    }
    KXLogger::instance()->log(QStringLiteral("importedFiles.xml does not parse and cannot be kept aside"));
    return false;
}

bool KXAlreadyImportedFotosRegistry::saveImportedFotos() const
{
    const QString path = saveLocation().absoluteFilePath();
    QDir().mkpath(saveLocation().absolutePath());
    // QSaveFile writes to a temporary file and replaces the real one only on commit, so a failed
    // save leaves the previous history intact.
    QSaveFile file(path);
    bool saved = file.open(QIODevice::WriteOnly);
    if (saved) {
        QXmlStreamWriter xml(&file);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("fotos"));
        {
            // Held while the entries are written, so that no other thread changes the set during
            // the iteration.
            const std::lock_guard<std::mutex> locker(myMutex);
            for (auto entry = myFotos.cbegin(); entry != myFotos.cend(); ++entry) {
                xml.writeEmptyElement(QStringLiteral("foto"));
                xml.writeAttribute(QStringLiteral("name"), entry->name());
                xml.writeAttribute(QStringLiteral("epoch"), QString::number(entry->epoch()));
                if (entry->size() >= 0)
                    xml.writeAttribute(QStringLiteral("size"), QString::number(entry->size()));
            }
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        // A writer error skips the commit, and the temporary file is then discarded.
        saved = !xml.hasError() && file.commit();
    }
    if (!saved)
        KXLogger::instance()->log(QStringLiteral("importedFiles.xml not saved: %1").arg(file.errorString()));
    return saved;
}
