/*
 * Keeps an area's clipart with its configuration, changes it, and moves it to and from the
 * project's XML. There are two ways to change it: setConfiguredClipart goes through changeMember,
 * while applyClipartConfiguration writes the member directly and announces the change itself. The
 * stored configuration holds only what differs from the design; clipartConfiguration fills in the
 * remaining colours for editing, and applyClipartConfiguration strips them again.
 */
#include "KXAreaWithClipart.h"

#include "KXDecorationRegistry.h"

#include <QDomDocument>

void KXAreaWithClipart::setConfiguredClipart(const KXConfiguredDecoration& clipart)
{
    changeMember(&KXAreaWithClipart::myClipart, clipart);
}

// Works on copies and hands the whole clipart to setConfiguredClipart, so the switch takes the
// same path as any other change of the clipart.
void KXAreaWithClipart::setUsesSpotColor(bool uses)
{
    KXConfiguredDecoration clipart = myClipart;
    KXClipartConfiguration configuration = clipart.configuration();
    configuration.setSpotColorEnabled(uses);
    clipart.setConfiguration(configuration);
    setConfiguredClipart(clipart);
}

KXDecorationClipart* KXAreaWithClipart::clipartDecoration() const
{
    return myClipart.isValid() ? KXDecorationRegistry::instance()->clipart(myClipart.designElementID()) : nullptr;
}

// Adds each decoration colour without a replacement as a mapping to itself. A decoration the
// registry does not know adds nothing, and the stored configuration is returned as it is.
KXClipartConfiguration KXAreaWithClipart::clipartConfiguration() const
{
    KXClipartConfiguration configuration = myClipart.configuration();
    const KXAbstractDecoration* decoration = KXDecorationRegistry::instance()->decoration(myClipart.designElementID());
    if (!decoration)
        return configuration;
    const KXColorReplacementInstructions replaced = configuration.colorReplacements();
    for (QRgb color : decoration->colors()) {
        // Replacements already stored must not be overwritten by the identity mapping.
        if (!replaced.contains(color))
            configuration.setReplacementColor(color, QColor::fromRgba(color));
    }
    return configuration;
}

void KXAreaWithClipart::applyClipartConfiguration(const KXClipartConfiguration& configuration)
{
    // Only real replacements are kept; the file lists what was changed.
    KXClipartConfiguration kept = configuration;
    // Starts from an empty configuration, so that colours mapped to themselves drop out; the spot
    // colour and mirroring are then carried over by hand. A new field of the configuration must be
    // copied here too, or it is lost.
    kept.reset();
    kept.setSpotColorEnabled(configuration.spotColorEnabled());
    // The toggle is an exclusive or; after the reset the rule is 0, so toggling sets exactly the
    // given bits.
    kept.toggleMirrorRule(configuration.mirrorRule());
    const KXColorReplacementInstructions colors = configuration.colorReplacements();
    for (auto it = colors.cbegin(); it != colors.cend(); ++it) {
        // A source 0xff112233 mapped to the same value is dropped; mapped to 0xff445566 it is
        // kept.
        if (it.value().rgba() != it.key())
            kept.setReplacementColor(it.key(), it.value());
    }
    // Compared after the stripping, so a configuration that only adds identity mappings announces
    // no change.
    if (kept == myClipart.configuration())
        return;
    myClipart.setConfiguration(kept);
    announceChange();
}

KXSpotColor KXAreaWithClipart::decorationPreferredSpotColor() const
{
    const KXAbstractDecoration* decoration = KXDecorationRegistry::instance()->decoration(myClipart.designElementID());
    return decoration ? decoration->spotColor() : KXSpotColor();
}

// Attributes are written only when they differ from the default, and readClipart takes a missing
// one as that default.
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
        // The source is written as a decimal number, which readClipart parses with toUInt; the
        // value is written as #AARRGGBB, so its alpha is kept.
        color.setAttribute(QStringLiteral("source"), it.key());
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
    // A missing attribute converts to 0, which toggles nothing and leaves the clipart unmirrored.
    configuration.toggleMirrorRule(element.attribute(QStringLiteral("mirror")).toInt());
    for (QDomElement color = element.firstChildElement(QStringLiteral("color")); !color.isNull();
         color = color.nextSiblingElement(QStringLiteral("color")))
        configuration.setReplacementColor(color.attribute(QStringLiteral("source")).toUInt(),
                                          QColor(color.attribute(QStringLiteral("value"))));
    setConfiguredClipart(KXConfiguredDecoration(KXDesignElementID(element.attribute(QStringLiteral("id"))),
                                                configuration,
                                                element.attribute(QStringLiteral("user")) == QLatin1String("1")));
    return true;
}

QRectF KXAreaWithClipart::contentRect(const QRectF& rect) const
{
    // A rectangle of 240 by 120 gives a frame of 120 / 12 = 10 on each side and leaves 220 by 100.
    const qreal frame = qMin(rect.width(), rect.height()) / 12;
    return rect.adjusted(frame, frame, -frame, -frame);
}
