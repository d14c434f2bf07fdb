#pragma once

#include "KXSingleton.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QUrl>

class KXBrowserDialog;

// Shows help pages, product details and external addresses in one browser
// dialog, and logs when each is opened and how long after the dialog's
// creation it was left.
class KXOnlineHelpController : public QObject, public KXSingleton<KXOnlineHelpController>
{
    Q_OBJECT
    friend class KXSingleton<KXOnlineHelpController>;

public:
    KXBrowserDialog* dialog() const { return myDialog; }
    // The provider's page of the shipping costs; empty without a content server.
    static QUrl shippingCostsUrl();

signals:
    void showPriceList();

public slots:
    void showVideoHelp(const QUrl& url);
    void showProductHelp(const QUrl& url);
    void showExternalUrl(const QUrl& url);
    void dialogDestroyed();
    void catchFocus();
    void handleLinkActivated(const QString& link);

private:
    KXOnlineHelpController();
    void showHelp(const QUrl& url, const QString& title, const QString& openCode, const QString& closeCode);
    void createDialog();
    void logDialogClose();

    KXBrowserDialog* myDialog = nullptr;
    QTimer myFocusTimer;
    QElapsedTimer myElapsed;
    QString myCloseCode;
};
