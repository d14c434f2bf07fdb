/*
 * Measures how long the event loop was held up by looking at the gap between timer beats. A late
 * beat means the thread was busy, so the gap since the previous one is taken as a block. The log
 * is opened once at application start and closed by finish() at quit; if it cannot be opened, the
 * timer never starts and finish() returns at once.
 */
#include "KXHeartbeatLog.h"

#include <QCoreApplication>
#include <QDateTime>

KXHeartbeatLog::KXHeartbeatLog(const QString& path, QObject* parent) : QObject(parent), myFile(path)
{
    if (!myFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    myStartEpochMs = QDateTime::currentMSecsSinceEpoch();
    myClock.start();
    myFile.write(QStringLiteral("start at %1\n").arg(myStartEpochMs).toLatin1());
    myFile.flush();
    myTimer.setInterval(INTERVAL_MS);
    myTimer.setTimerType(Qt::PreciseTimer);
    connect(&myTimer, &QTimer::timeout, this, &KXHeartbeatLog::beat);
    myTimer.start();
}

void KXHeartbeatLog::beat()
{
    // The gap includes the timer's own interval: undisturbed beats give about 5 ms, and work that
    // delays a beat to 30 ms after the last gives a block of 30 ms.
    const qint64 now = myClock.nsecsElapsed();
    const qint64 block = now - myLastNs;
    myLastNs = now;
    if (block > myLongestNs) {
        myLongestNs = block;
        myLongestEndNs = now;
    }
    if (block > NOTED_BLOCK_MS * 1000000LL)
        write("block", block, now);
}

void KXHeartbeatLog::write(const char* what, qint64 blockNs, qint64 endNs)
{
    // The end is the wall time at the start plus the elapsed time, so a clock set anew during the
    // run does not shift it. 23460000 ns is written as 23.5 ms.
    myFile.write(QStringLiteral("%1 %2 ms at %3\n")
                     .arg(QLatin1String(what))
                     .arg(blockNs / 1e6, 0, 'f', 1)
                     .arg(myStartEpochMs + endNs / 1000000)
                     .toLatin1());
    myFile.flush();
}

void KXHeartbeatLog::finish()
{
    if (!myFile.isOpen())
        return;
    // Counts the stretch since the last beat too, which may be the longest, before the summary is
    // written.
    beat();
    myTimer.stop();
    write("longest", myLongestNs, myLongestEndNs);
    myFile.close();
}

namespace {
void startHeartbeatLog()
{
    const QString path = qEnvironmentVariable("TAV_HEARTBEAT_LOG");
    if (path.isEmpty())
        return;
    auto* log = new KXHeartbeatLog(path, QCoreApplication::instance());
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, log, &KXHeartbeatLog::finish);
}
}

Q_COREAPP_STARTUP_FUNCTION(startHeartbeatLog)
