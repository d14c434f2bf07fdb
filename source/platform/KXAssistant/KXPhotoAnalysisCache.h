#pragma once

#include "KXPhotoAnalysis.h"
#include "KXPhotoAnalysisStore.h"

#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

// The analyses of photos, kept per file and modification time so that a
// photo is analysed once however often the assistant ranks it, and with a
// store folder once across starts (KXPhotoAnalysisStore). Photos not
// analysed yet are analysed on worker threads, never on the caller's:
// analysesOf() answers at once with what is known (a photo still being
// analysed has only its size, read from the file's header) and announces
// each finished batch with analysed(). A caller that must have every
// analysis, the book build, waits with waitFor() while its event loop
// runs, sees photoAnalysed() for each photo and may cancel().
class KXPhotoAnalysisCache : public QObject
{
    Q_OBJECT

public:
    using Analyser = std::function<KXPhotoAnalysis(const QString& path)>;

    // The program's cache, its store in the data folder.
    static KXPhotoAnalysisCache* instance();
    // Without a store folder the analyses live as long as the cache.
    explicit KXPhotoAnalysisCache(const QString& storeFolder = QString(), QObject* parent = nullptr);
    ~KXPhotoAnalysisCache() override;

    // The analyses of the photos, in their order; with wait, the missing
    // ones are analysed (on the worker threads) before it answers.
    QVector<KXPhotoAnalysis> analysesOf(const QStringList& paths, bool wait);
    // Analyses the photos not known yet and returns once all are known,
    // while the caller's event loop runs; false when cancel() came first.
    bool waitFor(const QStringList& paths);
    // How many of the photos still need their analysis.
    int countMissing(const QStringList& paths) const;
    // Whether the photo's analysis is at hand.
    bool contains(const QString& path) const;
    // Waits for the analyses under way.
    void waitForPending();
    void clear();
    // What analyses one photo; KXPhotoAnalyser unless a test counts or holds it.
    void setAnalyser(const Analyser& analyser);

public slots:
    // Stops the analyses asked for so far: the photos not started yet are
    // left until a caller waits for them (waitFor(), analysesOf() with
    // wait), the ones under way end as they are.
    void cancel();

signals:
    // Analyses of photos asked for earlier are at hand now.
    void analysed();
    // One photo's analysis is at hand (sent from the worker thread).
    void photoAnalysed(const QString& path);
    // A cancel() left the photo without its analysis (sent from the worker thread).
    void photoLeft(const QString& path);
    void cancelled();

private:
    using Token = std::shared_ptr<std::atomic<bool>>;
    struct Job;

    static QString keyOf(const QString& path, qint64 modifiedMs);

    static QString keyOf(const QString& path);
    // The photos' size from the file header, for a photo not analysed yet.
    static KXPhotoAnalysis quickFacts(const QString& path);
    // Marks the photos not known nor under way as under way and answers
    // them; without wait not those a cancel left.
    QStringList claimMissing(const QStringList& paths, bool wait);
    // Starts the analyses of the photos not known yet, also of those a cancel left.
    void startAnalyses(const QStringList& paths);
    void startBatch(const QStringList& missing);
    // On a worker: the stored analysis or a new one, unless cancelled first.
    bool analyseOne(const QString& path, const Token& cancelled);
    // Forgets the batches that are done; answers whether there were any.
    bool collectFinished();

    KXPhotoAnalysisStore myStore;
    Analyser myAnalyser;
    mutable QMutex myMutex;
    QHash<QString, KXPhotoAnalysis> myAnalyses; // by path and modification time
    QHash<QString, KXPhotoAnalysis> myQuick;
    QSet<QString> myPending; // paths being analysed
    QSet<QString> myLeft; // paths a cancel left without analysis
    QList<QFuture<bool>> myBatches; // used on the thread that asks only
    Token myCancelled;
};
