#pragma once

#include "KXFoto.h"
#include "KXImportFailure.h"
#include "KXVerifiedFileCopy.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QObject>

#include <atomic>
#include <mutex>

class KXErrorHistory;

// Maps every chosen source photo to a target photo with a unique, safe
// name in the target folder, copies them in name order in the copy thread
// (copyFotosInternal, started through a queued request) and later moves the
// copies into one folder per event. Every copy is verified before it takes
// its name (KXVerifiedFileCopy, which syncs a batch of written files at
// once); a target counts as copied only from then on. Failures are kept
// with file and reason; a full disk or a vanished source stops the loop and
// the files not tried count as failed too. The GUI thread reads the mapping
// while the loop runs and the loop may rename a target whose name was taken
// meanwhile, so the mapping is locked (with a standard mutex, whose
// locking the thread sanitizer sees).
class KXImportMapping : public QObject
{
    Q_OBJECT

public:
    explicit KXImportMapping(QObject* parent = nullptr);

    void configure(const KXFotoList& photos, const QDir& target);
    void startImportingFotos();
    void cancelImport() { myCancelRequested.store(true); }

    int totalFotos() const;
    QDir targetDirectory() const { return myTargetDirectory; }
    KXFotoList targetFotos() const;
    KXFotoList sourceFotos() const;
    KXFotoList manifestedFotos() const;
    int countManifestedFotos() const { return myCopiedCount.load(); }
    KXFotoList copiedSourceFotos() const;
    bool isSuccessfullyCopied(const KXFoto& target) const;
    // The target of a source photo; invalid when it is not mapped.
    KXFoto targetOf(const KXFoto& source) const;
    // The files of the last copy that were not copied, in copy order.
    QList<KXImportFailure> failures() const;

    KXFoto createTargetFoto(const KXFoto& source, const QDir& folder) const;
    bool moveFilesToSubDirs(const QHash<QString, KXFotoList>& clusters, KXErrorHistory* history);
    bool createSubDir(const QString& name, QDir* folder);
    bool moveFoto(const KXFoto& from, const KXFoto& to);

    // The copier, for tests that need a failing disk.
    KXVerifiedFileCopy& copier() { return myCopier; }

signals:
    void importTaskProgress(int currentStep, int totalSteps);
    // The loop ran to its end; failures() tells what was not copied.
    void importTaskComplete();
    // The loop saw the cancel flag and has stopped; the copies made so far stay.
    void importTaskCancelled();
    void copyFotosRequested();

public slots:
    void copyFotosInternal();

private:
    void updateFotosForImport();
    void copyFotos() { emit copyFotosRequested(); }
    void setTarget(const KXFoto& source, const KXFoto& target);
    void addFailure(const KXFoto& source, const QString& reason);
    // Finishes the written copies; a reason to stop when one of them says so.
    QString finishWritten(int total);
    // Ends a cancelled loop: finishes what is written, fails the rest.
    void abandonCopy(int total);
    void settleFailure(const KXFoto& source, const QString& reason, int total);

    QDir myTargetDirectory;
    KXFotoList mySourceFotos;
    mutable std::mutex myMutex;
    QMap<KXFoto, KXFoto> myMapping;
    QHash<QString, KXFoto> mySourceByTarget;
    QList<KXImportFailure> myFailures;
    // Event folders made by an earlier, partly failed move, and the photos
    // it moved: a retry reuses and skips them.
    QHash<QString, QDir> myEventFolders;
    QHash<QString, KXFoto> myMovedTargets;
    QHash<QString, KXFoto> myPlannedMoves;
    std::atomic<bool> myCancelRequested{false};
    std::atomic<int> myCopiedCount{0};
    KXVerifiedFileCopy myCopier;
};
