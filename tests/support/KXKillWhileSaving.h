#pragma once

#include <QByteArray>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

// Kills a child process that saves in a loop and prints "saving <n>" before
// and "<n>" after each complete save: during or just after a save from the
// second to the fifth, at a random moment up to the given delay.
struct KXKillWhileSaving
{
    bool wasRunning = false;   // the child still ran when it was killed
    bool ended = false;        // and ended after the kill
    QByteArray printed;        // all it printed
    int lastSaved = 0;         // the last save it reported complete, 0 for none

    KXKillWhileSaving(QProcess& child, QRandomGenerator& random, int maxDelayMicroseconds)
    {
        const QByteArray killedSaving = "saving " + QByteArray::number(random.bounded(2, 6)) + '\n';
        while (!printed.contains(killedSaving) && child.state() == QProcess::Running) {
            child.waitForReadyRead(5000);
            printed += child.readAll();
        }
        wasRunning = child.state() == QProcess::Running;
        QThread::usleep(random.bounded(maxDelayMicroseconds));
        child.kill();
        ended = child.waitForFinished(5000);
        printed += child.readAll();
        for (const QByteArray& line : printed.split('\n')) {
            if (!line.isEmpty() && !line.startsWith("saving"))
                lastSaved = line.toInt();
        }
    }
};
