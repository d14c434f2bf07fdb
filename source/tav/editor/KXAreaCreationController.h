#pragma once

#include "KXAreaAbstractList.h"
#include "KXFoto.h"
#include "KXGPXTrackSelection.h"
#include "KXGeoPositionRect.h"
#include "KXLocrMapConfig.h"
#include "KXPhotoFunPosition.h"

#include <QSet>
#include <QObject>
#include <QSizeF>

class KXAreaAbstract;
class KXModel;
class KXPage;
class KXScene;

// Makes and removes the areas of the edited product: finds where a new
// area goes, lays several photos out as a cascade (videos as a photo of a
// frame with a QR code, legacy map previews as maps), decorates, selects
// and focuses what it made, clears and deletes areas. It keeps no state:
// every answer comes from the editor, so a temporary instance serves as
// well.
class KXAreaCreationController : public QObject
{
    Q_OBJECT

public:
    explicit KXAreaCreationController(QObject* parent = nullptr);
    // One filled area per photo, the first at the position and each next
    // one a step further down and to the right; the areas in the photos'
    // order. Each photo is its own change: callers bracket them.
    KXAreaAbstractList createAndFill(const KXFotoList& fotos, const KXPhotoFunPosition& position);
    KXAreaAbstract* createAndFillFotoArea(const KXPhotoFunPosition& position, const KXFoto& foto);
    // A video: the photo area with its first frame, and a QR code linking
    // the video where the product allows one and the video may be ordered.
    KXAreaAbstract* createAndFillVideoAreas(const KXPhotoFunPosition& position, const KXFoto& foto);
    // Where newArea would put an area of the type; invalid when no page of
    // the double page (the current one unless given) takes the type.
    KXPhotoFunPosition findNewAreaPosition(const KXPhotoFunPosition& position, int areaType,
                                           KXScene* scene = nullptr) const;
    // The rotation that shows a new photo area upright on a double page
    // tilted by the angle.
    static int photoRotationForTilt(int tilt);
    QSizeF suggestedSize(const KXPhotoFunPosition& position, const KXFoto& foto) const;
    // Where the photo after this one goes in a cascade.
    KXPhotoFunPosition nextImageRect(const KXFoto& foto, const KXPhotoFunPosition& position,
                                     KXAreaAbstract* createdArea) const;
    // Where the photos of the areas that matter most were taken (the
    // canvas' cascading important areas, the first list that tells), else
    // those of the photo browser; invalid when none tells.
    KXGeoPositionRect geoBoundingBoxOfImportantFotos() const;

public slots:
    void clearOrDeleteAreas();
    void clearOrDeleteAreas(const KXAreaAbstractList& areas);
    void deleteAreas(const KXAreaAbstractList& areas);
    void clearContent(const KXAreaAbstractList& areas);
    // The text tool: the details dock shows the text page, and the page
    // canvas lets the user draw the frame of the new text; the canvas then
    // asks the product for the text (newArea with that frame, no text).
    void createTextArea();
    // The text tool's button: pressed enters the mode, released leaves it.
    void setCreateTextAreaMode(bool on);
    void newImageArea();
    void deleteArea();
    void deleteArea(KXAreaAbstract* theArea);
    // A tile map in place of the area (when given), which passes on its decoration.
    KXAreaAbstract* buildOsmMap(const KXPhotoFunPosition& here, KXAreaAbstract* theReplacedArea);
    // A tile map in place of an empty photo area, else over the whole first
    // page that takes one; one undo step.
    KXAreaAbstract* newOsmArea();
    // A legacy map in place of an empty photo area, else over the whole
    // first page that takes one, with the section the user chooses in the
    // section dialog; nothing when the dialog is cancelled.
    void newLocrMapArea();
    // A legacy map at the position, in place of the empty photo area there.
    KXAreaAbstract* newLocrMapArea(const KXPhotoFunPosition& thePosition, const KXLocrMapConfig& theConfig,
                                   const KXGPXTrackSelection& theTrackSelection = KXGPXTrackSelection());
    // A legacy map in place of the area (when given), which passes on its
    // decoration; one undo step. Null when no page of the position's double
    // page takes a map.
    KXAreaAbstract* buildLocrMap(const KXPhotoFunPosition& thePosition, const KXLocrMapConfig& theConfig,
                                 const KXGPXTrackSelection& theTrackSelection, KXAreaAbstract* theReplacedArea);
    KXAreaAbstract* newArea(int theAreaType, const KXPhotoFunPosition& thePosition,
                            const QString& theText = QString(),
                            const KXLocrMapConfig& theLocrMapConfig = KXLocrMapConfig(),
                            KXScene* theTargetScene = nullptr);

signals:
    void focusToTheEditor();
    void priceMayHaveChanged();
    void coverAreasClearedOrDeleted();

private:
    KXPhotoFunPosition findDefaultPosition(KXPage* page) const;
    KXPhotoFunPosition createMapPosition(KXPage* page) const;
    KXAreaAbstract* createArea(int areaType, const KXPhotoFunPosition& position, const QString& text,
                               const KXLocrMapConfig& mapConfig);
    KXAreaAbstract* createTextAreaIn(const KXPhotoFunPosition& position, const QString& text);
    void decorateNewArea(const KXPhotoFunPosition& position, KXAreaAbstract* area);
    void afterCreation(KXAreaAbstract* area);
    // A legacy map preview photo becomes the map it shows, at the position.
    KXAreaAbstract* createLocrMapFromPreview(const KXPhotoFunPosition& position, const KXFoto& foto);
    // The empty photo area a new map takes the place of: a selected one,
    // else one of the page; none when there is none.
    KXAreaAbstract* findAreaToReplaceByMap(KXPage* targetPage) const;
    // Where a new map goes: the place of the replaced area, else the whole
    // target page inside its margins.
    KXPhotoFunPosition mapPosition(KXPage* targetPage, KXAreaAbstract* replaced) const;
    // The empty photo area lying at the position; none when there is none.
    KXAreaAbstract* emptyPhotoAreaAt(const KXPhotoFunPosition& position) const;
    KXAreaAbstract* createQRCodeArea(const KXPhotoFunPosition& position, const KXFoto& foto);
    void removeThemeContentOrNothing();
    // The pages the deleted areas lay on, taken before they went.
    void fireAutoLayoutFor(const QSet<KXPage*>& pages);
    // The areas may be off their pages already: the product is given.
    void warnIfLastQRCodesGo(const KXAreaAbstractList& areas, KXModel* model);
    // Queues the deletion of the area into the macro that is open.
    void deleteOneArea(KXAreaAbstract* area);
};
