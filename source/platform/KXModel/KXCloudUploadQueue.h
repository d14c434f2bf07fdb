#pragma once

#include "KXNetworkCancel.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class KXNetworkTransfer;

// Files on their way to the cloud photo store, sent one after the other in
// the background of the thread that owns the queue (the GUI thread): each
// one streamed from its file through the network client, with its cap and
// silence time-out. Nothing waits for an upload: start() returns at once,
// the queue reports its progress and, when every file had its turn, which
// files arrived and which did not (with the reason), so that only the
// failed ones are tried again.
class KXCloudUploadQueue : public QObject
{
    Q_OBJECT

public:
    struct File
    {
        // What the user reads: the photo's or the project's name.
        QString label;
        QString path;
        // The store's kind of upload ("photo", "project", "cloudproject")
        // and the query items that go with it.
        QString kind;
        QList<QPair<QString, QString>> query;
    };
    struct Failure
    {
        File file;
        QString reason;
    };

    explicit KXCloudUploadQueue(QObject* parent = nullptr);

    // Adds a file; a file that is missing now fails at its turn.
    void add(const File& file);
    // A file that could not even be queued (a project never saved): it is
    // reported among the failures and never tried.
    void addFailure(const File& file, const QString& reason);
    // Starts sending on the next turn of the event loop; nothing when it
    // runs already or has nothing to send.
    void start();
    // Queues the failed files again and starts.
    void retryFailed();
    // Ends the running upload; the files not yet sent count as failed.
    void cancel();

    // Sending, or about to start on the next turn of the event loop.
    bool isRunning() const { return myRunning || myStartPending; }
    // Files handed over since the queue was last emptied by clear().
    int total() const { return myUploaded.size() + myFailures.size() + myWaiting.size() + (myRunning ? 1 : 0); }
    QList<File> uploaded() const { return myUploaded; }
    QList<Failure> failures() const { return myFailures; }
    // The file being sent (empty label while none).
    QString currentLabel() const { return myRunning ? myCurrent.label : QString(); }
    // Every file had its turn and at least one was handed over.
    bool isFinished() const { return !myRunning && myWaiting.isEmpty() && total() > 0; }
    bool allUploaded() const { return isFinished() && myFailures.isEmpty(); }
    // Forgets the last results; not while running.
    void clear();

signals:
    void progressChanged();
    void finished();

private:
    void sendNext();
    void fail(const QString& reason);

    QList<File> myWaiting;
    QList<File> myUploaded;
    QList<Failure> myFailures;
    File myCurrent;
    bool myRunning = false;
    bool myStartPending = false;
    KXNetworkCancel myCancel;
    QPointer<KXNetworkTransfer> myTransfer;
};
