#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QUrl>

// Shows help pages: external addresses and video help.
class KXOnlineHelpController : public QObject, public KXSingleton<KXOnlineHelpController>
{
    Q_OBJECT
    friend class KXSingleton<KXOnlineHelpController>;

public slots:
    void showExternalUrl(const QUrl& url);
    void showVideoHelp(const QUrl& url);

signals:
    void pageShown(const QString& title, const QUrl& url);

private:
    KXOnlineHelpController() = default;
    void show(const QString& title, const QUrl& url, const QString& openCode, const QString& closeCode);
};
