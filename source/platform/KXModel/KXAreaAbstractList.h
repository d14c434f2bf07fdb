#pragma once

#include "KXQualityScale.h"
#include "KXRange.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QRectF>
#include <QSet>

class KXAreaAbstract;

// A list of areas, filtered by kind and content.
class KXAreaAbstractList : public QList<KXAreaAbstract*>
{
public:
    using QList<KXAreaAbstract*>::QList;
    KXAreaAbstractList(const QList<KXAreaAbstract*>& other) : QList<KXAreaAbstract*>(other) {}

    // With keep true the areas of one of the kinds in the mask, with keep
    // false those of none of them.
    KXAreaAbstractList filter(int typeMask, bool keep = true) const;
    // The areas of the class (and its subclasses), in order.
    template <class T>
    QList<T*> filter() const
    {
        QList<T*> result;
        for (KXAreaAbstract* area : *this) {
            if (T* typed = qobject_cast<T*>(area))
                result << typed;
        }
        return result;
    }
    // With keep true the pins (cliparts following a map), with keep false the other areas.
    KXAreaAbstractList filterPins(bool keep) const;
    KXAreaAbstractList withoutContent() const;
    KXAreaAbstractList withContent() const;
    // The kinds of the areas in the list, each once.
    QSet<int> containedAreaTypes() const;
    // The highest place of the areas in their pages' z orders; 0 for none.
    int highestZPosition() const;
    // True for an empty list too.
    bool allAreasAreEmpty() const { return withContent().isEmpty(); }
    // Content status: 1 empty areas, 2 areas with content (both for 3).
    // With keep true the areas of one of the kinds that have the status,
    // with keep false the others.
    KXAreaAbstractList filter(int typeMask, int contentStatus, bool keep) const;
    int countAreas(int contentStatus) const;
    // The areas that show the photo.
    KXAreaAbstractList filter(const class KXFoto& foto) const;
    // The valid photos the areas show, in the list's order.
    class KXFotoList fotos() const;
    // The photos automatic layout moves: those of photo areas, masked
    // frames included.
    class KXFotoList autoLayoutTargetableFotos() const;
    // The empty areas, without the masked frames (they are decoration).
    KXAreaAbstractList emptyAreasExceptMaskFrames() const;
    bool containsAreaOfType(int typeMask) const { return !filter(typeMask).isEmpty(); }
    // True for an empty list too.
    bool allAreasHaveSameType() const;
    // The first SVG clipart; such cliparts take the product's custom colour.
    KXAreaAbstract* firstSVGWithCustomColor() const;
    // The rectangle around the areas' places within the double page; with
    // rotated true around their turned frames.
    QRectF boundingRect(bool rotated) const;
    // The ability bits all areas have; none for an empty list.
    int combinedAbilities() const;
    // The decorations of the areas, in the list's order.
    QList<class KXAreaDecoration> decorations() const;
    // By the centres' x (y), the list's order kept among equal centres.
    KXAreaAbstractList sortedByCenterX() const;
    KXAreaAbstractList sortedByCenterY() const;
    // The order a reader expects: page by page of the double page, within
    // a page from the top down, and from the left at the same height.
    KXAreaAbstractList sortedByHumanExpectation() const;
    // One text area with marked text.
    bool listIsOneTextAreaWithSelectedText() const;
    // Some area prints in the product's spot colour, and the product has one.
    bool containsVisibleSpotColor() const;
    // The smallest and largest font size in the texts of the text areas;
    // 0 to 0 without text areas.
    KXIntRange fontSizeRange() const;
    // The photo content can be zoomed in (some photo), or out (some photo zoomed beyond its frame).
    bool canZoomIn() const;
    bool canZoomOut() const;
    // How well the photos suit their areas: the worst of the filled photo
    // areas (the photo's size against the area's), unknown without one.
    KXQualityScale quality() const;
};
Q_DECLARE_METATYPE(KXAreaAbstractList)
