#include "KXCrashRecoveryController.h"

void KXCrashRecoveryController::checkForRecoverableFiles()
{
    emit recoverableFilesChecked();
}
