#pragma once

#include <QCoreApplication>
#include <QString>

// Texts shared by the cloud-store logins.
class KXLoginDialog
{
    Q_DECLARE_TR_FUNCTIONS(KXLoginDialog)

public:
    // Shown while the store refuses further login attempts for a while.
    static QString blockedLoginHint()
    {
        return tr("Zu viele fehlgeschlagene Anmeldeversuche. Bitte warten Sie einen Moment, bevor Sie es erneut "
                  "versuchen.");
    }
};
