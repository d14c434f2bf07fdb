/*
 * Writes a decoration as one line of named sections and reads it back. toString() adds the frame
 * bounds to what plainString() builds. fromString() first splits the line by section name and
 * checks the field counts, then fills the border, shadow and corner settings through two number
 * readers that share one error flag. Some faults reject the whole text, others only leave a
 * default in place.
 */
#include "KXAreaDecoration.h"
#include "KXFileNumber.h"

#include <QHash>
#include <QStringList>

// "border:<on>,<width>,<gap>,<position>,<#argb>,<spot>;shadow:<on>,<distance>,<blur>,<intensity>,<angle>,<overhang>;
// alpha:<a>;corners:<on>{,<shape>,<extent>} for top left, bottom left, top right, bottom right", followed by
// ";frames:<first>,<last>" when frame bounds are set. Distances in tenths of a millimetre.
// Files of earlier versions wrote five border fields with the positions numbered 1 inside, 2 centred,
// 4 outside, 8 inside with gap, 16 outside with gap; the shadow without overhang and no corners.
QString KXAreaDecoration::toString() const
{
    const QString frames = myFrameBounds.isValid()
                               ? QStringLiteral(";frames:%1,%2").arg(myFrameBounds.first()).arg(myFrameBounds.last())
                               : QString();
    return frames.isEmpty() ? plainString() : plainString() + frames;
}

namespace {
QString number(const KXDistance& distance)
{
    // Written with a decimal point whatever the locale, so the comma stays free as separator: 12.5
    // gives "12.5".
    return QString::number(distance.value(), 'g', 12);
}
}

QString KXAreaDecoration::plainString() const
{
    QStringList corners{QString::number(myCorners.isEnabled() ? 1 : 0)};
    for (const KXCorner& corner : KXCorner::all()) {
        const KXCornerConfiguration setting = myCorners.configuration(corner);
        corners << QString::number(setting.shape().value()) << number(setting.extent());
    }
    // Each arg() fills the lowest marker left, so the calls must keep the order of the fields.
    return QStringLiteral("border:%1,%2,%3,%4,%5,%6;shadow:%7,%8,%9,%10,%11,%12;alpha:%13;corners:%14")
        .arg(myBorder.isEnabled() ? 1 : 0)
        .arg(number(myBorder.nominalWidth()))
        .arg(number(myBorder.gap()))
        .arg(int(myBorder.borderPosition()))
        .arg(myBorder.color().name(QColor::HexArgb))
        .arg(myBorder.applySpotColor() ? 1 : 0)
        .arg(myShadow.enabled() ? 1 : 0)
        .arg(number(myShadow.distance()))
        .arg(number(myShadow.blur()))
        .arg(myShadow.intensityInPercent())
        .arg(myShadow.angle().degrees())
        .arg(number(myShadow.overhang()))
        .arg(KXFileNumber::text(myAlpha))
        .arg(corners.join(QLatin1Char(',')));
}

KXAreaDecoration KXAreaDecoration::fromString(const QString& text)
{
    // Sections are found by name, so their order is free; of two with the same name the later one
    // counts.
    QHash<QString, QStringList> sections;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        const int colon = part.indexOf(QLatin1Char(':'));
        // An empty text ends here too, as does a trailing semicolon, since both give a part
        // without a colon.
        if (colon < 0)
            return KXAreaDecoration();
        sections.insert(part.left(colon), part.mid(colon + 1).split(QLatin1Char(',')));
    }
    const QStringList border = sections.value(QStringLiteral("border"));
    const QStringList shadow = sections.value(QStringLiteral("shadow"));
    const QStringList alphaText = sections.value(QStringLiteral("alpha"));
    // The field count alone tells the numbering: position 1 means inside among five fields but
    // outside among six.
    const bool earlier = border.size() == 5;
    if ((border.size() != 6 && !earlier) || (shadow.size() != 6 && shadow.size() != 5) || alphaText.size() != 1)
        return KXAreaDecoration();
    // A number that cannot be read counts as 0 for now and clears ok, which is looked at only
    // after all fields are read.
    bool ok = true;
    const auto whole = [&ok](const QString& value) {
        bool valueOk = false;
        const int result = value.toInt(&valueOk);
        ok = ok && valueOk;
        return result;
    };
    const auto distance = [&ok](const QString& value) {
        bool valueOk = false;
        const double result = value.toDouble(&valueOk);
        ok = ok && valueOk;
        return KXDistance(result);
    };
    KXBorderConfig borderConfig;
    borderConfig.setIsEnabled(whole(border.at(0)) == 1);
    borderConfig.setWidth(distance(border.at(1)));
    borderConfig.setGap(distance(border.at(2)));
    const int storedPosition = whole(border.at(3));
    const KXBorderPosition position =
        earlier ? KXBorderConfig::fromEarlierPosition(storedPosition) : KXBorderPosition(storedPosition);
    switch (position) {
    case KXBorderPositionOutside:
    case KXBorderPositionInside:
    case KXBorderPositionCentered:
    case KXBorderPositionOutsideGap:
    case KXBorderPositionInsideGap:
        borderConfig.setBorderPosition(position);
        break;
    // Position 0 or an unknown number is no error; the border keeps its default, inside.
    default:
        break;
    }
    const QColor color(border.at(4));
    if (color.isValid())
        borderConfig.setColor(color);
    if (!earlier)
        borderConfig.setApplySpotColor(whole(border.at(5)) == 1);
    KXShadowConfig shadowConfig;
    shadowConfig.setEnabled(whole(shadow.at(0)) == 1);
    shadowConfig.setDistance(distance(shadow.at(1)));
    shadowConfig.setBlur(distance(shadow.at(2)));
    // 130 becomes 100, and -1, the mark for differing areas, becomes 0.
    shadowConfig.setIntensityInPercent(qBound(0, whole(shadow.at(3)), 100));
    shadowConfig.setAngle(whole(shadow.at(4)));
    if (shadow.size() == 6)
        shadowConfig.setOverhang(distance(shadow.at(5)));
    KXCornersConfiguration cornersConfig;
    const QStringList corners = sections.value(QStringLiteral("corners"));
    // One switch plus shape and extent for four corners makes 9 fields. With any other count the
    // corners stay at their default and the rest is still used.
    if (corners.size() == 9) {
        cornersConfig.setEnabled(whole(corners.at(0)) == 1);
        int index = 1;
        for (const KXCorner& corner : KXCorner::all()) {
            // The pairs start at 1, 3, 5 and 7, in the order of KXCorner::all() that plainString()
            // writes too. An unknown shape number becomes the default shape.
            const KXCornerShape shape(KXCornerShape::fromValue(whole(corners.at(index))));
            cornersConfig.setConfiguration(
                corner, KXCornerConfiguration(shape.isValid() ? shape : KXCornerShape(), distance(corners.at(index + 1))));
            index += 2;
        }
    }
    bool alphaOk = false;
    const double alpha = alphaText.first().toDouble(&alphaOk);
    if (!ok || !alphaOk)
        return KXAreaDecoration();
    // Opacity is clamped, so 1.7 becomes 1.0. The flag is not part of the text and comes back
    // false.
    KXAreaDecoration decoration(borderConfig, shadowConfig, qBound(0.0, alpha, 1.0), false, cornersConfig);
    const QStringList bounds = sections.value(QStringLiteral("frames"));
    bool firstOk = false;
    bool lastOk = false;
    // value() gives an empty string for a missing field, which toInt() refuses; bounds that are
    // absent or unreadable then stay unset without rejecting the decoration.
    const int first = bounds.value(0).toInt(&firstOk);
    const int last = bounds.value(1).toInt(&lastOk);
    if (firstOk && lastOk)
        decoration.setFrameBounds(KXIntRange(first, last));
    return decoration;
}
