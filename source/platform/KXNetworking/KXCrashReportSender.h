#pragma once

#include "KXSingleton.h"

#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QStringList>

// Sends error reports as plain text to "<server>/report" by HTTP POST.
// Without a configured server address the log only says that a report was
// not sent: a report may carry what a person wrote (a comment, an e-mail
// address). The last unsent reports stay in memory.
class KXCrashReportSender : public QObject, public KXSingleton<KXCrashReportSender>
{
    Q_OBJECT
    friend class KXSingleton<KXCrashReportSender>;

public:
    bool sendTextErrorToServer(const QString& text);
    QStringList unsentReports() const { return myUnsent; }
    // Posts each crash log with the comment to the crash-log collection
    // address. The logs wait in the general settings until the service has
    // taken them, so a log that could not be sent goes again at the next
    // start. False when no collection address is configured.
    bool sendCrashLogsToServer(const QList<QFileInfo>& files, const QString& comment);

signals:
    void reportSent(bool success);
    void sendingCrashLogs(const QStringList& paths, const QString& comment);

private:
    QStringList myUnsent;
    KXCrashReportSender() = default;
};
