/*
 * Drives one progress dialog at a time and lets the program handle events while work goes on in
 * the calling code or in a future. openProgress creates the dialog, setProgress or advance moves
 * it, and closeProgress lets go of it. Cancelling does not interrupt the work: the work learns of
 * it from the results of waitFor and keepAnswering, from wasCancelled or from processCanceled, and
 * has to stop itself. Without a dialog, wasCancelled is false.
 */
#include "KXProgressDialogController.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

namespace {
// One list shared by all controllers; it grows with each openProgress until clearOpenedTitles
// empties it.
QStringList& openedTitleList()
{
    static QStringList titles;
    return titles;
}
}

KXProgressDialogController::KXProgressDialogController(QObject* parent) : QObject(parent) {}

QStringList KXProgressDialogController::openedTitles()
{
    return openedTitleList();
}

void KXProgressDialogController::clearOpenedTitles()
{
    openedTitleList().clear();
}

bool KXProgressDialogController::isCancelable() const
{
    // For a dialog that is not cancelable openProgress passes a null text, and Qt then makes no
    // button, so finding one answers the question.
    return myDialog && myDialog->findChild<QPushButton*>() != nullptr;
}

KXProgressDialogController::~KXProgressDialogController()
{
    delete myDialog;
}

void KXProgressDialogController::openProgress(const QString& title, int steps, QWidget* parent, bool cancelable)
{
    delete myDialog;
    myDialog = new QProgressDialog(title, cancelable ? tr("Abbrechen") : QString(), 0, steps, parent);
    myDialog->setWindowTitle(title);
    // Without a window to be modal to, it is modal to the whole program.
    myDialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    myDialog->setMinimumDuration(500);
    myStep = 0;
    myDialog->setValue(0);
    connect(myDialog.data(), &QProgressDialog::canceled, this, &KXProgressDialogController::processCanceled);
    mySinceAnswered.start();
    openedTitleList() << title;
}

void KXProgressDialogController::setSteps(int steps)
{
    // A maximum of 0, which a negative count gives too, makes Qt show a busy bar.
    if (myDialog)
        myDialog->setMaximum(qMax(0, steps));
}

namespace {
// Before the dialog is up, nothing the user does may start anew in the
// middle of the work; once it is up, being modal, it takes the input alone.
QEventLoop::ProcessEventsFlags flagsFor(const QProgressDialog* dialog)
{
    return dialog && dialog->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
}

// A frame's time.
const int ANSWER_MS = 16;
}

bool KXProgressDialogController::waitFor(QFutureWatcherBase& watcher)
{
    QEventLoop waiting;
    connect(&watcher, &QFutureWatcherBase::finished, &waiting, &QEventLoop::quit);
    if (myDialog)
        connect(myDialog.data(), &QProgressDialog::canceled, &waiting, &QEventLoop::quit);
    // The loop is left now and then, to take the user's input once the
    // dialog came up (it shows itself after its minimum duration).
    QTimer look;
    connect(&look, &QTimer::timeout, &waiting, &QEventLoop::quit);
    look.start(100);
    // The flags hold for a whole exec, so each round asks flagsFor again: a dialog that has come
    // up gets the user's clicks about 100 ms later at most. After a cancel the future may still be
    // running.
    while (!watcher.isFinished() && !wasCancelled())
        waiting.exec(flagsFor(myDialog));
    mySinceAnswered.restart();
    return !wasCancelled();
}

bool KXProgressDialogController::keepAnswering()
{
    // With steps of 1 ms each, events are thus handled about every sixteenth time.
    if (mySinceAnswered.isValid() && mySinceAnswered.elapsed() < ANSWER_MS)
        return !wasCancelled();
    answer();
    return !wasCancelled();
}

void KXProgressDialogController::answer()
{
    QCoreApplication::processEvents(flagsFor(myDialog));
    mySinceAnswered.restart();
}

void KXProgressDialogController::removeCancelAndCloseButtons()
{
    if (!myDialog)
        return;
    myDialog->setCancelButton(nullptr);
    myDialog->setWindowFlag(Qt::WindowCloseButtonHint, false);
}

void KXProgressDialogController::setProgress(int step)
{
    myStep = step;
    if (myDialog)
        myDialog->setValue(step);
    keepAnswering();
    emit progressChanged(step);
}

void KXProgressDialogController::cancel()
{
    if (!myDialog || myDialog->wasCanceled())
        return;
    // QProgressDialog::cancel() sets the state without emitting canceled, so the signal has to go
    // out from here.
    myDialog->cancel();
    emit processCanceled();
}

void KXProgressDialogController::advance()
{
    setProgress(myStep + 1);
}

bool KXProgressDialogController::wasCancelled() const
{
    return myDialog && myDialog->wasCanceled();
}

void KXProgressDialogController::closeProgress(int delayMilliseconds)
{
    if (!myDialog)
        return;
    QProgressDialog* dialog = myDialog;
    // Let go before the delay, so that openProgress can start a new dialog meanwhile without
    // deleting this one.
    myDialog = nullptr;
    if (delayMilliseconds <= 0) {
        dialog->close();
        dialog->deleteLater();
        return;
    }
    // The dialog is the timer's context: if its parent deletes it first, the lambda does not run.
    QTimer::singleShot(delayMilliseconds, dialog, [dialog] {
        dialog->close();
        dialog->deleteLater();
    });
}
