#pragma once

#include <QDateTime>
#include <QDir>
#include <QString>
#include <QStringList>

// Once every bill of an order went out, the program log starts afresh. The
// log of that order stays on this computer: it moves to a dated file beside
// the program log ("tav-sent-<date>-<time>.log"), and only the newest few of
// those are kept.
class KXSentLogArchive
{
public:
    static constexpr int KEPT_LOGS = 5;

    // Moves the program log to its dated file and lets the next line start
    // a new log. Answers the dated file; empty when there was no log yet or
    // it could not be copied, and the log then stays where it is.
    static QString keepAndRestart(const QDateTime& now = QDateTime::currentDateTime());
    // The dated logs of the folder, oldest first.
    static QStringList keptLogs(const QDir& folder);

private:
    static QString freeName(const QDir& folder, const QDateTime& now);
    static void removeOldest(const QDir& folder);
};
