#pragma once

#include "KXAreaAbstractList.h"
#include "KXFoto.h"

#include <QList>
#include <QObject>
#include <QSize>

class KXModel;
class KXPage;

// A double page of a product; it owns its pages.
class KXScene : public QObject
{
    Q_OBJECT

public:
    explicit KXScene(QObject* parent = nullptr) : QObject(parent) {}
    QList<KXPage*> pages() const { return myPages; }
    KXPage* addPage(int pageType);
    KXModel* model() const;
    KXPage* leftPage() const { return myPages.value(0); }
    KXPage* rightPage() const { return myPages.size() > 1 ? myPages.at(1) : nullptr; }
    KXAreaAbstractList areas() const;
    // The size that can be designed: the pages side by side, in page units.
    QSize usableSize() const;
    // The QR-code areas that stand for a video of the photo.
    KXAreaAbstractList qrCodeAreas(const KXFoto& foto) const;
    int index() const;
    // Double pages may be shown tilted (upright frames, custom sizes).
    void toggleTilt() { myTilted = !myTilted; }
    bool isTilted() const { return myTilted; }
    void applySceneRotation() { myRotationApplied = myTilted; }
    bool rotationApplied() const { return myRotationApplied; }
    void setTiltAngle(int angle) { myTiltAngle = angle; }
    int tiltAngle() const { return myTiltAngle; }
    bool isSpotColorOnly() const { return mySpotColorOnly; }
    void setSpotColorOnly(bool only) { mySpotColorOnly = only; }

private:
    QList<KXPage*> myPages;
    bool myTilted = false;
    bool myRotationApplied = false;
    int myTiltAngle = 0;
    bool mySpotColorOnly = false;
};
