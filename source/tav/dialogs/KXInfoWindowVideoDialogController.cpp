#include "KXInfoWindowVideoDialogController.h"

#include "KXLogger.h"

void KXInfoWindowVideoDialogController::checkAndDisplay()
{
    if (!myEnabled)
        return;
    KXLogger::instance()->legacyLog(QStringLiteral("VDIOV"));
    emit displayed();
}

void KXInfoWindowVideoDialogController::displayForAssistant()
{
    emit displayed();
}
