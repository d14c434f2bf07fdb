#pragma once

#include "KXArticleVariants.h"
#include "KXMoney.h"

#include <QMetaType>
#include <QString>

// A layout or content template as configured for a product: its id, the
// price class of the add-on it belongs to, its variants and, for frames,
// whether its material stands upright. Frame add-ons are made of a frame,
// a glass and a passe-partout; their templates say which part they are.
class KXConfiguredTemplate
{
public:
    enum FramePart { NoFramePart, Frame, Glass, Passepartout };

    KXConfiguredTemplate() = default;
    KXConfiguredTemplate(const QString& id, const QString& priceClass,
                         const KXArticleVariants& variants = KXArticleVariants(), bool uprightFrame = false)
        : myId(id), myPriceClass(priceClass), myVariants(variants), myUpright(uprightFrame) {}

    bool isValid() const { return !myId.isEmpty(); }
    QString id() const { return myId; }
    QString priceClass() const { return myPriceClass; }
    KXArticleVariants articleVariants() const { return myVariants; }
    bool frameMaterialIsUpright() const { return myUpright; }
    FramePart framePart() const { return myFramePart; }
    void setFramePart(FramePart part) { myFramePart = part; }
    bool isFrame() const { return myFramePart == Frame; }
    bool isGlass() const { return myFramePart == Glass; }
    bool isPassepartout() const { return myFramePart == Passepartout; }
    // The page types (mask) the template is made for, and whether the user made it (layouts).
    bool isPageType(int pageTypeMask) const { return (myPageTypes & pageTypeMask) != 0; }
    void setPageTypes(int pageTypeMask) { myPageTypes = pageTypeMask; }
    bool isUserLayout() const { return myUserLayout; }
    void setUserLayout(bool user) { myUserLayout = user; }
    bool operator==(const KXConfiguredTemplate& other) const { return myId == other.myId && myVariants == other.myVariants; }

private:
    QString myId;
    QString myPriceClass;
    KXArticleVariants myVariants;
    bool myUpright = false;
    FramePart myFramePart = NoFramePart;
    int myPageTypes = 0;
    bool myUserLayout = false;
};

using KXTemplateList = QList<KXConfiguredTemplate>;
Q_DECLARE_METATYPE(KXConfiguredTemplate)
Q_DECLARE_METATYPE(KXTemplateList)
