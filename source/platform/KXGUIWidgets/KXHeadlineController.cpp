#include "KXHeadlineController.h"

void KXHeadlineController::updateBasedOnProgramMode(int modeId)
{
    myMode = modeId;
    emit programModeShown(modeId);
}
