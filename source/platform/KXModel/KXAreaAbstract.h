#pragma once

#include "KXAreaDecoration.h"
#include "KXAreaType.h"

#include <QObject>
#include <QRectF>

class KXModel;
class KXPage;

// A design area of a page: its kind (KXAreaType), its place in page units,
// its angle in whole degrees, its content (a photo's path, a text, a
// clipart id) and its decoration. Changes made inside a macro of the
// product are undoable.
class KXAreaAbstract : public QObject
{
    Q_OBJECT

public:
    explicit KXAreaAbstract(int areaType, QObject* parent = nullptr) : QObject(parent), myAreaType(areaType) {}
    int areaType() const { return myAreaType; }
    bool isOfType(int typeMask) const { return (myAreaType & typeMask) != 0; }
    QRectF rect() const { return myRect; }
    void setRect(const QRectF& rect);
    int angle() const { return myAngle; }
    void setAngle(int angle);
    QString content() const { return myContent; }
    void setContent(const QString& content);
    bool hasContent() const { return !myContent.isEmpty(); }
    KXAreaDecoration decoration() const { return myDecoration; }
    void setDecoration(const KXAreaDecoration& decoration);
    // A decoration chosen for several areas: values marked as differing
    // keep this area's own.
    void applyDecoration(const KXAreaDecoration& decoration) { setDecoration(decoration.appliedTo(myDecoration)); }

    KXPage* page() const;
    KXModel* model() const;
    // Photo areas can be cut to the shape of a mask (a mask decoration's id;
    // empty for none).
    bool canHaveMask() const { return isOfType(KXAreaPhoto | KXAreaPhotoBackground); }
    QString mask() const { return myMask; }
    bool hasMask() const { return !myMask.isEmpty(); }
    void setMask(const QString& maskId);
    // Whether the area prints in the product's spot colour (undoable), and
    // whether the user switched that off for the element for good.
    bool usesSpotColor() const { return myUsesSpotColor; }
    void setUsesSpotColor(bool uses);
    bool spotColorOnUserElementDisabled() const { return mySpotColorDisabled; }
    void setSpotColorOnUserElementDisabled(bool disabled) { mySpotColorDisabled = disabled; }

signals:
    void areaChanged();

private:
    int myAreaType;
    QRectF myRect;
    int myAngle = 0;
    QString myContent;
    KXAreaDecoration myDecoration;
    QString myMask;
    bool myUsesSpotColor = false;
    bool mySpotColorDisabled = false;
};
