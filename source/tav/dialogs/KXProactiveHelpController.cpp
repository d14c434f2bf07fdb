/*
 * Keeps one text for each pair of advice number and placeholder; storing a pair again replaces its
 * text, and a pair never stored yields a null string.
 */
#include "KXProactiveHelpController.h"

void KXProactiveHelpController::updatePlaceHolderText(int advice, const QString& placeHolder, const QString& text)
{
    myPlaceHolderTexts.insert(qMakePair(advice, placeHolder), text);
}

QString KXProactiveHelpController::placeHolderText(int advice, const QString& placeHolder) const
{
    return myPlaceHolderTexts.value(qMakePair(advice, placeHolder));
}
