#pragma once

#include "KXPhotoAnalysis.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVector>

// The analyses of photos, kept per file and modification time so that a
// photo is analysed once however often the assistant ranks it. Photos not
// analysed yet are analysed on worker threads, never on the caller's:
// analysesOf() answers at once with what is known (a photo still being
// analysed has only its size, read from the file's header) and announces
// each finished batch with analysed(). Only a caller that must have every
// analysis, the book build under its progress dialog, waits for them.
class KXPhotoAnalysisCache : public QObject
{
    Q_OBJECT

public:
    static KXPhotoAnalysisCache* instance();
    explicit KXPhotoAnalysisCache(QObject* parent = nullptr);
    ~KXPhotoAnalysisCache() override;

    // The analyses of the photos, in their order; with wait, the missing
    // ones are analysed (on the worker threads) before it answers.
    QVector<KXPhotoAnalysis> analysesOf(const QStringList& paths, bool wait);
    // Whether the photo's analysis is at hand.
    bool contains(const QString& path) const;
    // Waits for the analyses under way.
    void waitForPending();
    void clear();

signals:
    // Analyses of photos asked for earlier are at hand now.
    void analysed();

private:
    static QString keyOf(const QString& path);
    // The photos' size from the file header, for a photo not analysed yet.
    static KXPhotoAnalysis quickFacts(const QString& path);
    void store(const QStringList& paths, const QList<KXPhotoAnalysis>& analyses);
    // Keeps the results of the batches that are done; answers whether there were any.
    bool collectFinished();

    // Photos analysed together on the worker threads.
    struct Batch
    {
        QStringList paths;
        QFuture<KXPhotoAnalysis> future;
    };

    mutable QMutex myMutex;
    QHash<QString, KXPhotoAnalysis> myAnalyses; // by path and modification time
    QHash<QString, KXPhotoAnalysis> myQuick;
    QSet<QString> myPending; // paths being analysed
    QList<Batch> myBatches; // used on the thread that asks only

};
