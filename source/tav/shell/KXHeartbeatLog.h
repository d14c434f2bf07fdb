#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

// Opt-in for measuring: with TAV_HEARTBEAT_LOG=<file> set, a 5 ms timer on
// the GUI thread notes how long the window could not react. Every block
// over 20 ms is written as it ends ("block <ms> ms at <epoch ms>"), and at
// quit the longest ("longest <ms> ms at <epoch ms>"), so that a script can
// tell the blocks of its own steps apart. Started with the application
// object; without the variable nothing runs.
class KXHeartbeatLog : public QObject
{
public:
    static const int INTERVAL_MS = 5;
    static const int NOTED_BLOCK_MS = 20;

    explicit KXHeartbeatLog(const QString& path, QObject* parent = nullptr);
    void finish();

private:
    void beat();
    // endNs: when the block ended, on myClock.
    void write(const char* what, qint64 blockNs, qint64 endNs);

    QFile myFile;
    QTimer myTimer;
    QElapsedTimer myClock;
    qint64 myStartEpochMs = 0;
    qint64 myLastNs = 0;
    qint64 myLongestNs = 0;
    qint64 myLongestEndNs = 0;
};
