#pragma once

#include <QDomElement>
#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QStringList>
#include <QWaitCondition>

class KXErrorHistory;

// A production job: prepares the production data of one cart position (or
// of all photo prints of one article) for an order run. Jobs are shared
// between the orderable item that made them and the runner that prepares
// them, so neither outlives the other's use (KXOptimizeJobPtr).
//
// A step that must run in the GUI thread is relayed by the runner; the job
// waits on its wait condition until preparationFinishedInMainThread() wakes
// it with the step's result.
class KXOptimizeJob
{
public:
    virtual ~KXOptimizeJob() = default;

    // The job's lines of order.txt. A compound job returns those of its
    // sub-jobs in their order and passes the three counters on; a job that
    // keeps its own counters ignores them (callers may pass null).
    virtual QStringList toOrderTxt(int* partCounter, int* imageCounter, int* textCounter) const = 0;
    // Prepares the production data in the calling thread; errors go into
    // the history. The base has nothing to prepare.
    virtual bool prepare(KXErrorHistory* history);
    // The step that must run in the GUI thread; the base has none.
    virtual bool prepareInMainThread(KXErrorHistory* history);
    // What preparing costs, in progress steps, and how many images it
    // reports while it works.
    virtual int preparationCosts() const { return 1; }
    virtual int expectedEmitCountWorkingOnImage() const { return 0; }
    // Photo-print jobs describe their prints in the declaration request;
    // returns whether the job is one.
    virtual bool isFotoJob() const { return false; }
    virtual void buildImageStuffXTCI(QDomElement&, int*) const {}

    void preparationFinishedInMainThread(bool result);
    // Waits (in a worker thread) until the GUI-thread step has finished; its result.
    bool waitForPreparationInMainThread();

    void cancel() { myCancelled = true; }
    bool isCancelled() const { return myCancelled; }
    void markUndone() { myDone = false; }
    void markDone() { myDone = true; }
    bool isDone() const { return myDone; }

    // Writes the map as a child "properties" (created when missing) with
    // one "property" element (attributes "name", "value") per pair; a pair
    // with an empty name or value is skipped with a warning.
    void addProperties2XTCI(QDomElement& element, const QMap<QString, QString>& properties) const;

private:
    QMutex myMutex;
    QWaitCondition myWaitCondition;
    bool myMainThreadFinished = false;
    bool myMainThreadResult = false;
    bool myCancelled = false;
    bool myDone = false;
};

using KXOptimizeJobPtr = QSharedPointer<KXOptimizeJob>;
