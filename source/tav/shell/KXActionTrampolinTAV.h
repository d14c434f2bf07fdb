#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <QAuthenticator>

// Receives the program actions and network questions that have no
// controller of their own, and carries the signal that ends the page
// canvas's text-area creation mode whenever another action fires.
class KXActionTrampolinTAV : public QObject, public KXSingleton<KXActionTrampolinTAV>
{
    Q_OBJECT
    friend class KXSingleton<KXActionTrampolinTAV>;

signals:
    void leaveCreateTextAreaMode();

public slots:
    void runPreferencesDialog();
    void runPreferencesDialogWithProxyScreen();
    void runLoggerDialog(QWidget* theParent);
    void cloneYourSelf();
    void askIgnoreSSLErrors(QString theHostName, QStringList theErrorList, bool* theResult);
    void handleAuthenticationRequest(QUrl theUrl, QAuthenticator* theAuthenticator);
    void handleProxyAuthenticationRequest(QUrl theUrl, QAuthenticator* theAuthenticator, QString);

private:
    KXActionTrampolinTAV();
};
