/*
 * Listens to the logger's signal and keeps the announced lines in order for tests to query.
 */
#pragma once

#include "KXLogger.h"

#include <QObject>
#include <QStringList>

// Collects the usage lines written while it lives.
class KXCalendarUsageLog
{
public:
    KXCalendarUsageLog()
    {
        // With myContext as receiver, the connection ends when the log is destroyed.
        QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, &myContext,
                         [this](const QString& line) { myLines << line; });
    }

    QStringList lines() const { return myLines; }
    QString last() const { return myLines.isEmpty() ? QString() : myLines.last(); }
    void clear() { myLines.clear(); }

private:
    QObject myContext;
    QStringList myLines;
};
