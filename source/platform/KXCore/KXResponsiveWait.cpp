#include "KXResponsiveWait.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

KXResponsiveWait::KXResponsiveWait(const QString& title, QObject* parent)
    : QObject(parent), myTitle(title), myStop(std::make_shared<std::atomic<bool>>(false))
{
    mySince.start();
    myStep.start();
}

KXResponsiveWait::~KXResponsiveWait()
{
    delete myDialog;
}

namespace {
int ourOpenQuestions = 0;
}

KXResponsiveWait::QuestionOpen::QuestionOpen()
{
    ++ourOpenQuestions;
}

KXResponsiveWait::QuestionOpen::~QuestionOpen()
{
    --ourOpenQuestions;
}

bool KXResponsiveWait::onGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread()
           && qobject_cast<const QApplication*>(application);
}

bool KXResponsiveWait::waitFor(QFutureWatcherBase& watcher)
{
    // Off the GUI thread (a worker, a program without a window) nothing has
    // to keep answering.
    if (!onGuiThread()) {
        watcher.waitForFinished();
        return true;
    }
    // The work runs aside; this loop only keeps the window drawing (without
    // user input until the dialog with "Abbrechen" is up) until it ends or
    // is cancelled.
    QEventLoop waiting;
    connect(&watcher, &QFutureWatcherBase::finished, &waiting, &QEventLoop::quit);
    connect(this, &KXResponsiveWait::cancelled, &waiting, &QEventLoop::quit);
    QTimer due;
    due.setSingleShot(true);
    // The loop is left when the dialog comes up, to take the user's input
    // (to the dialog alone) from then on.
    connect(&due, &QTimer::timeout, &waiting, [this, &waiting] {
        showDialogWhenDue();
        waiting.quit();
    });
    while (!watcher.isFinished() && !wasCancelled()) {
        if (!myDialog && !myFinished)
            due.start(qMax<qint64>(0, DIALOG_DELAY_MS - mySince.elapsed()));
        waiting.exec(myDialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    myStep.restart();
    return !wasCancelled();
}

bool KXResponsiveWait::keepAnswering()
{
    if (myStep.elapsed() < STEP_MS || !onGuiThread())
        return !wasCancelled();
    showDialogWhenDue();
    QCoreApplication::processEvents(myDialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    myStep.restart();
    return !wasCancelled();
}

void KXResponsiveWait::finish()
{
    myFinished = true;
    delete myDialog;
}

void KXResponsiveWait::showDialogWhenDue()
{
    if (myFinished || myDialog || mySince.elapsed() < DIALOG_DELAY_MS || ourOpenQuestions > 0)
        return;
    myDialog = new QProgressDialog(myTitle, tr("Abbrechen"), 0, 0, QApplication::activeWindow());
    myDialog->setObjectName(QStringLiteral("KXResponsiveWait"));
    myDialog->setWindowTitle(myTitle);
    myDialog->setWindowModality(Qt::ApplicationModal);
    myDialog->setAutoClose(false);
    myDialog->setAutoReset(false);
    myDialog->setMinimumDuration(0);
    connect(myDialog.data(), &QProgressDialog::canceled, this, &KXResponsiveWait::cancel);
    myDialog->show();
}

void KXResponsiveWait::cancel()
{
    if (myStop->exchange(true))
        return;
    emit cancelled();
}
