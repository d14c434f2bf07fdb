/*
 * Answers which page counts are allowed, raises the minimum for a partly filled product and reads
 * the setting from text. The methods build new values and leave the object as it is.
 */
#include "KXPageCountOrganization.h"

#include <QRegularExpression>

bool KXPageCountOrganization::contains(int pages) const
{
    // Steps count from the range's start, not from zero: 25-95/2 allows 27 but not 28.
    if (!myRange.contains(pages))
        return false;
    return myIncrement <= 1 || (pages - myRange.first()) % myIncrement == 0;
}

KXPageCountOrganization KXPageCountOrganization::adaptedTo(int occupiedPages) const
{
    int first = myRange.first();
    const int step = qMax(1, myIncrement);
    // The minimum stays inside the range: for 24-96/2, 31 occupied pages give 32 and 200 give 96.
    while (first < occupiedPages && first + step <= myRange.last())
        first += step;
    return KXPageCountOrganization(KXIntRange(first, myRange.last()), myIncrement);
}

KXPageCountOrganization KXPageCountOrganization::fromString(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d+)(?:\\s*-\\s*(\\d+)(?:\\s*/\\s*(\\d+))?)?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return KXPageCountOrganization();
    const int first = match.captured(1).toInt();
    const int last = match.captured(2).isEmpty() ? first : match.captured(2).toInt();
    // Without "/n" the increment is 2.
    const int increment = match.captured(3).isEmpty() ? 2 : match.captured(3).toInt();
    if (last < first || increment < 1)
        return KXPageCountOrganization();
    return KXPageCountOrganization(KXIntRange(first, last), increment);
}
