/*
 * Runs a named QThread and ends it by quit() and wait().
 */
#include "KXThread.h"

#include <QCoreApplication>
#include <QEventLoop>

KXThread::KXThread(const QString& name, QObject* parent) : QThread(parent)
{
    setObjectName(name);
}

KXThread::~KXThread()
{
    // Destroying a QThread that still runs would abort the program.
    stopAndWait();
}

void KXThread::startLoop()
{
    start(QThread::InheritPriority);
}

void KXThread::stopAndWait()
{
    if (!isRunning())
        return;
    quit();
    wait();
}

void KXThread::waitAndProcessEvents()
{
    // wait() answers false after 10 ms with the thread still running, so events get their turn
    // between waits.
    while (!wait(10))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // What the thread sent in its last moments.
    QCoreApplication::processEvents();
}

void KXThread::cancel()
{
    myCancelled = true;
    emit threadCancelled(true);
}
