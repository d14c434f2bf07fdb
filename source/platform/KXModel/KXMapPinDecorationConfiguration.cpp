/*
 * Chooses the clipart a map's pins show and works out their size. The default pin is registered on
 * first need, and the configuration keeps just the design element id, through which pinSize()
 * finds the decoration again.
 */
#include "KXMapPinDecorationConfiguration.h"

#include "KXDecorationRegistry.h"
#include "KXDirectoryConfig.h"
#include "KXModel.h"

#include <QFileInfo>

namespace {
const QString pinId = QStringLiteral("127900");
// A pin is 8 mm wide.
constexpr double pinWidth = 80.0;
}

KXDecorationClipart* KXMapPinDecorationConfiguration::defaultPin()
{
    KXDecorationRegistry* registry = KXDecorationRegistry::instance();
    if (KXDecorationClipart* known = registry->clipart(KXDesignElementID(pinId)))
        return known;
    const QString file = KXDirectoryConfig::resource(QStringLiteral("maps/mappin.svg"));
    if (!QFileInfo::exists(file))
        return nullptr;
    // Reached only while the id is unregistered and the file exists; once added, the pin is found
    // by the lookup above.
    auto* pin = new KXDecorationClipart(KXDesignElementID(pinId), 1.0, true);
    pin->setFilePath(file);
    registry->add(pin);
    return pin;
}

void KXMapPinDecorationConfiguration::makeKnown(const KXDesignElementID& id)
{
    // Called for its side effect of registering the pin; other ids are ignored.
    if (id == KXDesignElementID(pinId))
        defaultPin();
}

KXMapPinDecorationConfiguration::KXMapPinDecorationConfiguration(KXModel* model, KXDecorationClipart* clipart)
    : myModel(model)
{
    KXDecorationClipart* shown = clipart ? clipart : defaultPin();
    if (shown)
        myDecoration = KXConfiguredDecoration(shown->designElementID());
}

bool KXMapPinDecorationConfiguration::isValid() const
{
    return myModel && myDecoration.isValid();
}

QSizeF KXMapPinDecorationConfiguration::pinSize() const
{
    const KXAbstractDecoration* shown = KXDecorationRegistry::instance()->decoration(myDecoration.designElementID());
    // A ratio of 1.5 gives 80 by 120; an unknown decoration or a ratio not above zero gives a
    // square.
    const double ratio = shown && shown->heightToWidthRatio() > 0 ? shown->heightToWidthRatio() : 1.0;
    return QSizeF(pinWidth, pinWidth * ratio);
}
