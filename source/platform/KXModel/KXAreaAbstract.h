#pragma once

#include "KXAngle.h"
#include "KXAreaAssociation.h"
#include "KXAreaDecoration.h"
#include "KXAreaAbstractList.h"
#include "KXAreaFileContext.h"
#include "KXAreaType.h"
#include "KXFoto.h"
#include "KXSpotColor.h"

#include <QColor>
#include <QDomElement>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <functional>

class KXGraphicsItem;
class KXModel;
class KXPage;
class KXPhotoFunPosition;
class QGraphicsObject;

// A design area of a page: its kind (KXAreaType), its place in page units,
// its angle in whole degrees and its decoration. What it shows belongs to
// the class of its kind (KXAreaFoto, KXAreaTypeText, KXAreaTypeClipart, ...),
// which keeps it in typed members and stores it in an element of its own
// within the area's element of the project file. Changes made inside a
// macro of the product are undoable.
class KXAreaAbstract : public QObject
{
    Q_OBJECT

public:
    ~KXAreaAbstract() override;
    int areaType() const { return myAreaType; }
    bool isOfType(int typeMask) const { return (myAreaType & typeMask) != 0; }
    QRectF rect() const { return myRect; }
    void setRect(const QRectF& rect);
    int angle() const { return myAngle; }
    void setAngle(int angle);
    KXAreaDecoration decoration() const { return myDecoration; }
    void setDecoration(const KXAreaDecoration& decoration);
    // A decoration chosen for several areas: values marked as differing
    // keep this area's own.
    void applyDecoration(const KXAreaDecoration& decoration) { setDecoration(decoration.appliedTo(myDecoration)); }
    // Set without being recorded, for undo commands.
    void applyDecorationValue(const KXAreaDecoration& decoration);

    KXPage* page() const;
    KXModel* model() const;

    // The place within the double page: the pages lie side by side.
    QRectF rectInModel() const;
    KXAngle rotation() const { return KXAngle(myAngle); }
    // Ability bits: 16 may be rotated, 0x40 may be cut, 0x80 may be copied.
    int abilities() const { return myAbilities; }
    void setAbilities(int abilities) { myAbilities = abilities; }
    bool allows(int abilityMask) const { return (myAbilities & abilityMask) == abilityMask; }
    // For undo commands, which keep the old values themselves: the values
    // are set without being recorded.
    void applyGeometry(const QRectF& rect, int angle);

    // Number of the area, unique in the running program.
    uint areaId() const { return myAreaId; }
    // The area's stored name, which other areas refer to (a film strip to
    // its QR code); empty until one is made. Undoable.
    QString areaID() const { return myAreaID; }
    void setAreaID(const QString& id);
    // Gives the area a new random ID of the length (letters and digits).
    void createAreaID(int length);

    // An area may follow another one (a pin its map): the leader's
    // changes of place or section move the follower. Undoable.
    KXAreaAssociation association() const { return myAssociation; }
    void setAssociation(const KXAreaAssociation& association);
    // The area this one follows, on the same double page; none when it
    // follows none or its leader is gone.
    KXAreaAbstract* leadingArea() const;
    // The areas of the double page that follow this one, in page order.
    KXAreaAbstractList followingAreas() const;
    // The followers' associations, each with its follower.
    QList<KXAreaAssociation> findFollowerInformation() const;

    // Whether the area shows anything (a photo, a text, a clipart, a map).
    virtual bool hasContent() const { return false; }
    // Takes away what the area shows, keeping the frame; undoable.
    virtual void clearContent() {}
    // The two updates at the end of a positioning operation of the editor.
    // This model derives nothing from the frame that is kept (the canvas,
    // pins and prints take the frame as it is when they need it), so both
    // are there for kinds that will.
    virtual void updateAfterPositioning() {}
    virtual void positioningFinished() {}
    // The photo the area shows; invalid for areas without one.
    virtual KXFoto foto() const { return KXFoto(); }
    // A photo or photo-background area that shows a photo (a QR code's
    // video is no photo to zoom or rate).
    bool holdsFoto() const;
    // 1.0 for an opaque area.
    virtual double opacity() const { return myDecoration.alpha(); }
    // Automatic image correction; only photo areas have it.
    virtual bool abkEnabled() const { return false; }
    // Whether the area prints in the product's spot colour.
    virtual bool spotColorApplied() const { return false; }
    // The product's spot colour when the area prints in it; none otherwise.
    KXSpotColor modelSpotColor() const;
    // Whether the text tools are restricted on the area: no vertical
    // alignment and no spot colour (the spine text).
    virtual bool restrictsTextFormatting() const { return false; }

    // For production. The size in page units, and the rectangle on the
    // print sheet of a page: relative to that page (the pages of a double
    // page lie side by side) and moved by the page's bleed.
    QSizeF sizeInModel() const { return myRect.size(); }
    QRectF rectOnPrintSheet(const KXPage* page) const;
    // The area's place on its page, and the same grown by what its border
    // reaches beyond it.
    virtual KXPhotoFunPosition position() const;
    virtual KXPhotoFunPosition grossPosition() const;
    // The place in the page's z order (0 lowest).
    int zPosition() const;
    // Content of the background: photo backgrounds, background maps and
    // what a background template put on the page.
    virtual bool isBackgroundContent() const;
    KXBorderConfig borderConfig() const { return myDecoration.borderConfig(); }
    virtual KXShadowConfig shadowConfig() const { return myDecoration.shadowConfig(); }
    virtual bool hasShadow() const { return shadowConfig().enabled(); }
    // Border, shadow, transparency or cut corners.
    virtual bool hasDecoration() const { return !myDecoration.isEmpty(); }
    // Whether the area carries a clipart as the frame of its mask.
    virtual bool hasMaskFrame() const { return false; }
    // The resolution the area's own pixels are printed with.
    virtual int printDPI() const { return myPrintDPI; }
    void setPrintDPI(int dpi) { myPrintDPI = dpi; }
    // Whether the area is printed on the page: it reaches into it.
    virtual bool shouldBePrintedOn(const KXPage* page) const;
    // Whether producing the area takes extra work beyond its pixels.
    virtual bool hasCostlyProduction() const { return false; }
    // The item that draws the area for output; made on first use, in the
    // GUI thread, and kept with the area.
    virtual QGraphicsObject* outputGraphicsItem() const;

    // The design's custom colour (SVG designs take it); invalid when none
    // is set. Undoable.
    QColor customColor() const { return myCustomColor; }
    void setCustomColor(const QColor& color);
    // Set without being recorded, for undo commands.
    void applyCustomColor(const QColor& color);
    // Whether the user switched the spot colour off for the element for good.
    bool spotColorOnUserElementDisabled() const { return mySpotColorDisabled; }
    void setSpotColorOnUserElementDisabled(bool disabled) { mySpotColorDisabled = disabled; }
    // The template layers (KXTemplateLayerType bits) of the template that put
    // the area on its page; 0 for what the user made. Theme content lies on
    // layers that can be taken off the pages as a whole.
    int templateLayer() const { return myTemplateLayer; }
    void setTemplateLayer(int layerMask) { myTemplateLayer = layerMask; }
    bool isOnTemplateLayer(int layerMask) const { return (myTemplateLayer & layerMask) != 0; }
    // The files production prepared for the area, as a production copy of
    // the project names them; empty in every other project.
    QString productionImage() const { return myProductionImage; }
    QString productionMask() const { return myProductionMask; }
    // A locked page keeps its layout: its areas may be emptied, not taken off.
    bool mayBeDeletedNow() const;
    // Whether the user may keep the element for later use: not on a locked page.
    bool mayBeSavedByUser() const;

    // The area as an element "area" of the document: kind, place, angle,
    // decoration, layer and custom colour as attributes, what it shows in
    // the child element of its class.
    QDomElement toElement(QDomDocument& document, const KXAreaFileContext& context) const;
    // Takes place and content from an element written by toElement, or by
    // an earlier version (content as the element's text and attributes).
    // Inside a macro of the product the changes are recorded.
    void readElement(const QDomElement& element, const KXAreaFileContext& context);
    // Whether another area of the same kind shows the same.
    bool showsSameContentAs(const KXAreaAbstract& other) const;
    // Takes what another area of the same kind shows. Undoable.
    void takeContentOf(const KXAreaAbstract& other);

signals:
    void areaChanged();
    void contentChanged(KXAreaAbstract* theArea);

protected:
    explicit KXAreaAbstract(int areaType, QObject* parent = nullptr) : QObject(parent), myAreaType(areaType) {}

    // Each class writes what it shows into its own child element, and
    // reads it back; readContent also takes the forms of earlier files.
    virtual void writeContent(QDomElement& area, const KXAreaFileContext& context) const = 0;
    virtual void readContent(const QDomElement& area, const KXAreaFileContext& context) = 0;

    // Sets a member of the concrete class and announces it; inside a macro
    // of the product the change becomes part of the undo step.
    template <class Area, class T>
    void changeMember(T Area::*member, const T& value)
    {
        Area* self = static_cast<Area*>(this);
        if (self->*member == value)
            return;
        // An area of no page (being set up) has nothing to undo.
        if (!parent()) {
            self->*member = value;
            announceChange();
            return;
        }
        QPointer<KXAreaAbstract> guard(this);
        const T oldValue = self->*member;
        record([guard, self, member, value] {
                   if (guard) {
                       self->*member = value;
                       guard->announceChange();
                   }
               },
               [guard, self, member, oldValue] {
                   if (guard) {
                       self->*member = oldValue;
                       guard->announceChange();
                   }
               });
    }
    // Sets a member and announces it without recording, for undo commands.
    template <class Area, class T>
    void applyMember(T Area::*member, const T& value)
    {
        Area* self = static_cast<Area*>(this);
        if (self->*member == value)
            return;
        self->*member = value;
        announceChange();
    }
    void record(std::function<void()> doIt, std::function<void()> undoIt);
    void announceChange();
    // The kind of item outputGraphicsItem makes.
    virtual KXGraphicsItem* createOutputGraphicsItem() const;

private:
    // What the area shows, in an element "area" of the document.
    QDomElement contentElement(QDomDocument& document) const;

private:
    int myAreaType;
    QRectF myRect;
    int myAngle = 0;
    KXAreaDecoration myDecoration;
    int myAbilities = 0x27BFFF;
    uint myAreaId = nextAreaId();
    static uint nextAreaId();
    QColor myCustomColor;
    bool mySpotColorDisabled = false;
    int myTemplateLayer = 0;
    QString myAreaID;
    QString myProductionImage;
    QString myProductionMask;
    KXAreaAssociation myAssociation;
    // Owned; a plain pointer, as the area's inline constructor cannot see the item's class.
    mutable KXGraphicsItem* myOutputItem = nullptr;
    int myPrintDPI = 300;
};
