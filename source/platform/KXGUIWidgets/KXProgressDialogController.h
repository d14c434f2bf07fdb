#pragma once

#include <QElapsedTimer>
#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QStringList>

class QProgressDialog;
class QWidget;

// A modal progress dialog with a title and a number of steps (modal to the
// whole program when it has no parent window). It comes up once the work
// lasts; while it waits for work of another thread, or between the short
// steps of work on the GUI thread, the window keeps drawing and what the
// user does waits, until the dialog is up and takes it alone.
class KXProgressDialogController : public QObject
{
    Q_OBJECT

public:
    explicit KXProgressDialogController(QObject* parent = nullptr);
    ~KXProgressDialogController() override;

    void openProgress(const QString& title, int steps, QWidget* parent = nullptr, bool cancelable = true);
    void removeCancelAndCloseButtons();
    // The number of steps, once it is known.
    void setSteps(int steps);
    void setProgress(int step);
    // Until the future is finished (true) or the user cancelled (false).
    template <class T>
    bool waitFor(const QFuture<T>& future)
    {
        QFutureWatcher<T> watcher;
        watcher.setFuture(future);
        return waitFor(watcher);
    }
    bool waitFor(QFutureWatcherBase& watcher);
    // Between the steps of work on the GUI thread: looks at the events once
    // a frame's time is up. False once cancelled.
    bool keepAnswering();
    void advance();
    int progress() const { return myStep; }
    bool wasCancelled() const;
    void closeProgress(int delayMilliseconds = 0);
    bool isOpen() const { return myDialog != nullptr; }
    // Whether the open dialog still offers to cancel.
    bool isCancelable() const;
    // The titles of the dialogs opened in this process, in order, so that
    // a test sees which progress a piece of work showed.
    static QStringList openedTitles();
    static void clearOpenedTitles();

public slots:
    // As the dialog's cancel button does.
    void cancel();

signals:
    // After each step, so that an observer can react while the work goes on.
    void progressChanged(int step);
    // The user cancelled the open dialog (its button, or Escape when it
    // has no button), or cancel() was called.
    void processCanceled();

private:
    void answer();

    QPointer<QProgressDialog> myDialog;
    int myStep = 0;
    QElapsedTimer mySinceAnswered;
};
