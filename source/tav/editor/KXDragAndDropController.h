#pragma once

#include "KXConfiguredTemplate.h"
#include "KXDesignStyle.h"
#include "KXFoto.h"
#include "KXPhotoFunPosition.h"
#include "KXRange.h"
#include "KXSpotColor.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

class KXAreaAbstract;
class KXDecorationClipart;
class KXDecorationMask;
class KXGraphicsPagesView;
class KXModel;
class KXPage;
class KXScene;
class QMimeData;

// Carries out what is dropped on the page canvas or the storyboard, or
// activated in the design panes: photos, layouts, design styles, masks and
// cliparts, each drop as one undo step. It remembers the last drop while
// the drop menu that reads it is open.
class KXDragAndDropController : public QObject
{
    Q_OBJECT

public:
    // Takes the photo drops of the canvas, when one is given.
    explicit KXDragAndDropController(KXGraphicsPagesView* canvas, QObject* parent = nullptr);

    KXPhotoFunPosition lastDropPosition() const { return myLastDropPosition; }
    KXAreaAbstract* lastTargetArea() const { return myLastTargetArea; }
    KXFotoList lastFotoList() const { return myLastFotoList; }
    KXDecorationClipart* lastClipart() const { return myLastClipart; }

public slots:
    bool dropMimeData(const QMimeData* theMimeData, const KXPhotoFunPosition& thePosition, bool comesFromOutside);
    void handleFotoListDropEventOnArea(const KXFotoList& theFotos, KXAreaAbstract* theArea);
    void handleFotoListDropEventOnArea(KXAreaAbstract* theImageArea, const KXFotoList& theFotos);
    void handleFotoListDropEventOnPage(const KXFotoList& theFotos, KXPage* thePage, const QPointF& thePoint);
    void handleFotoListDropEventOnPage(const KXPhotoFunPosition& thePosition, const KXFotoList& theFotos);
    void handleTemplateListDropEventOnPage(const KXPhotoFunPosition& thePosition, const KXTemplateList& theTemplates);
    void handleClipartDropEventOnPage(const KXPhotoFunPosition& thePosition, KXDecorationClipart* theClipart,
                                      const KXSpotColor& theSpotColor);
    void handleMaskDropEventOnImageArea(KXAreaAbstract* theArea, KXDecorationMask* theMask,
                                        const KXSpotColor& theSpotColor);
    void handleDesignStyleDropEventOnStoryBoard(const KXDesignStyle& theStyle, const KXSpotColor& theSpotColor,
                                                bool theOnCover);
    void handleBookTemplatePageDropEventOnStoryBoard(const KXDesignStyle& theBookTemplate, int theDoublePageIndex,
                                                     KXScene* theTargetScene, const KXSpotColor& theSpotColor,
                                                     int theDoublePageAlternativeIndex);
    bool dropCliparts(const KXPhotoFunPosition& thePosition, const QMimeData* theMimeData);
    // One clipart with an anchor point dropped on a map offers to pin it
    // there; true when it took the drop.
    bool dropClipartOnMap(const KXPhotoFunPosition& thePosition, const QList<KXDecorationClipart*>& theCliparts);
    bool dropMask(const KXPhotoFunPosition& thePosition, const QMimeData* theMimeData);
    void applyStyleOnEntireProduct(const KXDesignStyle& theStyle, const KXSpotColor& theSpotColor);
    void applyBookTemplatePage(const KXDesignStyle& theBookTemplate, int theDoublePageIndex,
                               const KXSpotColor& theSpotColor, int theDoublePageAlternativeIndex);
    void registerLastDrop(KXAreaAbstract* theArea, const KXFotoList& theFotos, const KXPhotoFunPosition& thePosition);
    void registerLastDrop(KXAreaAbstract* theArea, KXDecorationClipart* theClipart,
                          const KXPhotoFunPosition& thePosition);
    void resetLastDrop();

signals:
    void templatesInBookChanged();

private:
    KXModel* model() const;
    void handleStyleDropEventOnPage(const KXPhotoFunPosition& thePosition, const QMimeData* theMimeData);
    void handleBookTemplateDrop(const QMimeData* theMimeData);
    void applyStyle(const KXDesignStyle& style, const QList<KXIntRange>& ranges, const KXSpotColor& spotColor);
    void logStyleDrop(const KXDesignStyle& style, const QList<KXIntRange>& ranges) const;
    // The one way a book template's double page (its alternative) goes on the
    // double page shown: the style off, then the double page on, two undo steps.
    void applyBookTemplatePageTo(const KXDesignStyle& bookTemplate, KXScene* target, const KXSpotColor& spotColor,
                                 int doublePageIndex, int alternativeIndex);
    // A clipart or mask brought its spot colour: the area and, when decided
    // so, the product follow it.
    void adjustSpotColor(KXAreaAbstract* area, const KXSpotColor& dropped);
    int decideSpotColorAdaption(KXAreaAbstract* area, const KXSpotColor& dropped) const;
    // The spot colour a product takes for a dropped one: metallic where the
    // article offers it, else the dropped one.
    KXSpotColor spotColorTakenFor(const KXSpotColor& dropped) const;

    KXPhotoFunPosition myLastDropPosition;
    QPointer<KXAreaAbstract> myLastTargetArea;
    KXFotoList myLastFotoList;
    KXDecorationClipart* myLastClipart = nullptr;
};
