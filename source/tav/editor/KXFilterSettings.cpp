/*
 * Turns the search conditions into a settings string and back, and maps the slider's value to the
 * numbers the search works with.
 */
#include "KXFilterSettings.h"

#include <QStringList>

KXFilterSettings::KXFilterSettings(bool similarity, bool sameOccasion, int slider)
    : mySimilarity(similarity), mySameOccasion(sameOccasion), mySlider(qBound(SLIDER_MINIMUM, slider, SLIDER_MAXIMUM))
{
}

KXFilterSettings KXFilterSettings::fromString(const QString& text)
{
    // Missing values read as unchecked and 0: a first search starts with
    // both conditions off, the user picks them.
    const QStringList fields = text.split(QLatin1Char(','));
    // value() yields an empty string past the end of the list. "1,0,25" gives similarity alone,
    // with the slider clamped to 18.
    return KXFilterSettings(fields.value(0) == QLatin1String("1"), fields.value(1) == QLatin1String("1"),
                            fields.value(2).toInt());
}

QString KXFilterSettings::toString() const
{
    return QStringLiteral("%1,%2,%3").arg(mySimilarity ? 1 : 0).arg(mySameOccasion ? 1 : 0).arg(mySlider);
}

double KXFilterSettings::thresholdFor(int slider)
{
    // 0 gives 0.05, 18 gives 0.23.
    return slider * 0.01 + 0.05;
}

int KXFilterSettings::testerLevelFor(int slider)
{
    // Integer division lowers the level by one every two steps: 9 and 10 give 8, 18 gives 4.
    return slider <= 8 ? 9 : 9 - (slider - 7) / 2;
}

bool KXFilterSettings::operator==(const KXFilterSettings& other) const
{
    return mySimilarity == other.mySimilarity && mySameOccasion == other.mySameOccasion && mySlider == other.mySlider;
}
