#pragma once

#include "KXSingleton.h"

#include <QObject>

class QNetworkAccessManager;

// Sends error reports as plain text to "<server>/report" by HTTP POST.
// Without a configured server address the report only goes to the log.
class KXCrashReportSender : public QObject, public KXSingleton<KXCrashReportSender>
{
    Q_OBJECT
    friend class KXSingleton<KXCrashReportSender>;

public:
    bool sendTextErrorToServer(const QString& text);

signals:
    void reportSent(bool success);

private:
    KXCrashReportSender() = default;
    QNetworkAccessManager* myNetwork = nullptr;
};
