#include "KXProgramUpdateJobScheduler.h"

#include "KXDirectoryConfig.h"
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
    QNetworkReply* reply = myNetwork->get(QNetworkRequest(source));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            qWarning() << "automatic update failed:" << reply->errorString();
            finish(false);
            return;
        }
        QSaveFile file(KXDirectoryConfig::dataHome() + QStringLiteral("/keyaccount.json"));
        const bool written = file.open(QIODevice::WriteOnly) && file.write(reply->readAll()) >= 0 && file.commit();
        finish(written);
    });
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
