#pragma once

#include "KXAreaAbstractList.h"
#include "KXConfiguredTemplate.h"

#include <QObject>
#include <QSizeF>

class KXModel;
class KXScene;

// A page of a double page; it owns its areas. Adding and removing areas
// inside a macro of the product is undoable.
class KXPage : public QObject
{
    Q_OBJECT

public:
    explicit KXPage(int pageType, QObject* parent = nullptr) : QObject(parent), myPageType(pageType) {}
    int pageType() const { return myPageType; }
    // Size in page units (tenths of a millimetre).
    QSizeF size() const { return mySize; }
    void setSize(const QSizeF& size) { mySize = size; }
    KXAreaAbstractList areas() const { return myAreas; }
    KXAreaAbstract* addArea(int areaType);
    // The page's areas of the kinds in the mask.
    KXAreaAbstractList findSomeAreas(int typeMask) const { return myAreas.filter(typeMask); }
    // The areas of the kinds that intersect the page. Areas belong to the
    // page they lie on, so every intersection mode finds the page's own.
    KXAreaAbstractList intersectingAreas(int intersect, int typeMask) const;
    // Takes the area off the page; undoing puts it back in its place.
    void removeArea(KXAreaAbstract* area);

    KXScene* scene() const;
    // The page's place among all pages of the product, counted from 0
    // (within its double page when it belongs to no product).
    int pageIndex() const;
    // The frame add-on's templates chosen for the page (invalid when none).
    KXConfiguredTemplate templateFrame() const { return myTemplateFrame; }
    void setTemplateFrame(const KXConfiguredTemplate& frame) { myTemplateFrame = frame; }
    KXConfiguredTemplate templateFrameGlass() const { return myTemplateFrameGlass; }
    void setTemplateFrameGlass(const KXConfiguredTemplate& glass) { myTemplateFrameGlass = glass; }
    KXModel* model() const;
    bool isType(int pageTypeMask) const { return (myPageType & pageTypeMask) != 0; }
    // Technical pages (spine, inner cover) cannot be designed; the user may
    // lock a page against changes.
    bool isUsable() const { return myUsable; }
    void setUsable(bool usable) { myUsable = usable; }
    bool isLocked() const { return myLocked; }
    void setLocked(bool locked) { myLocked = locked; }
    bool hasAnyUserDefinedContent() const { return !myAreas.withContent().isEmpty(); }

signals:
    void areasChanged();
    // The areas that were put on or taken off the page.
    void areasContentsChanged(KXPage* thePage, KXAreaAbstractList theAreaList);
    // Areas were raised or lowered on the page.
    void areasPositionsChanged(KXPage* thePage);
    void frameChanged(bool hasFrame);

private:
    friend class KXUndoCommandPageRemoveArea;
    void insertArea(int index, KXAreaAbstract* area);
    void takeArea(KXAreaAbstract* area);

    int myPageType;
    QSizeF mySize{2100, 2970};
    KXAreaAbstractList myAreas;
    KXConfiguredTemplate myTemplateFrame;
    KXConfiguredTemplate myTemplateFrameGlass;
    bool myUsable = true;
    bool myLocked = false;
};
