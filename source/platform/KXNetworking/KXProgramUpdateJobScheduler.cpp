#include "KXProgramUpdateJobScheduler.h"

#include "KXDirectoryConfig.h"
#include "KXDownload.h"
#include "KXServerAddress.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

void KXProgramUpdateJobScheduler::scheduleAutomaticUpdateJob()
{
    const QUrl source = KXServerAddress::url(QStringLiteral("keyaccount.json"));
    if (source.isEmpty()) {
        qWarning("automatic update: no server address configured");
        finish(false);
        return;
    }
    if (!myNetwork)
        myNetwork = new QNetworkAccessManager(this);
    KXDownload::toFile(myNetwork, source, KXDirectoryConfig::dataHome() + QStringLiteral("/keyaccount.json"), this,
                       [this](bool success) { finish(success); });
}

void KXProgramUpdateJobScheduler::finish(bool success)
{
    emit updateJobFinished(success);
    QCoreApplication::quit();
}

void KXProgramUpdateJobScheduler::scheduleStartupUpdateJob()
{
    emit startupUpdateJobScheduled();
}
