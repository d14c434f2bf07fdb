#pragma once

#include <QElapsedTimer>
#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <atomic>
#include <memory>

// Keeps the window answering while the GUI thread waits for work of
// another thread, or does a long piece of work itself in short steps: the
// window draws and its timers run, while what the user does waits, so that
// nothing starts anew in the middle. A wait that lasts beyond
// DIALOG_DELAY_MS brings up a modal dialog with the title and "Abbrechen":
// from then on the user can give the waiting up, and nothing else. The
// work of the other thread learns of it through stopFlag().
// Off the GUI thread (and without an application) it simply waits.
class KXResponsiveWait : public QObject
{
    Q_OBJECT

public:
    static constexpr int DIALOG_DELAY_MS = 500;
    // The longest piece of work on the GUI thread between two looks at
    // the events.
    static constexpr int STEP_MS = 20;

    explicit KXResponsiveWait(const QString& title, QObject* parent = nullptr);
    ~KXResponsiveWait() override;

    // Until the future is finished (true) or the user cancelled (false).
    template <class T>
    bool waitFor(const QFuture<T>& future)
    {
        QFutureWatcher<T> watcher;
        watcher.setFuture(future);
        return waitFor(watcher);
    }
    bool waitFor(QFutureWatcherBase& watcher);
    // To be called between the steps of work on the GUI thread: looks at
    // the events once a step's time is up. False once cancelled.
    bool keepAnswering();
    // What can be given up is done: the dialog goes and does not come
    // again; keepAnswering() goes on keeping the window answering.
    void finish();
    bool wasCancelled() const { return myStop->load(); }
    // Set when the user cancelled; shared, so that work still running
    // after the wait ended can look at it.
    std::shared_ptr<std::atomic<bool>> stopFlag() const { return myStop; }
    // Whether the dialog came up.
    bool dialogShown() const { return myDialog != nullptr; }

    static bool onGuiThread();

    // While it lives, the user answers a question that the waited-for work
    // put (a login, a certificate): no wait brings its dialog up meanwhile,
    // which would take the input from that question. GUI thread only.
    class QuestionOpen
    {
    public:
        QuestionOpen();
        ~QuestionOpen();
        QuestionOpen(const QuestionOpen&) = delete;
        QuestionOpen& operator=(const QuestionOpen&) = delete;
    };

signals:
    void cancelled();

private:
    void showDialogWhenDue();
    void cancel();

    QString myTitle;
    std::shared_ptr<std::atomic<bool>> myStop;
    QElapsedTimer mySince;
    QElapsedTimer myStep;
    QPointer<QProgressDialog> myDialog;
    bool myFinished = false;
};
