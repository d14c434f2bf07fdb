#include "KXDialogController.h"

void KXDialogController::startVBKAssistant(const QStringList& productIds)
{
    emit vbkAssistantRequested(productIds);
}
