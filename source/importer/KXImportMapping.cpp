/*
 * Copies photos into a target folder and later moves the copies into event folders, keeping the
 * record of which copy came from which source up to date. configure() plans a target per source,
 * startImportingFotos() sets the copying going, and moveFilesToSubDirs() works on the copies.
 * Files are written in batches, and a file counts as copied once finishWritten() has settled its
 * batch. The status registry holds the state of each target; the mapping, its reverse index and
 * the failures are guarded by myMutex. That mutex is not recursive, so methods that lock it must
 * not be called while it is held.
 */
#include "KXImportMapping.h"

#include "KXErrorHistory.h"
#include "KXFotoParentChildRelationshipRegistry.h"
#include "KXFotoStatusRegistry.h"
#include "KXSafeFileName.h"
#include "KXUniqueFilenameMaker.h"

#include <QCoreApplication>
#include <QFile>

namespace {
// Written files synced and named together (see KXVerifiedFileCopy); small
// enough that progress still moves often and little waits unsynced.
const int BATCH_FILES = 128;
// Whichever limit is reached first ends the batch: 10 MiB photos reach this one with the 26th file
// (260 MiB).
const qint64 BATCH_BYTES = qint64(256) << 20;

// What the files not tried any more are told, after a failure that stops the import.
QString stopReasonAfter(const KXVerifiedFileCopy::Result& result)
{
    return QCoreApplication::translate("KXImportMapping", "Nicht kopiert: %1").arg(result.reason);
}
}

KXImportMapping::KXImportMapping(QObject* parent) : QObject(parent)
{
    // Queued, so the emitter returns at once and the copying runs from the event loop of the
    // thread this object lives in.
    connect(this, &KXImportMapping::copyFotosRequested, this, &KXImportMapping::copyFotosInternal,
            Qt::QueuedConnection);
}

void KXImportMapping::configure(const KXFotoList& photos, const QDir& target)
{
    mySourceFotos = photos;
    myTargetDirectory = target;
    updateFotosForImport();
}

// Plans the import without copying anything. Each target is marked InProgress here, which is how
// abandonCopy() later recognises the ones that were not settled.
void KXImportMapping::updateFotosForImport()
{
    QMap<KXFoto, KXFoto> mapping;
    QHash<QString, KXFoto> sourceByTarget;
    for (const KXFoto& source : qAsConst(mySourceFotos)) {
        const KXFoto target = createTargetFoto(source, myTargetDirectory);
        mapping.insert(source, target);
        sourceByTarget.insert(target.path(), source);
        KXFotoParentChildRelationshipRegistry::instance()->add(source, target);
        KXFotoStatusRegistry::instance()->setManifestationStatus(target, KXFotoStatusRegistry::InProgress);
    }
    // The plan is built in locals and swapped in under one lock, so other threads see the old or
    // the new one, and the registries are not called with the lock held.
    const std::lock_guard<std::mutex> locker(myMutex);
    myMapping = mapping;
    mySourceByTarget = sourceByTarget;
    myFailures.clear();
    myEventFolders.clear();
    myMovedTargets.clear();
    myPlannedMoves.clear();
    myCopiedCount.store(0);
}

void KXImportMapping::startImportingFotos()
{
    // copyFotosInternal() does not reset this flag, so a cancel that arrives before the copying
    // begins is still honoured.
    myCancelRequested.store(false);
    // From here on the mapping is the record of the sources. Calling updateFotosForImport() again
    // without configure() would plan an empty import.
    mySourceFotos.clear();
    if (!myTargetDirectory.exists())
        QDir().mkpath(myTargetDirectory.absolutePath());
    copyFotos();
}

KXFoto KXImportMapping::createTargetFoto(const KXFoto& source, const QDir& folder) const
{
    // The ".jpg" of a format the loader cannot read is part of the name
    // before it is made unique: the name checked is the file's own.
    const QFileInfo wanted = KXSafeFileName::photoFileIn(folder, source.description());
    return KXFoto(KXUniqueFilenameMaker::makeHumanCompatibleUniqueFileName(wanted));
}

// Works through the sources in name order. After a failure that stops the import the loop goes on
// without writing, so that each remaining source still gets its status, an entry in failures() and
// a progress signal. A cancel leaves the loop at once through abandonCopy().
void KXImportMapping::copyFotosInternal()
{
    QList<KXFoto> sources;
    {
        // The lock covers just the copy of the keys, because targetOf() below takes it again.
        const std::lock_guard<std::mutex> locker(myMutex);
        sources = myMapping.keys();
    }
    KXFotoList unordered;
    unordered.append(sources);
    const KXFotoList ordered = unordered.sorted(KXFotoSortName, true);
    const int total = ordered.size();
    {
        const std::lock_guard<std::mutex> locker(myMutex);
        // A repeated start tries failed photos again, so their old entries must not remain beside
        // the new result.
        myFailures.clear();
    }
    // Targets copied by an earlier start of the same mapping count as done.
    int copied = 0;
    for (const KXFoto& source : ordered) {
        if (isSuccessfullyCopied(targetOf(source)))
            ++copied;
    }
    myCopiedCount.store(copied);

    QString stopReason;
    for (const KXFoto& source : ordered) {
        if (myCancelRequested.load()) {
            abandonCopy(total);
            return;
        }
        const KXFoto target = targetOf(source);
        if (isSuccessfullyCopied(target))
            continue;
        if (!stopReason.isEmpty()) {
            settleFailure(source, stopReason, total);
            continue;
        }
        // The flag is passed along so that a cancel also takes effect within a file, not just
        // between two.
        const KXVerifiedFileCopy::Result result = myCopier.write(source.path(), target.path(), myCancelRequested);
        if (result.outcome == KXVerifiedFileCopy::Cancelled) {
            abandonCopy(total);
            return;
        }
        if (result.outcome != KXVerifiedFileCopy::Written) {
            // The files written before a failure are complete: finish them first.
            stopReason = finishWritten(total);
            settleFailure(source, result.reason, total);
            // A stop reason from finishWritten() concerns files written earlier, so it is kept in
            // preference to this one.
            if (KXVerifiedFileCopy::stopsImport(result.outcome) && stopReason.isEmpty())
                stopReason = stopReasonAfter(result);
            continue;
        }
        if (myCopier.pendingFiles() >= BATCH_FILES || myCopier.pendingBytes() >= BATCH_BYTES)
            stopReason = finishWritten(total);
    }
    // Settles the last, partly filled batch. Its stop reason is not needed, as no source is left.
    // The completion signal also comes when photos failed; failures() tells which.
    finishWritten(total);
    emit importTaskComplete();
}

// Ends the current batch and records the outcome of each file in it. Returns the first reason that
// stops the import, or an empty string when copying may go on.
QString KXImportMapping::finishWritten(int total)
{
    QString stopReason;
    auto* status = KXFotoStatusRegistry::instance();
    for (const KXVerifiedFileCopy::Result& result : myCopier.finishAll()) {
        // The result carries paths, so a photo built from the path alone has to find its entry in
        // the mapping.
        const KXFoto source(result.source);
        if (result.outcome != KXVerifiedFileCopy::Copied) {
            settleFailure(source, result.reason, total);
            if (KXVerifiedFileCopy::stopsImport(result.outcome) && stopReason.isEmpty())
                stopReason = stopReasonAfter(result);
            continue;
        }
        const KXFoto target = targetOf(source);
        const KXFoto copy(result.finalPath);
        // The copy may end up under another name than planned. The status of the planned name is
        // dropped, and mapping and relationship follow the real file.
        if (copy != target) {
            status->invalidateStatus(target);
            setTarget(source, copy);
            KXFotoParentChildRelationshipRegistry::instance()->add(source, copy);
        }
        // Manifested only now that the copy has its final name.
        status->setManifestationStatus(copy, KXFotoStatusRegistry::Manifested);
        // Raised before the signal, so the progress reported already includes this file.
        myCopiedCount.fetch_add(1);
        emit importTaskProgress(myCopiedCount.load(), total);
    }
    return stopReason;
}

void KXImportMapping::abandonCopy(int total)
{
    // The files written before the cancel are whole: they are finished and
    // stay like the copies of the batches before (a batch holds up to 128
    // files or 256 MiB). Only the file the cancel cut off is gone.
    finishWritten(total);
    // Nobody may wait for a copy that will not be made.
    auto* status = KXFotoStatusRegistry::instance();
    // Runs after finishWritten(), so what is still InProgress was not copied. In the other order,
    // whole files waiting in the batch would show as Failed for a while. These photos get no entry
    // in failures().
    for (const KXFoto& target : targetFotos()) {
        if (status->manifestationStatus(target) == KXFotoStatusRegistry::InProgress)
            status->setManifestationStatus(target, KXFotoStatusRegistry::Failed);
    }
    emit importTaskCancelled();
}

void KXImportMapping::settleFailure(const KXFoto& source, const QString& reason, int total)
{
    KXFotoStatusRegistry::instance()->setManifestationStatus(targetOf(source), KXFotoStatusRegistry::Failed);
    addFailure(source, reason);
    // The count is that of copied files and does not rise here: 10 photos with 2 failures end at 8
    // of 10.
    emit importTaskProgress(myCopiedCount.load(), total);
}

// Changes the mapping and the reverse index under one lock, so that they agree for other threads.
// An unknown source is ignored.
void KXImportMapping::setTarget(const KXFoto& source, const KXFoto& target)
{
    const std::lock_guard<std::mutex> locker(myMutex);
    const auto found = myMapping.find(source);
    if (found == myMapping.end())
        return;
    // The old path is the key to remove, so it has to be read before the entry is overwritten.
    mySourceByTarget.remove(found.value().path());
    found.value() = target;
    mySourceByTarget.insert(target.path(), source);
}

void KXImportMapping::addFailure(const KXFoto& source, const QString& reason)
{
    const std::lock_guard<std::mutex> locker(myMutex);
    myFailures.append(KXImportFailure{source, reason});
}

int KXImportMapping::totalFotos() const
{
    const std::lock_guard<std::mutex> locker(myMutex);
    return myMapping.size();
}

KXFotoList KXImportMapping::targetFotos() const
{
    KXFotoList targets;
    const std::lock_guard<std::mutex> locker(myMutex);
    targets.append(myMapping.values());
    return targets;
}

// Taken from the mapping, as mySourceFotos is emptied when the import starts.
KXFotoList KXImportMapping::sourceFotos() const
{
    KXFotoList sources;
    const std::lock_guard<std::mutex> locker(myMutex);
    sources.append(myMapping.keys());
    return sources;
}

// An unknown source yields a default-constructed photo; isSuccessfullyCopied() therefore tests
// isValid() first.
KXFoto KXImportMapping::targetOf(const KXFoto& source) const
{
    const std::lock_guard<std::mutex> locker(myMutex);
    return myMapping.value(source);
}

QList<KXImportFailure> KXImportMapping::failures() const
{
    const std::lock_guard<std::mutex> locker(myMutex);
    return myFailures;
}

// Goes by the recorded status and does not itself look at the disk.
bool KXImportMapping::isSuccessfullyCopied(const KXFoto& target) const
{
    return target.isValid() && KXFotoStatusRegistry::instance()->isManifestated(target);
}

KXFotoList KXImportMapping::manifestedFotos() const
{
    KXFotoList manifested;
    for (const KXFoto& target : targetFotos()) {
        if (isSuccessfullyCopied(target))
            manifested.append(target);
    }
    return manifested;
}

KXFotoList KXImportMapping::copiedSourceFotos() const
{
    QMap<KXFoto, KXFoto> mapping;
    {
        const std::lock_guard<std::mutex> locker(myMutex);
        // Works on a copy, so the lock is free while the status registry is asked for each target.
        mapping = myMapping;
    }
    KXFotoList copied;
    for (auto entry = mapping.cbegin(); entry != mapping.cend(); ++entry) {
        if (isSuccessfullyCopied(entry.value()))
            copied.append(entry.key());
    }
    return copied;
}

// Expects the copies under their paths from before the move. A failure is noted and the rest goes
// on, and the call can be repeated with the same clusters: photos already moved are skipped and
// the others tried again.
bool KXImportMapping::moveFilesToSubDirs(const QHash<QString, KXFotoList>& clusters, KXErrorHistory* history)
{
    KXErrorHistory local;
    KXErrorHistory* errors = history ? history : &local;
    // The caller's history may hold older errors, so success means that none were added: 3 before
    // and 4 after gives false.
    const int before = errors->count();
    for (auto event = clusters.cbegin(); event != clusters.cend(); ++event) {
        QDir folder;
        if (!createSubDir(event.key(), &folder)) {
            errors->appendCouldNotCreatePath(folder.absolutePath());
            continue;
        }
        for (const KXFoto& photo : event.value()) {
            if (myMovedTargets.contains(photo.path()))
                continue;
            // A retry keeps the name the failed attempt chose while it is free.
            KXFoto moved = myPlannedMoves.value(photo.path());
            // The planned name is dropped when a file has taken it meanwhile or when the photo now
            // belongs to another folder.
            if (!moved.isValid() || moved.exists() || moved.localFileInfo().absolutePath() != folder.absolutePath())
                moved = createTargetFoto(photo, folder);
            // Noted before the attempt, so that it is there for a retry if the move fails.
            myPlannedMoves.insert(photo.path(), moved);
            if (moveFoto(photo, moved))
                myMovedTargets.insert(photo.path(), moved);
            else
                errors->appendCouldNotRenameFile(photo.path(), moved.path());
        }
    }
    return errors->count() == before;
}

// Remembers the folder made for an event name, so a retry uses it again instead of getting a
// second, differently named one. A folder that has since vanished is made anew. On failure the
// folder is set all the same, for the caller's error message.
bool KXImportMapping::createSubDir(const QString& name, QDir* folder)
{
    const auto made = myEventFolders.constFind(name);
    if (made != myEventFolders.constEnd() && made->exists()) {
        *folder = *made;
        return true;
    }
    const QString safe = KXSafeFileName::baseName(name, QStringLiteral("Ereignis"));
    *folder = KXUniqueFilenameMaker::uniqueDirectory(myTargetDirectory, safe);
    const bool created = QDir().mkpath(folder->absolutePath());
    if (created)
        myEventFolders.insert(name, *folder);
    return created;
}

bool KXImportMapping::moveFoto(const KXFoto& from, const KXFoto& to)
{
    // Comes first, so a failed rename leaves the records untouched. QFile::rename() does not
    // overwrite: an existing file under the new name makes it fail.
    if (!QFile::rename(from.path(), to.path())) {
        qWarning() << "failed to rename file from" << from.path() << "to" << to.path();
        return false;
    }
    auto* status = KXFotoStatusRegistry::instance();
    status->invalidateStatus(to);
    KXFoto source;
    {
        const std::lock_guard<std::mutex> locker(myMutex);
        // Looked up by the old path, before setTarget() replaces that key. A photo that is no
        // target of this mapping gives an invalid source; it is still moved and keeps its status.
        source = mySourceByTarget.value(from.path());
    }
    if (source.isValid())
        KXFotoParentChildRelationshipRegistry::instance()->add(source, to);
    // The status is read from the old name, so this has to happen before that one is invalidated.
    status->setManifestationStatus(to, status->manifestationStatus(from));
    // The old name's file is gone: with no making recorded it counts as unhealthy.
    status->invalidateStatus(from);
    // Called outside the lock above, as setTarget() takes it itself. From then on targetOf() and
    // targetFotos() return the new path.
    if (source.isValid())
        setTarget(source, to);
    return true;
}
