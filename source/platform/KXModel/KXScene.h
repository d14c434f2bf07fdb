#pragma once

#include "KXAreaAbstractList.h"
#include "KXArticle.h"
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
    void setTilted(bool tilted) { myTilted = tilted; }
    bool isTilted() const { return myTilted; }
    void applySceneRotation() { myRotationApplied = myTilted; }
    bool rotationApplied() const { return myRotationApplied; }
    void setTiltAngle(int angle) { myTiltAngle = angle; }
    int tiltAngle() const { return myTiltAngle; }
    bool isSpotColorAllowed() const { return mySpotColorAllowed; }
    void setSpotColorAllowed(bool allowed) { mySpotColorAllowed = allowed; }
    bool isSpotColorOnly() const { return mySpotColorOnly; }
    void setSpotColorOnly(bool only) { mySpotColorOnly = only; }
    // The product's article; the null article without product.
    KXArticle article() const;
    // A double page without pages.
    bool isEmpty() const { return myPages.isEmpty(); }
    // Which content the double page takes.
    bool masksAllowed() const { return myMasksAllowed; }
    bool clipartsAllowed() const { return myClipartsAllowed; }
    bool backgroundsAllowed() const { return myBackgroundsAllowed; }
    void setContentAllowed(bool masks, bool cliparts, bool backgrounds);
    // The second page of a regular advent calendar keeps the first page's layout.
    bool layoutsAreForbiddenBecauseThisIsTheSecondPageOfARegularAdventcalendar() const { return myLayoutsForbidden; }
    void setLayoutsForbidden(bool forbidden) { myLayoutsForbidden = forbidden; }
    // The pages the user may design: usable and not locked.
    QList<KXPage*> usableAndUnlockedPages() const;
    bool hasUsableAndUnlockedLeftPage() const;
    bool hasUsableAndUnlockedRightPage() const;
    bool hasLockedPages() const;
    bool containsPage(const KXPage* page) const;
    // An area of the kinds can be put on a designable page; every kind by default.
    bool canCreateArea(int areaTypeMask) const;
    void setCreatableAreaTypes(int areaTypeMask) { myCreatableAreaTypes = areaTypeMask; }
    // A background that comes with the product and cannot be replaced.
    bool hasFixedBackground() const { return myFixedBackground; }
    void setFixedBackground(bool fixed) { myFixedBackground = fixed; }

private:
    QList<KXPage*> myPages;
    bool myTilted = false;
    bool myRotationApplied = false;
    int myTiltAngle = 0;
    bool mySpotColorAllowed = false;
    bool mySpotColorOnly = false;
    bool myMasksAllowed = true;
    bool myClipartsAllowed = true;
    bool myBackgroundsAllowed = true;
    bool myLayoutsForbidden = false;
    int myCreatableAreaTypes = ~0;
    bool myFixedBackground = false;
};
