#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A timer on the GUI thread every 5 ms: the longest time between two of
// its beats is the longest the window could not react.
class Heartbeat : public QObject
{
public:
    static const int INTERVAL_MS = 5;

    Heartbeat();
    // Starts anew; the first gap counts from now.
    void start();
    // Beats on, keeping the longest gap so far; the first gap counts from
    // now, so housekeeping between measured steps does not count.
    void resume();
    // Counts the gap up to now and stops.
    void stop();
    double longestMs() const { return myLongestNs / 1e6; }

private:
    void beat();

    QTimer myTimer;
    QElapsedTimer myClock;
    qint64 myLastNs = 0;
    qint64 myLongestNs = 0;
};
