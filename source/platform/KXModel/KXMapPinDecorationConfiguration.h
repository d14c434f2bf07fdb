#pragma once

#include "KXConfiguredDecoration.h"
#include "KXRelativePinAnchorPoint.h"

#include <QPointer>
#include <QSizeF>

class KXDecorationClipart;
class KXModel;

// How new pins of a product look: the clipart they show (the bundled map
// pin unless one is given) and their size on the page.
class KXMapPinDecorationConfiguration
{
public:
    explicit KXMapPinDecorationConfiguration(KXModel* model, KXDecorationClipart* clipart = nullptr);
    // A product and a known clipart.
    bool isValid() const;
    KXModel* model() const { return myModel; }
    KXConfiguredDecoration decoration() const { return myDecoration; }
    // The point of a pin that lies on its place: the centre of the round
    // pin and of cliparts.
    KXRelativePinAnchorPoint anchor() const { return KXRelativePinAnchorPoint::center(); }
    // The size of a pin on the page, in page units.
    QSizeF pinSize() const;
    // The bundled map pin, registered with the decoration registry on first use.
    static KXDecorationClipart* defaultPin();
    // The bundled pin is registered when first used; a project read in a
    // new run may name it before any pin was made.
    static void makeKnown(const KXDesignElementID& id);

private:
    QPointer<KXModel> myModel;
    KXConfiguredDecoration myDecoration;
};
