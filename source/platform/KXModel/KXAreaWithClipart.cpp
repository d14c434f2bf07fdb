#include "KXAreaWithClipart.h"

#include <QDomDocument>

void KXAreaWithClipart::setConfiguredClipart(const KXConfiguredDecoration& clipart)
{
    changeMember(&KXAreaWithClipart::myClipart, clipart);
}

void KXAreaWithClipart::setUsesSpotColor(bool uses)
{
    KXConfiguredDecoration clipart = myClipart;
    KXClipartConfiguration configuration = clipart.configuration();
    configuration.setSpotColorEnabled(uses);
    clipart.setConfiguration(configuration);
    setConfiguredClipart(clipart);
}

void KXAreaWithClipart::writeClipart(QDomElement& area) const
{
    if (!myClipart.isValid())
        return;
    QDomDocument document = area.ownerDocument();
    QDomElement element = document.createElement(QStringLiteral("clipart"));
    element.setAttribute(QStringLiteral("id"), myClipart.designElementID().toString());
    const KXClipartConfiguration configuration = myClipart.configuration();
    if (myClipart.isUserElement())
        element.setAttribute(QStringLiteral("user"), 1);
    if (configuration.spotColorEnabled())
        element.setAttribute(QStringLiteral("spotcolor"), 1);
    if (configuration.mirrorRule())
        element.setAttribute(QStringLiteral("mirror"), configuration.mirrorRule());
    const QMap<unsigned, QColor> colors = configuration.colorReplacements();
    for (auto it = colors.cbegin(); it != colors.cend(); ++it) {
        QDomElement color = document.createElement(QStringLiteral("color"));
        color.setAttribute(QStringLiteral("index"), it.key());
        color.setAttribute(QStringLiteral("value"), it.value().name(QColor::HexArgb));
        element.appendChild(color);
    }
    area.appendChild(element);
}

bool KXAreaWithClipart::readClipart(const QDomElement& area)
{
    const QDomElement element = area.firstChildElement(QStringLiteral("clipart"));
    if (element.isNull())
        return false;
    KXClipartConfiguration configuration;
    configuration.setSpotColorEnabled(element.attribute(QStringLiteral("spotcolor")) == QLatin1String("1"));
    configuration.toggleMirrorRule(element.attribute(QStringLiteral("mirror")).toInt());
    for (QDomElement color = element.firstChildElement(QStringLiteral("color")); !color.isNull();
         color = color.nextSiblingElement(QStringLiteral("color")))
        configuration.setReplacementColor(color.attribute(QStringLiteral("index")).toUInt(),
                                          QColor(color.attribute(QStringLiteral("value"))));
    setConfiguredClipart(KXConfiguredDecoration(KXDesignElementID(element.attribute(QStringLiteral("id"))),
                                                configuration,
                                                element.attribute(QStringLiteral("user")) == QLatin1String("1")));
    return true;
}
