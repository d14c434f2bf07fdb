#include "KXProactiveHelpController.h"

void KXProactiveHelpController::updatePlaceHolderText(int advice, const QString& placeHolder, const QString& text)
{
    myPlaceHolderTexts.insert(qMakePair(advice, placeHolder), text);
}

QString KXProactiveHelpController::placeHolderText(int advice, const QString& placeHolder) const
{
    return myPlaceHolderTexts.value(qMakePair(advice, placeHolder));
}

void KXProactiveHelpController::startScenario(int scenarioType, int helpType, double version, bool)
{
    myRunningScenario = scenarioType;
    ++myScenariosStarted;
    emit scenarioStarted(scenarioType, helpType, version);
}

void KXProactiveHelpController::resetPendingAdvicesAndClose()
{
    if (myRunningScenario == 0)
        return;
    myRunningScenario = 0;
    emit closed();
}

void KXProactiveHelpController::showAdvice(const QVariant& advice)
{
    myLastAdvice = advice;
    emit adviceShown(advice);
}
