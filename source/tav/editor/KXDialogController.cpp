#include "KXDialogController.h"

void KXDialogController::startVBKAssistant(const QStringList& productIds)
{
    emit vbkAssistantRequested(productIds);
}

void KXDialogController::startAssistant(const KXDesignElementID& designStyle)
{
    emit assistantRequested(designStyle);
}

void KXDialogController::startStartDesignSelectionDialog(const KXSpotColor& spotColor)
{
    emit designSelectionRequested(spotColor);
}

void KXDialogController::editContent(KXAreaAbstract* area)
{
    if (area)
        emit contentEditRequested(area);
}
