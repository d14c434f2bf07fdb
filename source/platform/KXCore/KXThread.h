#pragma once

#include <QThread>

#include <atomic>

// A named worker thread with an event loop. It is only ever stopped by
// asking its loop to end and waiting: a thread killed from outside could
// leave a half-written file or a held lock behind, so there is no terminate.
class KXThread : public QThread
{
    Q_OBJECT

public:
    explicit KXThread(const QString& name, QObject* parent = nullptr);
    // Waits for the thread's end (stopAndWait) when it still runs.
    ~KXThread() override;

    // Starts the event loop with the priority of the calling thread.
    void startLoop();
    // Ends the event loop once the running slot has returned and waits for
    // the thread's end; the work in that slot must watch its own cancel flag.
    void stopAndWait();

    bool cancelled() const { return myCancelled; }
    void setSuccess(bool success) { mySuccess = success; }
    bool success() const { return mySuccess; }

public slots:
    // Returns once the thread has ended; the calling thread's events are
    // processed meanwhile, so that what the thread sends it still arrives.
    virtual void waitAndProcessEvents();
    // Marks the thread cancelled (its work watches cancelled()) and emits
    // threadCancelled.
    virtual void cancel();

signals:
    void threadCancelled(bool cancelled);

private:
    std::atomic<bool> myCancelled{false};
    std::atomic<bool> mySuccess{false};
};
