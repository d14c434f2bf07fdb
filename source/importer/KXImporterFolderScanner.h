#pragma once

#include "KXFotoInfo.h"

#include <QDir>
#include <QList>
#include <QObject>
#include <QRunnable>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <mutex>

// Scans the chosen source folder off the GUI thread for the first step.
// Only the newest scan counts: starting another one makes a running scan
// stop early, and its list is never handed out. The folder and the list
// travel through fields under one mutex, so that the thread sanitizer sees
// each hand-off (the pool's own queue and a future's result store are
// locked inside Qt, where it cannot look). The destructor waits for every
// scan still running, which reads this object's counter.
class KXImporterFolderScanner : public QObject
{
    Q_OBJECT

public:
    explicit KXImporterFolderScanner(QObject* parent = nullptr);
    ~KXImporterFolderScanner() override;

    // Reads a source on the scanning thread: stops early once the counter
    // has moved past the generation; a German reason when it failed.
    using Reader = std::function<KXFotoInfoList(int generation, const std::atomic<int>* counter, QString* error)>;

    // Starts scanning the folder; an earlier scan is dropped.
    void start(const QDir& folder);
    // Starts reading another kind of source in the same way.
    void start(const Reader& reader);
    // Drops the running scan, if any.
    void cancel();
    // The newest scan's list and reason, once; false while it runs or when
    // it was dropped.
    bool takeResult(KXFotoInfoList* infos, QString* error = nullptr);

signals:
    // A scan ended (on the scanning thread; queued to receivers in the GUI thread).
    void scanned();

private:
    struct Request
    {
        Reader reader;
        int generation = 0;
    };
    class Task : public QRunnable
    {
    public:
        explicit Task(KXImporterFolderScanner* scanner);
        void run() override;

    private:
        KXImporterFolderScanner* myScanner;
    };

    void scanNext();

    std::mutex myMutex;
    std::atomic<int> myGeneration{0};
    QList<Request> myRequests;
    bool myHasResult = false;
    int myResultGeneration = 0;
    KXFotoInfoList myResult;
    QString myResultError;
    Task myTask;
    QThreadPool myPool;
};
