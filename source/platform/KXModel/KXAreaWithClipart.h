#pragma once

#include "KXAreaAbstract.h"
#include "KXConfiguredDecoration.h"
#include "KXSpotColor.h"

class KXDecorationClipart;

// An area that carries a clipart of the decoration registry: a clipart
// area itself, or the frame of a maskable area. The clipart comes with
// its configuration (replaced colours, spot colour, mirroring).
class KXAreaWithClipart : public KXAreaAbstract
{
    Q_OBJECT

public:
    KXConfiguredDecoration configuredClipart() const { return myClipart; }
    void setConfiguredClipart(const KXConfiguredDecoration& clipart);
    KXDesignElementID abstractDecorationDesignElementID() const { return myClipart.designElementID(); }
    // The part of the rectangle inside the clipart when it frames the
    // area's content: a frame is as wide as a twelfth of the shorter side.
    QRectF contentRect(const QRectF& rect) const;
    // Whether the clipart prints in the product's spot colour; undoable.
    bool usesSpotColor() const { return myClipart.configuration().spotColorEnabled(); }
    void setUsesSpotColor(bool uses);
    bool spotColorApplied() const override { return usesSpotColor(); }
    // The clipart's colours were changed on the page.
    bool clipartConfigurationHasChanges() const { return myClipart.configuration().containsChanges(); }
    bool isUserElement() const { return myClipart.isUserElement(); }
    // The registry's clipart the area carries; null when there is none
    // or the registry does not know it.
    virtual KXDecorationClipart* clipartDecoration() const;

    // The clipart's configuration as the colour panel edits it: every
    // colour of the decoration is listed, mapped to itself when it is not
    // replaced.
    virtual KXClipartConfiguration clipartConfiguration() const;
    // Set without being recorded, for undo commands.
    void applyClipartConfiguration(const KXClipartConfiguration& configuration);
    // The spot colour the clipart is designed for; none for most cliparts.
    KXSpotColor decorationPreferredSpotColor() const;
    // Whether the clipart may be printed in the spot colour together with
    // its own colours.
    virtual bool clipartSpotColorMixAcceptable() const { return true; }

protected:
    using KXAreaAbstract::KXAreaAbstract;
    // The clipart as the child element "clipart"; nothing without one.
    void writeClipart(QDomElement& area) const;
    // False when the area element has no child element "clipart".
    bool readClipart(const QDomElement& area);

private:
    KXConfiguredDecoration myClipart;
};
