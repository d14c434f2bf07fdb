#include "KXProgressDialogController.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

namespace {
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
    myDialog->setWindowModality(Qt::WindowModal);
    myDialog->setMinimumDuration(500);
    myStep = 0;
    myDialog->setValue(0);
    openedTitleList() << title;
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
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    emit progressChanged(step);
}

void KXProgressDialogController::cancel()
{
    if (myDialog)
        myDialog->cancel();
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
    myDialog = nullptr;
    if (delayMilliseconds <= 0) {
        dialog->close();
        dialog->deleteLater();
        return;
    }
    QTimer::singleShot(delayMilliseconds, dialog, [dialog] {
        dialog->close();
        dialog->deleteLater();
    });
}
