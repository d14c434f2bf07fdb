/*
 * Copies one photo file to another in chunks and reports the outcome in the photo status registry.
 * The constructor marks the target as in progress, doStuff() runs copy() and turns its result into
 * the final status. Every early return in copy() thus still ends in a status.
 */
#include "KXBackgroundJobCopyFoto.h"

#include "KXFotoStatusRegistry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
const qint64 COPY_CHUNK_BYTES = 1 << 20;
}

KXBackgroundJobCopyFoto::KXBackgroundJobCopyFoto(const KXFoto& source, const KXFoto& target)
    : mySource(source), myTarget(target)
{
    // Set here and not in doStuff(), so the target counts as in progress while the job still
    // waits. clone() uses the copy constructor and does not set it again.
    KXFotoStatusRegistry::instance()->setManifestationStatus(myTarget, KXFotoStatusRegistry::InProgress);
}

KXResourceIDSet KXBackgroundJobCopyFoto::resources() const
{
    return {KXResourceID(mySource.path(), 0), KXResourceID(myTarget.path(), 0)};
}

bool KXBackgroundJobCopyFoto::operator==(const KXBackgroundJob& other) const
{
    const auto* copy = dynamic_cast<const KXBackgroundJobCopyFoto*>(&other);
    return copy && copy->mySource == mySource && copy->myTarget == myTarget;
}

bool KXBackgroundJobCopyFoto::doStuff() const
{
    const bool ok = copy();
    KXFotoStatusRegistry::instance()->setManifestationStatus(
        myTarget, ok ? KXFotoStatusRegistry::Manifested : KXFotoStatusRegistry::Failed);
    return ok;
}

bool KXBackgroundJobCopyFoto::copy() const
{
    if (!mySource.isValid() || !myTarget.isValid())
        return false;
    const QFileInfo from = mySource.localFileInfo();
    const QFileInfo to = myTarget.localFileInfo();
    // The same file under two names (a link, a second path) is not copied
    // either: writing it would empty the source before it is read.
    if (from.absoluteFilePath() == to.absoluteFilePath()
        || (to.exists() && from.canonicalFilePath() == to.canonicalFilePath()))
        return from.isFile();
    QFile input(from.absoluteFilePath());
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QDir().mkpath(to.absolutePath());
    QSaveFile output(to.absoluteFilePath());
    if (!output.open(QIODevice::WriteOnly))
        return false;
    // An empty chunk means the end of the file or a read error, which is why input.error() is
    // asked after the loop. A file of 2.5 MiB takes three chunks and a fourth, empty read.
    for (;;) {
        const QByteArray chunk = input.read(COPY_CHUNK_BYTES);
        if (chunk.isEmpty())
            break;
        if (output.write(chunk) != chunk.size()) {
            output.cancelWriting();
            return false;
        }
    }
    if (input.error() != QFileDevice::NoError) {
        // Drops what was written, so that an existing target file keeps its old content.
        output.cancelWriting();
        return false;
    }
    return output.commit();
}
