/*
 * Carries the choices made before the editor opens as one copyable value: each setter stores its
 * argument and the matching getter hands back a copy. Nothing is checked or derived between the
 * fields, so the setters may run in any order, and whoever reads the object must cope with choices
 * that do not fit together.
 */
#pragma once

#include "KXAbstractAddOn.h"
#include "KXArticle.h"
#include "KXDesignElementID.h"

#include <QList>
#include <QMetaType>
#include <QSize>

// What a new product in the editor starts with: the article, variants and
// spot colour, add-ons, a design element, whether the book assistant runs.
class KXEditorStartParameter
{
public:
    KXArticle selectedArticle() const { return myArticle; }
    void setSelectedArticle(const KXArticle& article) { myArticle = article; }
    QString variant() const { return myVariant; }
    void setVariant(const QString& variant) { myVariant = variant; }
    QList<KXAbstractAddOn> addOns() const { return myAddOns; }
    void setAddOns(const QList<KXAbstractAddOn>& addOns) { myAddOns = addOns; }
    KXAbstractAddOn frameAddOn() const { return myFrameAddOn; }
    void setFrameAddOn(const KXAbstractAddOn& addOn) { myFrameAddOn = addOn; }
    KXDesignElementID designElementID() const { return myDesignElement; }
    void setDesignElementID(const KXDesignElementID& id) { myDesignElement = id; }
    QString color() const { return myColor; }
    void setColor(const QString& color) { myColor = color; }
    bool useAssistant() const { return myUseAssistant; }
    void setUseAssistant(bool use) { myUseAssistant = use; }
    bool showDlp() const { return myShowDlp; }
    void setShowDlp(bool show) { myShowDlp = show; }
    bool customSizeNeedsToBeTilted() const { return myTilted; }
    void setCustomSizeNeedsToBeTilted(bool tilted) { myTilted = tilted; }
    QSize effectiveCustomSize() const { return myCustomSize; }
    void setEffectiveCustomSize(const QSize& size) { myCustomSize = size; }
    int tabWidgetType() const { return myTab; }
    void setTabWidgetType(int tab) { myTab = tab; }

private:
    KXArticle myArticle;
    QString myVariant;
    QList<KXAbstractAddOn> myAddOns;
    KXAbstractAddOn myFrameAddOn;
    KXDesignElementID myDesignElement;
    QString myColor;
    bool myUseAssistant = false;
    bool myShowDlp = false;
    bool myTilted = false;
    // The same value a default-built QSize holds, so isValid() is false until a size is set; 0 x 0
    // would already count as valid.
    QSize myCustomSize{-1, -1};
    int myTab = 0;
};
// Lets the object travel in a QVariant. The macro needs the complete type and a public default
// constructor, so a constructor with arguments added above would need the default one declared
// beside it.
Q_DECLARE_METATYPE(KXEditorStartParameter)
