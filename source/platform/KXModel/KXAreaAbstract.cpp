/*
 * Gives design areas their geometry, undoable changes, links to other areas and their form in the
 * project file. A setter skips equal values, then passes a doing and an undoing closure to
 * record(), which goes through the product's undo controller or, without a product, runs the first
 * at once. The page is the QObject parent, and page(), model() and the double page are looked up
 * from it on each call. Place and content stay apart: toElement() and readElement() handle the
 * frame here and leave what is shown to writeContent() and readContent(), which also serve
 * comparing and copying.
 */
#include "KXAreaAbstract.h"
#include "KXFileNumber.h"

#include "KXGraphicsItem.h"
#include "KXPhotoFunPosition.h"

#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXUndoCommandFunModel.h"
#include "KXUndoController.h"

#include <QDomDocument>
#include <QRandomGenerator>
#include <QTextStream>

namespace {
QString number(double value)
{
    return KXFileNumber::text(value);
}
}

KXAreaAbstract::~KXAreaAbstract()
{
    delete myOutputItem;
}

// Without a target the rectangle stays relative to the area's own page and gets no bleed.
// Otherwise the owner's offset from the target is added first, then the target's bleed: with x 10,
// an offset of 500 and a bleed of 9, the result is x 519.
QRectF KXAreaAbstract::rectOnPrintSheet(const KXPage* target) const
{
    KXPage* owner = page();
    if (!target)
        return myRect;
    QRectF onTarget = myRect;
    KXScene* doublePage = owner ? owner->scene() : nullptr;
    if (doublePage && target != owner)
        onTarget.translate(doublePage->offsetBetween(target, owner));
    return onTarget.translated(target->bleedingOffset());
}

KXPhotoFunPosition KXAreaAbstract::position() const
{
    return KXPhotoFunPosition(page(), myRect, myAngle);
}

KXPhotoFunPosition KXAreaAbstract::grossPosition() const
{
    // The extra size counts both sides together, so half goes to each: 10 extra in width moves the
    // left and the right edge 5 outwards.
    const QSizeF border = borderConfig().extraSizeInPixels() / 2;
    return KXPhotoFunPosition(page(), myRect.adjusted(-border.width(), -border.height(), border.width(), border.height()),
                              myAngle);
}

int KXAreaAbstract::zPosition() const
{
    KXPage* owner = page();
    return owner ? owner->indexOfArea(this) : 0;
}

bool KXAreaAbstract::isBackgroundContent() const
{
    // Layer 1 is the background layer of templates.
    return isOfType(KXAreaTypePhotoBackground | KXAreaTypeLegacyMapBackground) || isOnTemplateLayer(1);
}

bool KXAreaAbstract::shouldBePrintedOn(const KXPage* target) const
{
    if (!target)
        return false;
    // The bleed is taken off again, so the test is against the page itself: an area lying wholly
    // in the bleed does not count, nor does one that merely touches the page's edge, as
    // QRectF::intersects needs a real overlap.
    const QRectF onPage = rectOnPrintSheet(target).translated(-target->bleedingOffset());
    return onPage.intersects(QRectF(QPointF(), target->size()));
}

QGraphicsObject* KXAreaAbstract::outputGraphicsItem() const
{
    // The item is made once and later calls return the same one; the caller must not delete it,
    // since the destructor does.
    if (!myOutputItem)
        myOutputItem = createOutputGraphicsItem();
    return myOutputItem;
}

KXGraphicsItem* KXAreaAbstract::createOutputGraphicsItem() const
{
    return new KXGraphicsItem(const_cast<KXAreaAbstract*>(this));
}

KXPage* KXAreaAbstract::page() const
{
    return qobject_cast<KXPage*>(parent());
}

KXModel* KXAreaAbstract::model() const
{
    KXPage* owner = page();
    return owner ? owner->model() : nullptr;
}

// The caller must leave the member untouched, since doIt makes the change. Without a product
// undoIt is dropped.
void KXAreaAbstract::record(std::function<void()> doIt, std::function<void()> undoIt)
{
    KXModel* owner = model();
    // An area of no product changes at once; a product's undo history
    // applies the change and, inside a macro, keeps it as part of the step.
    if (!owner) {
        doIt();
        return;
    }
    owner->undoController()->record(new KXActionCommand(owner, std::move(doIt), std::move(undoIt)));
}

void KXAreaAbstract::announceChange()
{
    // Both signals go out here, where applyGeometry() emits areaChanged() alone: a listener to
    // contentChanged() hears nothing of a move.
    emit areaChanged();
    emit contentChanged(this);
}

void KXAreaAbstract::setRect(const QRectF& rect)
{
    if (rect == myRect)
        return;
    // An area of no page (being set up) has nothing to undo.
    if (!parent()) {
        applyGeometry(rect, myAngle);
        return;
    }
    // The undo history can outlive the area, so the closures hold a guarded pointer and do nothing
    // once it is gone.
    QPointer<KXAreaAbstract> self(this);
    const QRectF old = myRect;
    // The angle is read when the closure runs, not stored with it, so undoing a move leaves the
    // then current angle alone.
    record([self, rect] { if (self) self->applyGeometry(rect, self->myAngle); },
           [self, old] { if (self) self->applyGeometry(old, self->myAngle); });
}

// A missing parent needs no test of its own here: without a page there is no model, and record()
// applies the angle at once.
void KXAreaAbstract::setAngle(int angle)
{
    if (angle == myAngle)
        return;
    QPointer<KXAreaAbstract> self(this);
    const int old = myAngle;
    record([self, angle] { if (self) self->applyGeometry(self->myRect, angle); },
           [self, old] { if (self) self->applyGeometry(self->myRect, old); });
}

void KXAreaAbstract::setDecoration(const KXAreaDecoration& decoration)
{
    changeMember(&KXAreaAbstract::myDecoration, decoration);
}

void KXAreaAbstract::applyDecorationValue(const KXAreaDecoration& decoration)
{
    if (decoration == myDecoration)
        return;
    myDecoration = decoration;
    announceChange();
}

void KXAreaAbstract::setCustomColor(const QColor& color)
{
    changeMember(&KXAreaAbstract::myCustomColor, color);
}

void KXAreaAbstract::applyCustomColor(const QColor& color)
{
    if (color == myCustomColor)
        return;
    myCustomColor = color;
    announceChange();
}

QRectF KXAreaAbstract::rectInModel() const
{
    KXPage* owner = page();
    KXScene* doublePage = owner ? owner->scene() : nullptr;
    if (!doublePage)
        return myRect;
    return myRect.translated(doublePage->offsetBetween(doublePage->leftPage(), owner));
}

void KXAreaAbstract::applyGeometry(const QRectF& rect, int angle)
{
    if (rect == myRect && angle == myAngle)
        return;
    myRect = rect;
    myAngle = angle;
    emit areaChanged();
}

void KXAreaAbstract::setAreaID(const QString& id)
{
    changeMember(&KXAreaAbstract::myAreaID, id);
}

void KXAreaAbstract::createAreaID(int length)
{
    static const QString characters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    // bounded() excludes its limit, so the 62 characters give indexes 0 to 61. A length of 0
    // leaves the ID empty, which followingAreas() treats as having no name.
    QString id;
    for (int i = 0; i < length; ++i)
        id += characters.at(int(QRandomGenerator::global()->bounded(characters.size())));
    setAreaID(id);
}

uint KXAreaAbstract::nextAreaId()
{
    static uint lastId = 0;
    return ++lastId;
}

void KXAreaAbstract::setAssociation(const KXAreaAssociation& association)
{
    changeMember(&KXAreaAbstract::myAssociation, association);
}

namespace {
// The areas of the area's double page, or of its page when it has none.
KXAreaAbstractList neighbours(const KXAreaAbstract* area)
{
    KXPage* owner = area->page();
    if (!owner)
        return KXAreaAbstractList();
    KXScene* doublePage = owner->scene();
    if (!doublePage)
        return owner->areas();
    KXAreaAbstractList all;
    for (KXPage* page : doublePage->pages())
        all << page->areas();
    return all;
}
}

KXAreaAbstract* KXAreaAbstract::leadingArea() const
{
    if (!myAssociation.isValid())
        return nullptr;
    // The first match in page order wins when several areas bear the same name; the area itself is
    // passed over, so it cannot follow itself.
    for (KXAreaAbstract* candidate : neighbours(this)) {
        if (candidate != this && candidate->areaID() == myAssociation.leaderID())
            return candidate;
    }
    return nullptr;
}

KXAreaAbstractList KXAreaAbstract::followingAreas() const
{
    KXAreaAbstractList followers;
    if (myAreaID.isEmpty())
        return followers;
    for (KXAreaAbstract* candidate : neighbours(this)) {
        // A copy of a map carries the map's name: the pins follow the first.
        if (candidate != this && candidate->myAssociation.leaderID() == myAreaID && candidate->leadingArea() == this)
            followers << candidate;
    }
    return followers;
}

QList<KXAreaAssociation> KXAreaAbstract::findFollowerInformation() const
{
    QList<KXAreaAssociation> information;
    for (KXAreaAbstract* follower : followingAreas()) {
        KXAreaAssociation association = follower->association();
        // association() returns a copy, so the follower is entered there and not in the area's own
        // member.
        association.setFollower(follower);
        information << association;
    }
    return information;
}

bool KXAreaAbstract::mayBeSavedByUser() const
{
    return !(page() && page()->isLocked());
}

bool KXAreaAbstract::mayBeDeletedNow() const
{
    return !(page() && page()->isLocked());
}

QDomElement KXAreaAbstract::toElement(QDomDocument& document, const KXAreaFileContext& context) const
{
    QDomElement element = document.createElement(QStringLiteral("area"));
    element.setAttribute(QStringLiteral("type"), myAreaType);
    element.setAttribute(QStringLiteral("x"), number(myRect.x()));
    element.setAttribute(QStringLiteral("y"), number(myRect.y()));
    element.setAttribute(QStringLiteral("width"), number(myRect.width()));
    element.setAttribute(QStringLiteral("height"), number(myRect.height()));
    element.setAttribute(QStringLiteral("angle"), myAngle);
    // A default decoration is left out, and readElement() then leaves the decoration it finds as
    // it is; the optional attributes below work the same way.
    if (myDecoration != KXAreaDecoration())
        element.setAttribute(QStringLiteral("decoration"), myDecoration.toString());
    if (myCustomColor.isValid())
        element.setAttribute(QStringLiteral("customcolor"), myCustomColor.name(QColor::HexArgb));
    if (myTemplateLayer)
        element.setAttribute(QStringLiteral("layer"), myTemplateLayer);
    if (!myAreaID.isEmpty())
        element.setAttribute(QStringLiteral("areaid"), myAreaID);
    if (myAssociation.isValid()) {
        QDomElement follows = document.createElement(QStringLiteral("follows"));
        follows.setAttribute(QStringLiteral("leader"), myAssociation.leaderID());
        if (myAssociation.linkedGeoPosition().isValid())
            follows.setAttribute(QStringLiteral("position"), myAssociation.linkedGeoPosition().toString(false));
        follows.setAttribute(QStringLiteral("anchor"),
                             myAssociation.anchor().isCenter() ? QStringLiteral("center") : QStringLiteral("topleft"));
        element.appendChild(follows);
    }
    // The paths come from the context, not from myProductionImage and myProductionMask, so paths
    // read earlier are not written again by themselves.
    const QString image = context.productionImages.value(this);
    const QString mask = context.productionMasks.value(this);
    if (!image.isEmpty() || !mask.isEmpty()) {
        QDomElement production = document.createElement(QStringLiteral("production"));
        if (!image.isEmpty())
            production.setAttribute(QStringLiteral("image"), context.productionPathToStore(image));
        if (!mask.isEmpty())
            production.setAttribute(QStringLiteral("mask"), context.productionPathToStore(mask));
        element.appendChild(production);
    }
    writeContent(element, context);
    return element;
}

// Goes through the undoable setters, so an area already on a product's page records its changes.
// Place and angle are taken in any case, a missing number being read as 0, while absent optional
// attributes change nothing: an area that had a decoration keeps it when the element has none.
void KXAreaAbstract::readElement(const QDomElement& element, const KXAreaFileContext& context)
{
    setRect(QRectF(element.attribute(QStringLiteral("x")).toDouble(), element.attribute(QStringLiteral("y")).toDouble(),
                   element.attribute(QStringLiteral("width")).toDouble(),
                   element.attribute(QStringLiteral("height")).toDouble()));
    setAngle(element.attribute(QStringLiteral("angle")).toInt());
    if (element.hasAttribute(QStringLiteral("decoration")))
        setDecoration(KXAreaDecoration::fromString(element.attribute(QStringLiteral("decoration"))));
    const QColor color(element.attribute(QStringLiteral("customcolor")));
    if (color.isValid())
        setCustomColor(color);
    if (element.hasAttribute(QStringLiteral("layer")))
        setTemplateLayer(element.attribute(QStringLiteral("layer")).toInt());
    if (element.hasAttribute(QStringLiteral("areaid")))
        setAreaID(element.attribute(QStringLiteral("areaid")));
    // Earlier files know no followers.
    const QDomElement follows = element.firstChildElement(QStringLiteral("follows"));
    if (!follows.isNull())
        setAssociation(KXAreaAssociation(follows.attribute(QStringLiteral("leader")),
                                         KXGeoPosition::fromString(follows.attribute(QStringLiteral("position"))),
                                         follows.attribute(QStringLiteral("anchor")) == QLatin1String("topleft")
                                             ? KXRelativePinAnchorPoint::topLeft()
                                             : KXRelativePinAnchorPoint::center()));
    const QDomElement production = element.firstChildElement(QStringLiteral("production"));
    // Set directly and not through record(), so undoing does not bring back earlier paths. Without
    // a production element the context is given empty names.
    myProductionImage = context.photoPathFromStore(production.attribute(QStringLiteral("image")));
    myProductionMask = context.photoPathFromStore(production.attribute(QStringLiteral("mask")));
    readContent(element, context);
}

namespace {
QString contentText(const QDomElement& area)
{
    QString text;
    QTextStream stream(&text);
    area.save(stream, -1);
    return text;
}
}

// The element is not appended to the document and gets no frame, angle or decoration here, only
// what writeContent() adds with a default context.
QDomElement KXAreaAbstract::contentElement(QDomDocument& document) const
{
    QDomElement element = document.createElement(QStringLiteral("area"));
    writeContent(element, KXAreaFileContext());
    return element;
}

bool KXAreaAbstract::showsSameContentAs(const KXAreaAbstract& other) const
{
    // Both contents as they would be stored: equal elements show the same.
    QDomDocument document;
    // The kind is compared separately because contentElement() itself does not write it.
    return other.areaType() == myAreaType &&
           contentText(contentElement(document)) == contentText(other.contentElement(document));
}

void KXAreaAbstract::takeContentOf(const KXAreaAbstract& other)
{
    if (other.areaType() != myAreaType)
        return;
    QDomDocument document;
    // Written out before clearing, so the content is still at hand when both are the same area.
    // Clearing next keeps old content from lingering where the element says nothing.
    const QDomElement theirs = other.contentElement(document);
    clearContent();
    readContent(theirs, KXAreaFileContext());
}

bool KXAreaAbstract::holdsFoto() const
{
    // Either kind will do, but the photo must be valid too: an empty photo frame gives false.
    return isOfType(KXAreaTypePhoto | KXAreaTypePhotoBackground) && foto().isValid();
}

KXSpotColor KXAreaAbstract::modelSpotColor() const
{
    const KXPage* owner = page();
    const KXModel* product = owner ? owner->model() : nullptr;
    // An area without a page or product, or one that does not print in the spot colour, gets a
    // default KXSpotColor.
    return product && spotColorApplied() ? product->spotColor() : KXSpotColor();
}
