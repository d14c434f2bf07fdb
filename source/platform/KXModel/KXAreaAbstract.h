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
    // What the user may do with the area (KXAreaAbility bits); everything by default.
    int abilities() const { return myAbilities; }
    void setAbilities(int abilities) { myAbilities = abilities; }
    bool allows(int abilityMask) const { return (myAbilities & abilityMask) == abilityMask; }

signals:
    void areaChanged();

private:
    int myAreaType;
    QRectF myRect;
    int myAngle = 0;
    QString myContent;
    KXAreaDecoration myDecoration;
    int myAbilities = ~0;
};
