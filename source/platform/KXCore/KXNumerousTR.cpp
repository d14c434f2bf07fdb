/*
 * Keeps texts by number and fills the number into a copy of the picked one, so the registered text
 * keeps its "%n" for the next call. cwtr returns the object, so registrations can be chained.
 */
#include "KXNumerousTR.h"

KXNumerousTR& KXNumerousTR::cwtr(int number, const QString& text)
{
    myTexts.insert(number, text);
    return *this;
}

QString KXNumerousTR::tr(int number) const
{
    QString text = myTexts.value(number, myTexts.value(DEFAULT_NUMBER));
    return text.replace(QStringLiteral("%n"), QString::number(number));
}
