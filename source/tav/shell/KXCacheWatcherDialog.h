#pragma once

#include <QDialog>
#include <QHash>
#include <QMap>
#include <QTimer>

class KXCacheWatcherMonitorWrapper;
class QLabel;
class QProgressBar;

// A developer's window: the fill level of the in-memory caches, refreshed
// every second, with buttons that empty one cache, all caches or all undo
// stacks. Nothing in the program opens it; diagnostic builds may.
class KXCacheWatcherDialog : public QDialog
{
    Q_OBJECT

public:
    KXCacheWatcherDialog();

    QTimer* refreshTimer() { return &myTimer; }

public slots:
    void updateDisplays();
    void clearAllCaches();

private:
    void collectMonitors();
    void layOut();

    QMap<QString, KXCacheWatcherMonitorWrapper*> myMonitors;
    QHash<QString, QProgressBar*> myProgressBars;
    QHash<QString, QLabel*> mySizeLabels;
    QTimer myTimer;
};
