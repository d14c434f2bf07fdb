#pragma once

#include "KXSingleton.h"

#include <QObject>

// Offers to restore the work of a run that ended unexpectedly.
class KXCrashRecoveryController : public QObject, public KXSingleton<KXCrashRecoveryController>
{
    Q_OBJECT
    friend class KXSingleton<KXCrashRecoveryController>;

public:
    void checkForRecoverableFiles();

signals:
    void recoverableFilesChecked();

private:
    KXCrashRecoveryController() = default;
};
