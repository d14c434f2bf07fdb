#include "KXAreaDecoration.h"

#include <QStringList>

// "border:<on>,<width>,<gap>,<position>,<#argb>;shadow:<on>,<distance>,<blur>,<intensity>,<angle>;alpha:<a>",
// followed by ";frames:<first>,<last>" when frame bounds are set.
QString KXAreaDecoration::toString() const
{
    const QString frames = myFrameBounds.isValid()
                               ? QStringLiteral(";frames:%1,%2").arg(myFrameBounds.first()).arg(myFrameBounds.last())
                               : QString();
    return frames.isEmpty() ? plainString() : plainString() + frames;
}

QString KXAreaDecoration::plainString() const
{
    return QStringLiteral("border:%1,%2,%3,%4,%5;shadow:%6,%7,%8,%9,%10;alpha:%11")
        .arg(myBorder.isEnabled() ? 1 : 0)
        .arg(myBorder.nominalWidth())
        .arg(myBorder.gap())
        .arg(int(myBorder.borderPosition()))
        .arg(myBorder.color().name(QColor::HexArgb))
        .arg(myShadow.enabled() ? 1 : 0)
        .arg(myShadow.distance().value_or(0))
        .arg(myShadow.blur())
        .arg(myShadow.intensityInPercent())
        .arg(myShadow.angle())
        .arg(QString::number(myAlpha, 'g', 17));
}

KXAreaDecoration KXAreaDecoration::fromString(const QString& text)
{
    QStringList parts = text.split(QLatin1Char(';'));
    KXIntRange frames;
    if (parts.size() == 4 && parts.at(3).startsWith(QLatin1String("frames:"))) {
        const QStringList bounds = parts.takeLast().mid(7).split(QLatin1Char(','));
        bool firstOk = false;
        bool lastOk = false;
        const int first = bounds.value(0).toInt(&firstOk);
        const int last = bounds.value(1).toInt(&lastOk);
        if (firstOk && lastOk)
            frames = KXIntRange(first, last);
    }
    if (parts.size() != 3 || !parts.at(0).startsWith(QLatin1String("border:")) ||
        !parts.at(1).startsWith(QLatin1String("shadow:")) || !parts.at(2).startsWith(QLatin1String("alpha:")))
        return KXAreaDecoration();
    const QStringList border = parts.at(0).mid(7).split(QLatin1Char(','));
    const QStringList shadow = parts.at(1).mid(7).split(QLatin1Char(','));
    if (border.size() != 5 || shadow.size() != 5)
        return KXAreaDecoration();
    bool ok = true;
    const auto number = [&ok](const QString& value) {
        bool valueOk = false;
        const int result = value.toInt(&valueOk);
        ok = ok && valueOk;
        return result;
    };
    KXBorderConfig borderConfig;
    borderConfig.setEnabled(number(border.at(0)) == 1);
    borderConfig.setNominalWidth(number(border.at(1)));
    borderConfig.setGap(number(border.at(2)));
    const int position = number(border.at(3));
    borderConfig.setBorderPosition(position > 0 ? KXBorderPosition(position) : KXBorderPositionInside);
    const QColor color(border.at(4));
    if (color.isValid())
        borderConfig.setColor(color);
    KXShadowConfig shadowConfig;
    shadowConfig.setEnabled(number(shadow.at(0)) == 1);
    shadowConfig.setDistance(number(shadow.at(1)));
    shadowConfig.setBlur(number(shadow.at(2)));
    shadowConfig.setIntensityInPercent(qBound(0, number(shadow.at(3)), 100));
    shadowConfig.setAngle(number(shadow.at(4)));
    bool alphaOk = false;
    const double alpha = parts.at(2).mid(6).toDouble(&alphaOk);
    if (!ok || !alphaOk)
        return KXAreaDecoration();
    KXAreaDecoration decoration(borderConfig, shadowConfig, qBound(0.0, alpha, 1.0));
    decoration.setFrameBounds(frames);
    return decoration;
}
