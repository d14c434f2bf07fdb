/*
 * Places new areas on pages, fills and decorates them, and clears or deletes existing ones.
 * Creation first turns a possibly invalid position into a real one from the selection, the page
 * and the scene's tilt, then runs creation macros, and for most area types ends with selecting and
 * focusing the result. Dropped photos, videos and map previews take their own route, in which each
 * placed area decides where the next one goes. Deletion and map replacement bracket their steps
 * with beginMacro() and endMacro() on the model, so the checks that can return early come before
 * the macro is opened. The editor supplies the shared state: current scene, selection and canvas.
 */
#include "KXAreaCreationController.h"

#include "KXAreaFotoAbstract.h"
#include "KXAreaOsm.h"
#include "KXApplicationController.h"
#include "KXFotoExplorerWidget.h"
#include "KXLocrMapConfigGenerator.h"
#include "KXLocrMapDialog.h"
#include "KXUndoCommandOsmGoto.h"
#include <QPointer>
#include "KXAreaLocrMapAbstract.h"
#include "KXAreaMaskable.h"
#include "KXAreaText.h"
#include "KXEditorCommon.h"

#include "KXAreaAbstract.h"
#include "KXAutoLayoutController.h"
#include "KXBackgroundController.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDockWidgetManager.h"
#include "KXFotoAccess.h"
#include "KXGraphicsGrid.h"
#include "KXGraphicsPagesView.h"
#include "KXMacroAdaptDecorations.h"
#include "KXMacroCreateAndFillQRCodeArea.h"
#include "KXMacroCreateAndFillTextArea.h"
#include "KXMacroCreateLocrMapArea.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroModel.h"
#include "KXModel.h"
#include "KXModelBaseSettings.h"
#include "KXNewFotoDecisions.h"
#include "KXObjectCatcher.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXRequestEditor.h"
#include "KXScene.h"
#include "KXTextFormatController.h"
#include "KXUndoController.h"
#include "KXUndoCommandAreaSetDecoration.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXVideo.h"
#include "KXVideoStripManifestation.h"

#include <QGraphicsItem>
#include <QKeySequence>
#include <QTransform>

namespace {
using KXEditorCommon::COVER_PAGE;
// Template layers of theme content.
const int THEME_LAYERS = 124;
const int PHOTOS_TAB = 6;
const int PREFERRED_SIZE_PRIORITY = 4;
using KXEditorCommon::ADAPTED_DECORATION;
using KXEditorCommon::DEFAULT_DECORATION;
// A new area beside a selected one keeps clear of it by this much.
const qreal NEXT_TO_SELECTION = 100;
// Cascade steps: at least this far right and down.
const qreal MIN_STEP_X = 300;
const qreal MIN_STEP_Y = 200;
// A new text area: centred, in 18 points, in the colour of its format.
const int NEW_TEXT_FONT_SIZE = 18;
// The page lets the area be modified (area ability).
const int MAY_BE_MODIFIED = 32;
// All decoration parts, the write strategy that replaces them.
const int ALL_DECORATION_PARTS_OF_NEW_AREAS = 63;

// Creates one area at the position; a text area takes the text.
class KXMacroCreateArea : public KXMacroModel
{
public:
    // The model comes from the position's page. A position without a page gives a null model here,
    // and doCoreAction() then gives up before it touches anything.
    KXMacroCreateArea(const KXPhotoFunPosition& position, int areaType, const QString& text)
        : KXMacroModel(position.page() ? position.page()->model() : nullptr), myPosition(position),
          myAreaType(areaType), myText(text)
    {
    }
    // Stays null until the macro has run and the page has agreed to add the area, so callers read
    // it after execute() has returned true.
    KXAreaAbstract* createdArea() const { return myCreated; }

protected:
    bool doCoreAction() override
    {
        KXPage* page = myPosition.page();
        if (!page)
            return false;
        myCreated = page->addArea(myAreaType);
        if (!myCreated)
            return false;
        myCreated->setRect(myPosition.rect());
        myCreated->setAngle(myPosition.rotation());
        // The text reaches text areas alone; for any other type the cast yields null and the text
        // is ignored.
        if (auto* textArea = qobject_cast<KXAreaText*>(myCreated))
            textArea->setText(myText);
        return true;
    }

private:
    KXPhotoFunPosition myPosition;
    int myAreaType;
    QString myText;
    KXAreaAbstract* myCreated = nullptr;
};

// A photo area filled with the photo, at the position, as one undo step.
class KXMacroCreateAndFillFotoArea : public KXMacroModel
{
public:
    KXMacroCreateAndFillFotoArea(const KXPhotoFunPosition& position, const KXFoto& foto)
        : KXMacroModel(position.page() ? position.page()->model() : nullptr), myPosition(position), myFoto(foto)
    {
    }
    KXAreaFotoAbstract* createdArea() const { return myCreated; }

protected:
    bool doCoreAction() override
    {
        KXPage* page = myPosition.page();
        myCreated = page ? page->addArea<KXAreaFotoAbstract>(KXAreaTypePhoto) : nullptr;
        if (!myCreated)
            return false;
        myCreated->setRect(myPosition.rect());
        myCreated->setAngle(myPosition.rotation());
        myCreated->setFoto(myFoto);
        // Comes last, when the area already has its rectangle, angle and photo, so whatever is
        // decided for a new photo can take these into account.
        KXNewFotoDecisions::applyTo(myCreated);
        return true;
    }

private:
    KXPhotoFunPosition myPosition;
    KXFoto myFoto;
    KXAreaFotoAbstract* myCreated = nullptr;
};

// The map target page is the first that takes a map of either kind.
const int EITHER_MAP = KXAreaTypeLegacyMap | KXAreaTypeTileMap;
// Empty areas (the area filter's content status).
const int EMPTY_AREAS = 1;
const int ALL_DECORATION_PARTS_OF_MAPS = 63;
// How far a new tile map zooms in.
const double NEW_MAP_ZOOM = 0.2;

using KXEditorCommon::editor;

KXScene* currentScene()
{
    return editor()->currentScene();
}

int tiltOfCurrentScene()
{
    KXScene* scene = currentScene();
    return scene ? scene->tiltAngle() : 0;
}

// Describes the place an area occupies now, including its angle, so that a map can take over
// exactly the spot of the area it replaces.
KXPhotoFunPosition positionOf(KXAreaAbstract* area)
{
    return KXPhotoFunPosition(area->page(), area->rect(), area->angle());
}

// Shifts the rectangle without resizing it. On a page 1000 wide, a rectangle 300 wide at x 900
// moves to x 700, and one at x -50 moves to 0. If it is wider than the page, the inner qMax keeps
// the upper bound at 0, so it starts at the left edge and sticks out on the right.
QRectF movedIntoPage(const QRectF& rect, const KXPage* page)
{
    const QSizeF size = page->size();
    const qreal x = qBound<qreal>(0, rect.x(), qMax<qreal>(0, size.width() - rect.width()));
    const qreal y = qBound<qreal>(0, rect.y(), qMax<qreal>(0, size.height() - rect.height()));
    return QRectF(QPointF(x, y), rect.size());
}

// A set, so a page with several of the areas appears once. Deletions must call this before they
// remove anything, because the pages are read from the areas themselves.
QSet<KXPage*> pagesOf(const KXAreaAbstractList& areas)
{
    QSet<KXPage*> pages;
    for (KXAreaAbstract* area : areas) {
        if (area && area->page())
            pages.insert(area->page());
    }
    return pages;
}

// Takes the model of the first area that has one; callers open a single macro on it for the whole
// list. Null means the list is empty or none of its areas belongs to a model, which the deletion
// methods treat as "nothing selected".
KXModel* modelOf(const KXAreaAbstractList& areas)
{
    for (KXAreaAbstract* area : areas) {
        if (area && area->model())
            return area->model();
    }
    return nullptr;
}

// True implies that the cast to KXAreaMaskable succeeded, which is why callers cast again and call
// removeMask() without a null check.
bool hasRemovableMask(KXAreaAbstract* area)
{
    auto* maskable = qobject_cast<KXAreaMaskable*>(area);
    return maskable && maskable->canHaveMask() && maskable->hasMask();
}

// Where the photos of the first list of the canvas' important areas that
// tells were taken; none when no list tells.
QList<KXGeoPosition> geoPositionsOfImportantAreas()
{
    KXGraphicsPagesView* canvas = editor()->graphicsPagesView();
    // The lists are tried in the order the canvas gives them, and positions from different lists
    // are never mixed: the first list with at least one valid position wins. Without a canvas the
    // loop runs over an empty list.
    for (const KXAreaAbstractList& areas : canvas ? canvas->cascadingImportantAreas() : QList<KXAreaAbstractList>()) {
        QList<KXGeoPosition> positions;
        for (const KXFoto& foto : areas.fotos()) {
            const KXGeoPosition position = KXFotoAccess::geoPosition(foto, 0, false);
            if (position.isValid())
                positions << position;
        }
        if (!positions.isEmpty())
            return positions;
    }
    return {};
}
}

KXAreaCreationController::KXAreaCreationController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("areaCreationController"));
}

// Gives the angle that counteracts the scene's tilt, without a negative result: a tilt of 90 gives
// 270, 450 also gives 270, and -90 gives 90. A tilt of 0 gives 0, while a positive full turn of
// 360 gives 360.
int KXAreaCreationController::photoRotationForTilt(int tilt)
{
    if (tilt > 0)
        return 360 - (tilt % 360);
    return (-tilt) % 360;
}

// A valid position keeps its place and rotation apart from the final clamping. An invalid one is
// replaced: a legacy map gets the page inside its safety margins, other types get the default
// place. If no page can take the type, the result has no page, so callers must test isValid()
// before using it.
KXPhotoFunPosition KXAreaCreationController::findNewAreaPosition(const KXPhotoFunPosition& position, int areaType,
                                                                 KXScene* scene) const
{
    KXScene* target = scene ? scene : currentScene();
    KXPage* page = target ? target->firstPageThatCanCreateArea(areaType) : nullptr;
    KXPhotoFunPosition result = position;
    if (!position.isValid()) {
        result = areaType == KXAreaTypeLegacyMap ? createMapPosition(page) : findDefaultPosition(page);
        const int tilt = tiltOfCurrentScene();
        // Photos get an absolute rotation computed from the tilt; the other types let the position
        // apply the scene's tilt itself.
        if (areaType == KXAreaTypePhoto)
            result.setRotation(photoRotationForTilt(tilt));
        else
            result.applySceneRotation(tilt);
    }
    result.clampToPages();
    return result;
}

// Starts with the free rectangle the page proposes and lets the selection override it. Each
// selected area on an unlocked page that may be modified overwrites the result, so with several of
// them the last one decides both page and rectangle. The new area then takes over that area's
// size.
KXPhotoFunPosition KXAreaCreationController::findDefaultPosition(KXPage* page) const
{
    if (!page)
        return {};
    KXPage* target = page;
    QRectF rect = page->findRectForNewArea();
    for (KXAreaAbstract* area : editor()->selectedAreas()) {
        // Happens for every selected area shown on the canvas, even one that is skipped below, so
        // the keyboard focus is free for the new area.
        if (QGraphicsItem* item = editor()->graphicsPagesView()->graphicsItem(area))
            item->clearFocus();
        const KXPhotoFunPosition own = positionOf(area).normalized();
        KXPage* ownPage = own.page();
        // A locked page takes no new areas, whatever the area may.
        if (!ownPage || ownPage->isLocked() || !area->allows(MAY_BE_MODIFIED))
            continue;
        target = ownPage;
        // The offset is added after the move into the page, so the result can stick out again: at
        // width 300 on a page 1000 wide, x 900 becomes 700 and then 800. findNewAreaPosition()
        // clamps it afterwards.
        rect = movedIntoPage(own.rect(), ownPage).translated(NEXT_TO_SELECTION, NEXT_TO_SELECTION);
    }
    return KXPhotoFunPosition(target, rect, 0);
}

// The whole page less its safety margins: a page of 1000 x 800 with margins of 50 gives a
// rectangle of 900 x 700 at (50, 50), not rotated.
KXPhotoFunPosition KXAreaCreationController::createMapPosition(KXPage* page) const
{
    if (!page)
        return {};
    return KXPhotoFunPosition(page, QRectF(QPointF(), page->size()).marginsRemoved(page->safetyMargins()), 0);
}

// The page judges the space the rotated photo needs, but the returned size is that of the
// unrotated rectangle. Example: a preferred 400 x 300 turned by 90 degrees needs 300 x 400; if the
// page finds a width of 150 reasonable, the factor is 0.5 and the result is 200 x 150.
QSizeF KXAreaCreationController::suggestedSize(const KXPhotoFunPosition& position, const KXFoto& foto) const
{
    const QSizeF preferred = KXFotoAccess::preferredSize(foto, PREFERRED_SIZE_PRIORITY, false);
    QTransform turn;
    turn.rotate(position.rotation());
    const QRectF box = turn.mapRect(QRectF(QPointF(), preferred));
    const QSizeF bounding(qRound(box.width()), qRound(box.height()));
    KXPage* page = position.page();
    // Without a page there is nothing to scale against, so the rounded bounding size is returned.
    // The width test also keeps the division below from dividing by zero.
    if (!page || bounding.width() <= 0)
        return bounding;
    // Measured against the first usable, unlocked page of the scene, so the scale does not depend
    // on which page of the scene the photo lands on. The photo's own page steps in when that list
    // is empty.
    KXPage* reference = page->scene() ? page->scene()->usableAndUnlockedPages().value(0, page) : page;
    const qreal factor = reference->reasonableSizeFor(bounding.width(), bounding.height()).width() / bounding.width();
    return QSizeF(qRound(preferred.width() * factor), qRound(preferred.height() * factor));
}

// Finds the place for the photo after the given one. The size is that of the photo just placed;
// createAndFillFotoArea() keeps only the corner and rotation and works out the size anew. Without
// a created area on a page in a scene, the position comes back unchanged.
KXPhotoFunPosition KXAreaCreationController::nextImageRect(const KXFoto& foto, const KXPhotoFunPosition& position,
                                                           KXAreaAbstract* createdArea) const
{
    KXPage* page = createdArea ? createdArea->page() : nullptr;
    if (!page || !page->scene())
        return position;
    const QRectF r = position.rect();
    const QRectF usable = page->scene()->usablePageRect(page);
    const QSizeF size = suggestedSize(position, foto);
    // Near the usable edge the cascade folds back instead of leaving the page.
    qreal dx = qMax(r.width() / 3, MIN_STEP_X);
    // Folding back puts the right edge one step short of the usable edge. With the usable edge at
    // 1000, a photo 600 wide at x 200 and a step of 300, the next would end at 1100; dx becomes
    // 1000 - 800 - 300 = -100, so it starts at 100 and ends at 700. The vertical step works the
    // same way.
    if (usable.x() + usable.width() < r.x() + size.width() + dx)
        dx = (usable.x() + usable.width()) - (r.x() + size.width()) - dx;
    qreal dy = qMax(r.height() / 2, MIN_STEP_Y);
    if (usable.y() + usable.height() < r.y() + size.height() + dy)
        dy = (usable.y() + usable.height()) - (r.y() + size.height()) - dy;
    return KXPhotoFunPosition(position.page(), QRectF(r.x() + dx, r.y() + dy, size.width(), size.height()),
                              -page->scene()->tiltAngle());
}

// Creates one area per item and returns those that succeeded, in the order of the photos.
// Positions are chained: every created area moves the starting point for the next item.
KXAreaAbstractList KXAreaCreationController::createAndFill(const KXFotoList& fotos,
                                                           const KXPhotoFunPosition& position)
{
    KXPhotoFunPosition current = position.normalized();
    if (!current.page())
        return {};
    KXAreaAbstractList created;
    for (const KXFoto& foto : fotos) {
        KXAreaAbstract* area = nullptr;
        // Videos and map previews arrive as KXFoto too, so they must be sorted out before the
        // plain photo case, which would otherwise place them as ordinary pictures.
        if (KXFotoAccess::isVideo(foto))
            area = createAndFillVideoAreas(current, foto);
        else if (KXFotoAccess::isLocrMapPreview(foto))
            area = createLocrMapFromPreview(current, foto);
        else
            area = createAndFillFotoArea(current, foto);
        // A failed item does not advance the cascade, so the next one takes the place it would
        // have had.
        if (!area)
            continue;
        created << area;
        current = nextImageRect(foto, current, area);
    }
    return created;
}

// Takes corner and rotation from the position and ignores its size. The order matters: the grid is
// applied in the coordinates of the scene's first page, then the position goes back to the page it
// lies on, and the move into the page comes last so that snapping cannot push the photo out again.
KXAreaAbstract* KXAreaCreationController::createAndFillFotoArea(const KXPhotoFunPosition& position,
                                                                const KXFoto& foto)
{
    const QSizeF size = position.isValid() ? suggestedSize(position, foto) : QSizeF(0, 0);
    KXPhotoFunPosition target = KXPhotoFunPosition(position.page(), QRectF(position.point(), size),
                                                   position.rotation())
                                    .normalizeToFirstPageOfScene();
    KXScene* scene = target.page() ? target.page()->scene() : nullptr;
    QPointF topLeft = target.point();
    // snapPointGrid() changes topLeft in place; its result says whether the new corner is to be
    // used.
    if (scene && KXGraphicsGrid(scene).snapPointGrid(topLeft))
        target.setRect(QRectF(topLeft, size));
    // An area belongs to the page it lies on; the grid is the double page's.
    target = target.normalized();
    target.moveTopLeftRotatedIntoPage();
    KXMacroCreateAndFillFotoArea create(target, foto);
    return create.execute() ? create.createdArea() : nullptr;
}

// Returns the photo area with the video's frame, not the code area. Null means that no frame area
// was made, and then no code area is kept either.
KXAreaAbstract* KXAreaCreationController::createAndFillVideoAreas(const KXPhotoFunPosition& position,
                                                                  const KXFoto& foto)
{
    const KXFoto safeVideo = KXVideoStripManifestation::createManifestedSafeVideo(foto, editor()->currentSafeContainer());
    const KXVideo video = KXVideo::create(foto, false);
    // The code area has to exist before the frame is created, because its area ID is handed to the
    // frame photo. If the video is not suitable for transfer or no code may be placed, the ID
    // stays empty and the frame is still created.
    KXAreaAbstract* qrCode = video.isSuitableForTransfer() ? createQRCodeArea(position, video.foto()) : nullptr;
    const QString areaId = qrCode ? qrCode->areaID() : QString();
    const KXFoto frame = KXVideo::create(safeVideo, false).createFrameFotoWithReferencedAreaID(areaId);
    KXAreaAbstract* photoArea =
        frame.isValid() && safeVideo.isValid() ? createAndFillFotoArea(position, frame) : nullptr;
    if (qrCode && !photoArea) {
        // No frame to show: the code would link a video that is not there.
        KXMacroListOfCommands removal(qrCode->model());
        removal.add(new KXUndoCommandPageRemoveArea(KXAreaAbstractList{qrCode}));
        removal.execute();
    } else if (qrCode && qrCode->page()) {
        // The frame goes where the code is: the code stays on top, or it
        // would lie hidden (and print hidden) under the photo.
        KXMacroListOfCommands raise(qrCode->model());
        raise.beginMacro();
        qrCode->page()->moveAreaToIndex(qrCode, qrCode->page()->areas().size() - 1);
        raise.endMacro();
    }
    return photoArea;
}

// The general entry for one new area. It resolves the position, creates the area and then selects
// and focuses it. Null is returned when no page can take the type or the creation fails.
KXAreaAbstract* KXAreaCreationController::newArea(int theAreaType, const KXPhotoFunPosition& thePosition,
                                                  const QString& theText, const KXLocrMapConfig& theLocrMapConfig,
                                                  KXScene* theTargetScene)
{
    // An empty text without a place gives nothing to create, so this stops before a default
    // position is searched, which would take the focus from the selected areas.
    if (theAreaType == KXAreaTypeText && !thePosition.isValid() && theText.isEmpty())
        return nullptr;
    const KXPhotoFunPosition position = findNewAreaPosition(thePosition, theAreaType, theTargetScene);
    if (!position.isValid())
        return nullptr;
    KXAreaAbstract* area = createArea(theAreaType, position, theText, theLocrMapConfig);
    // A legacy map is made as it was asked for, and no more.
    if (area && theAreaType != KXAreaTypeLegacyMap)
        afterCreation(area);
    return area;
}

// Needs a position with a page, since the page is used unchecked; newArea() ensures this through
// isValid(). Creation and decoration run between beginMacro() and endMacro() so that they undo
// together, and a failed creation still reaches endMacro().
KXAreaAbstract* KXAreaCreationController::createArea(int areaType, const KXPhotoFunPosition& position,
                                                     const QString& text, const KXLocrMapConfig& mapConfig)
{
    KXMacroListOfCommands compound(position.page()->model());
    compound.beginMacro();
    KXAreaAbstract* area = nullptr;
    if (areaType == KXAreaTypeLegacyMap) {
        KXMacroCreateLocrMapArea create(position, mapConfig, KXAreaDecoration(), KXGPXTrackSelection());
        area = create.execute() ? create.createdArea() : nullptr;
    } else if (areaType == KXAreaTypeText) {
        area = createTextAreaIn(position, text);
        decorateNewArea(position, area);
    } else {
        KXMacroCreateArea create(position, areaType, QString());
        area = create.execute() ? create.createdArea() : nullptr;
        decorateNewArea(position, area);
    }
    compound.endMacro();
    return area;
}

KXAreaAbstract* KXAreaCreationController::createTextAreaIn(const KXPhotoFunPosition& position, const QString& text)
{
    KXMacroCreateAndFillTextArea create(position, text, QColor(), Qt::AlignHCenter, NEW_TEXT_FONT_SIZE);
    KXAreaText* area = create.execute() ? create.createdArea() : nullptr;
    if (!area)
        return nullptr;
    KXTextFormatController* format = KXTextFormatController::instance();
    // The underline the user switched on for the next text stays on.
    if (format->currentTextFormat().font().underline() && area->text().isEmpty())
        area->toggleTextUnderlined(true);
    format->updateTextControls(area->textFormat(), KXAreaAbstractList{area}.fontSizeRange(), area->minLineHeight());
    return area;
}

// Accepts a null area, so createArea() can pass on a failed creation unchecked. Any setting other
// than the default or the adapted decoration leaves the area as it was created.
void KXAreaCreationController::decorateNewArea(const KXPhotoFunPosition& position, KXAreaAbstract* area)
{
    if (!area)
        return;
    KXModelBaseSettings* settings = KXModelBaseSettings::instance();
    const int config = settings->currentAutoDecorationConfig();
    if (config == DEFAULT_DECORATION) {
        KXMacroListOfCommands macro(area->model());
        macro.add(new KXUndoCommandAreaSetDecoration(KXAreaAbstractList{area}, settings->defaultAreaDecoration(),
                                                     KXAreaDecorationPart(ALL_DECORATION_PARTS_OF_NEW_AREAS), KXAreaFilter(0, 0)));
        macro.execute();
    } else if (config == ADAPTED_DECORATION) {
        KXPage* page = position.normalized().page();
        // Adapting needs a page with a valid design style; without one the new area keeps its
        // decoration.
        if (!page || !page->designStyleID().isValid())
            return;
        KXAreaAbstractList others = page->findSomeAreas(area->areaType());
        // The page already lists the new area among those of its type. It is taken out so that it
        // does not serve as a pattern for itself.
        others.removeAll(area);
        KXMacroAdaptDecorations(others, KXAreaAbstractList{area}).execute();
    }
}

// The area is selected first, then focusToTheEditor is emitted, and the graphics item takes the
// keyboard focus last, so the item ends up with it. The steps after that depend on the area's
// type.
void KXAreaCreationController::afterCreation(KXAreaAbstract* area)
{
    editor()->selectAreas(KXAreaAbstractList{area});
    emit focusToTheEditor();
    if (QGraphicsItem* item = editor()->graphicsPagesView()->graphicsItem(area))
        item->setFocus(Qt::OtherFocusReason);
    switch (area->areaType()) {
    case KXAreaTypePhoto:
        KXDockWidgetManager::instance()->raiseComponentsTab(KXTabWidgetType(PHOTOS_TAB));
        break;
    case KXAreaTypeTileMap:
        emit priceMayHaveChanged();
        break;
    case KXAreaTypeText:
        KXObjectCatcher::correctAreasToCloseToBorder(area, KXObjectCatcher::CREATED);
        break;
    default:
        break;
    }
}

KXAreaAbstract* KXAreaCreationController::createQRCodeArea(const KXPhotoFunPosition& position, const KXFoto& foto)
{
    const KXPhotoFunPosition where = findNewAreaPosition(position, KXAreaTypeQRCode);
    // The product may forbid codes altogether. Null is then an ordinary outcome, and
    // createAndFillVideoAreas() goes on without a code.
    if (!where.isValid() || !where.page()->model() || !where.page()->model()->qrCodeAllowed())
        return nullptr;
    KXMacroCreateAndFillQRCodeArea create(where, foto, KXIntRange(-1, -2), QString());
    return create.execute() ? create.createdArea() : nullptr;
}

void KXAreaCreationController::newImageArea()
{
    // The invalid position makes newArea() look for a place itself. The detail view switches to
    // photos even when no area could be made; it then gets null.
    KXAreaAbstract* area = newArea(KXAreaTypePhoto, KXPhotoFunPosition());
    KXDetailsDockWidgetManager::instance()->changeDetailViewTo(KXAreaTypePhoto, area);
}

// Creates no area yet: it shows the text details without an area and puts the canvas into its mode
// for creating text areas.
void KXAreaCreationController::createTextArea()
{
    KXDetailsDockWidgetManager::instance()->changeDetailViewTo(KXAreaTypeText, nullptr);
    if (KXGraphicsPagesView* canvas = editor()->graphicsPagesView())
        canvas->toggleCreateTextAreaMode(true);
}

void KXAreaCreationController::setCreateTextAreaMode(bool on)
{
    if (on) {
        createTextArea();
        return;
    }
    if (KXGraphicsPagesView* canvas = editor()->graphicsPagesView())
        canvas->toggleCreateTextAreaMode(false);
}

// Empties the areas but keeps them on their pages. An area with both a mask and content loses both
// in one call, unlike in clearOrDeleteAreas(), where the mask goes first and alone.
void KXAreaCreationController::clearContent(const KXAreaAbstractList& areas)
{
    KXModel* model = modelOf(areas);
    if (!model)
        return;
    KXMacroListOfCommands macro(model);
    macro.beginMacro();
    for (KXAreaAbstract* area : areas) {
        if (hasRemovableMask(area))
            qobject_cast<KXAreaMaskable*>(area)->removeMask();
        if (area->hasContent())
            area->clearContent();
    }
    macro.endMacro();
}

void KXAreaCreationController::deleteArea()
{
    deleteArea(editor()->activeArea());
}

void KXAreaCreationController::deleteArea(KXAreaAbstract* theArea)
{
    if (!theArea || !theArea->model())
        return;
    KXMacroListOfCommands macro(theArea->model());
    macro.beginMacro();
    deleteOneArea(theArea);
    macro.endMacro();
}

// Opens no macro of its own; callers open one around it, so that a list of deletions is grouped.
// Expects a non-null area.
void KXAreaCreationController::deleteOneArea(KXAreaAbstract* area)
{
    // The spine logo belongs to the product's spine: deleting it switches it off.
    if (area->areaType() == KXAreaTypeSpineLogo) {
        if (KXModel* model = area->model(); model && model->hasSpine())
            model->setSpineLogo(false);
        // Returns even when the model has no spine, so a spine logo area is never removed through
        // the page command.
        return;
    }
    if (KXModel* model = area->model())
        model->undoController()->record(new KXUndoCommandPageRemoveArea(KXAreaAbstractList{area}));
}

void KXAreaCreationController::clearOrDeleteAreas()
{
    clearOrDeleteAreas(editor()->selectedAreas());
}

// The Delete key's logic, with three possible targets: marked text in a text area being edited,
// the given areas, or the theme content when the list yields no model.
void KXAreaCreationController::clearOrDeleteAreas(const KXAreaAbstractList& areas)
{
    KXScene* scene = currentScene();
    if (!scene)
        return;
    // While the words of a text are edited, Delete is meant for its marked part.
    KXGraphicsPagesView* canvas = editor()->graphicsPagesView();
    if (canvas && canvas->focusIsOnWordsInTextArea()) {
        const QList<KXAreaText*> texts = editor()->selectedAreas().filter<KXAreaText>();
        if (!texts.isEmpty() && !texts.first()->selectedText().isEmpty()) {
            canvas->sendQKeySequenceToSingleActiveTextArea(QKeySequence(Qt::Key_Delete));
            return;
        }
    }
    KXModel* model = modelOf(areas);
    if (!model) {
        removeThemeContentOrNothing();
        return;
    }
    // Collected before the loop, since an area that has been removed may no longer name its page,
    // and the layout would then miss it.
    const QSet<KXPage*> touched = pagesOf(areas);
    KXMacroListOfCommands compound(model);
    compound.beginMacro();
    for (KXAreaAbstract* area : areas) {
        // One step per area and call, in this order: a masked area loses just its mask, an
        // unmasked one is deleted if it may be, and one that may not be deleted is emptied.
        // Deleting a masked area therefore takes a second call.
        if (hasRemovableMask(area))
            qobject_cast<KXAreaMaskable*>(area)->removeMask();
        else if (area->mayBeDeletedNow())
            deleteOneArea(area);
        else if (area->hasContent())
            area->clearContent();
    }
    // Reads the areas after they have been removed from their pages, so the removal command must
    // leave the objects alive. The call returns nothing and cannot stop the deletion.
    warnIfLastQRCodesGo(areas, model);
    fireAutoLayoutFor(touched);
    compound.endMacro();
    // Sent at most once per call and after the macro is closed. What counts is whether the scene
    // contains a cover page, not which areas were touched.
    for (KXPage* page : scene->pages()) {
        if (page->pageType() == COVER_PAGE) {
            emit coverAreasClearedOrDeleted();
            break;
        }
    }
}

// Deletes without the intermediate steps of clearOrDeleteAreas(): masks and content do not hold an
// area back, mayBeDeletedNow() is not asked, and there is no warning about QR codes.
void KXAreaCreationController::deleteAreas(const KXAreaAbstractList& areas)
{
    KXModel* model = modelOf(areas);
    if (!model) {
        removeThemeContentOrNothing();
        return;
    }
    const QSet<KXPage*> touched = pagesOf(areas);
    KXMacroListOfCommands compound(model);
    compound.beginMacro();
    for (KXAreaAbstract* area : areas)
        deleteOneArea(area);
    fireAutoLayoutFor(touched);
    compound.endMacro();
}

// The fallback when there are no areas to act on: it removes the full-page theme content of the
// visible pages, or does nothing if the scene has none in these layers.
void KXAreaCreationController::removeThemeContentOrNothing()
{
    KXScene* scene = currentScene();
    if (scene && scene->hasThemeContent(THEME_LAYERS))
        editor()->backgroundController()->removeThemeFullPageContentOnVisiblePages(false);
}

// The layout call returns an object that this method owns and must delete; deleting null is
// harmless if there is none.
void KXAreaCreationController::fireAutoLayoutFor(const QSet<KXPage*>& pages)
{
    KXAutoLayoutController* layout = editor()->autoLayoutController();
    if (!layout)
        return;
    // Runs inside the deletion's open macro: both undo together.
    delete layout->fireAutoLayoutIfNecessary(pages);
}

void KXAreaCreationController::warnIfLastQRCodesGo(const KXAreaAbstractList& areas, KXModel* model)
{
    const KXAreaAbstractList going = areas.filter(KXAreaTypeQRCode);
    if (going.isEmpty())
        return;
    KXAreaAbstractList staying;
    // Twins are looked for on every page of the product: the design-page
    // types (mask 0xF03F9) leave out types 2 and 4, the inner pages of a
    // book here, and a copy left there would be missed: the user would be
    // told the last copy goes while one stays.
    for (const KXPage* page : model->pages())
        staying << page->findSomeAreas(KXAreaTypeQRCode);
    // Without this, a code that is about to go could be found as its own twin, and the warning
    // would not appear.
    for (KXAreaAbstract* area : areas)
        staying.removeAll(area);
    // Two QR code areas are copies of one code when they show the same video
    // with the same frame.
    for (KXAreaAbstract* qr : going) {
        for (KXAreaAbstract* other : staying) {
            if (other->foto() == qr->foto() && other->decoration().frameBounds() == qr->decoration().frameBounds())
                return;
        }
    }
    KXRequestEditor::instance()->warnDeleteQRCode(going.size() == 1);
}

// ---- maps: legacy maps of the outside map service and tile maps


KXGeoPositionRect KXAreaCreationController::geoBoundingBoxOfImportantFotos() const
{
    KXGraphicsPagesView* canvas = editor()->graphicsPagesView();
    for (const KXAreaAbstractList& areas : canvas ? canvas->cascadingImportantAreas() : QList<KXAreaAbstractList>()) {
        const KXGeoPositionRect box = areas.fotos().gpsBoundingBox();
        if (box.isValid())
            return box;
    }
    if (KXFotoExplorerWidget* browser = KXApplicationController::instance()->fotoExplorerWidget()) {
        const KXFotoList selected = browser->selectedFotos();
        return (selected.isEmpty() ? browser->fotos() : selected).gpsBoundingBox();
    }
    return KXGeoPositionRect();
}

// An empty photo area the user selected comes first, on whatever page it lies. Otherwise it is the
// first empty one on the target page, or null if there is none.
KXAreaAbstract* KXAreaCreationController::findAreaToReplaceByMap(KXPage* targetPage) const
{
    const KXAreaAbstractList selected = editor()->selectedAreas().filter(KXAreaTypePhoto, EMPTY_AREAS, true);
    if (!selected.isEmpty())
        return selected.first();
    if (!targetPage)
        return nullptr;
    return targetPage->findSomeAreas(KXAreaTypePhoto).filter(KXAreaTypePhoto, EMPTY_AREAS, true).value(0);
}

// A replaced area determines page, rectangle and angle, so the target page then plays no part.
// With neither an area nor a page the result is invalid.
KXPhotoFunPosition KXAreaCreationController::mapPosition(KXPage* targetPage, KXAreaAbstract* replaced) const
{
    return replaced ? positionOf(replaced) : createMapPosition(targetPage);
}

KXAreaAbstract* KXAreaCreationController::emptyPhotoAreaAt(const KXPhotoFunPosition& position) const
{
    KXPage* page = position.page();
    if (!page)
        return nullptr;
    // The topmost one where several overlap.
    const KXAreaAbstractList empty = page->findSomeAreas(KXAreaTypePhoto).filter(KXAreaTypePhoto, EMPTY_AREAS, true);
    for (int i = empty.size() - 1; i >= 0; --i) {
        if (empty.at(i)->rect().contains(position.point()))
            return empty.at(i);
    }
    return nullptr;
}

void KXAreaCreationController::newLocrMapArea()
{
    KXScene* scene = editor()->currentScene();
    KXPage* target = scene ? scene->firstPageThatCanCreateArea(EITHER_MAP) : nullptr;
    // The dialog runs an event loop: the area may be gone when it closes.
    // Where no map can be made the user is not asked for a section.
    if (!target)
        return;
    // The QPointer turns null if the area is destroyed while the dialog is open; buildLocrMap()
    // then simply replaces nothing. The position was computed beforehand, so the map still goes to
    // the same place.
    QPointer<KXAreaAbstract> replaced = findAreaToReplaceByMap(target);
    const KXPhotoFunPosition position = mapPosition(target, replaced);
    if (!position.isValid())
        return;
    // The dialog is given whole numbers: 100.6 x 80.4 becomes 101 x 80.
    const QSizeF size(qRound(position.size().width()), qRound(position.size().height()));
    const KXGeoPositionRect box = KXLocrMapConfigGenerator::findReasonableBoundingBox(geoPositionsOfImportantAreas());
    KXLocrMapDialog dialog;
    dialog.setMapConfig(KXLocrMapConfig(box, size, QString()));
    if (!dialog.execDialog())
        return;
    KXAreaAbstract* map = buildLocrMap(position, dialog.getMapConfig(), KXGPXTrackSelection(), replaced);
    if (map)
        KXDetailsDockWidgetManager::instance()->changeDetailViewTo(KXAreaTypeLegacyMap, map);
}

// For a map with a known place. An empty photo area under the position's corner point is replaced,
// but the map keeps the given rectangle and takes over just the decoration.
KXAreaAbstract* KXAreaCreationController::newLocrMapArea(const KXPhotoFunPosition& thePosition,
                                                         const KXLocrMapConfig& theConfig,
                                                         const KXGPXTrackSelection& theTrackSelection)
{
    return buildLocrMap(thePosition, theConfig, theTrackSelection, emptyPhotoAreaAt(thePosition));
}

KXAreaAbstract* KXAreaCreationController::createLocrMapFromPreview(const KXPhotoFunPosition& position,
                                                                   const KXFoto& foto)
{
    const KXLocrMapConfig config = KXFotoAccess::locrMapConfig(foto);
    // The size follows from the print size stored in the preview's configuration, so
    // suggestedSize() is not used here.
    const KXPhotoFunPosition place(position.page(), QRectF(position.point(), config.printSizeToAreaSize()),
                                   position.rotation());
    return newLocrMapArea(place, config);
}

KXAreaAbstract* KXAreaCreationController::buildLocrMap(const KXPhotoFunPosition& thePosition,
                                                       const KXLocrMapConfig& theConfig,
                                                       const KXGPXTrackSelection& theTrackSelection,
                                                       KXAreaAbstract* theReplacedArea)
{
    KXScene* scene = thePosition.page() ? thePosition.page()->scene() : nullptr;
    // Checked before the macro is opened, so that this early return cannot leave it open.
    if (!scene || !scene->firstPageThatCanCreateArea(KXAreaTypeLegacyMap) || !scene->model())
        return nullptr;
    KXMacroListOfCommands macro(scene->model());
    macro.beginMacro();
    // Copied before anything changes. Without a replaced area the map gets a default decoration.
    const KXAreaDecoration decoration = theReplacedArea ? theReplacedArea->decoration() : KXAreaDecoration();
    KXMacroCreateLocrMapArea create(thePosition, theConfig, decoration, theTrackSelection);
    KXAreaAbstract* map = create.execute() ? create.createdArea() : nullptr;
    // The replaced area goes only when the map took its place.
    if (map && theReplacedArea && theReplacedArea->page())
        scene->model()->undoController()->record(new KXUndoCommandPageRemoveArea(KXAreaAbstractList{theReplacedArea}));
    macro.endMacro();
    if (map)
        editor()->selectAreas(KXAreaAbstractList{map});
    return map;
}

KXAreaAbstract* KXAreaCreationController::newOsmArea()
{
    KXScene* scene = editor()->currentScene();
    // The area a map replaces is looked for on the page that takes either
    // kind of map; a full-page tile map goes to the page that takes one.
    KXPage* target = scene ? scene->firstPageThatCanCreateArea(KXAreaTypeTileMap) : nullptr;
    KXAreaAbstract* replaced =
        findAreaToReplaceByMap(scene ? scene->firstPageThatCanCreateArea(EITHER_MAP) : nullptr);
    const KXPhotoFunPosition position = mapPosition(target, replaced);
    if (!position.isValid() || !position.page()->model())
        return nullptr;
    // buildOsmMap() creates the area in one macro and adjusts it in a second; this outer one joins
    // them. It is closed on failure too, as the null result is returned after endMacro().
    KXMacroListOfCommands compound(position.page()->model());
    compound.beginMacro();
    KXAreaAbstract* map = buildOsmMap(position, replaced);
    if (map)
        KXDetailsDockWidgetManager::instance()->changeDetailViewTo(KXAreaTypeTileMap, map);
    compound.endMacro();
    return map;
}

// Places the tile map, lets it inherit the decoration of the area it replaces, removes that area,
// and then moves the map to its region. Null means that nothing was replaced, because the old area
// is touched only once the map exists.
KXAreaAbstract* KXAreaCreationController::buildOsmMap(const KXPhotoFunPosition& here, KXAreaAbstract* theReplacedArea)
{
    KXScene* scene = here.page() ? here.page()->scene() : nullptr;
    if (!scene || !scene->firstPageThatCanCreateArea(KXAreaTypeTileMap))
        return nullptr;
    KXMacroCreateArea create(here, KXAreaTypeTileMap, QString());
    // The cast is needed because the command that sets the region works on a KXAreaOsm, not on a
    // general area.
    auto* map = create.execute() ? qobject_cast<KXAreaOsm*>(create.createdArea()) : nullptr;
    if (!map)
        return nullptr;
    KXMacroListOfCommands macro(map->model());
    if (theReplacedArea) {
        macro.add(new KXUndoCommandAreaSetDecoration(KXAreaAbstractList{map}, theReplacedArea->decoration(),
                                                     KXAreaDecorationPart(ALL_DECORATION_PARTS_OF_MAPS), KXAreaFilter(0, 0)));
        macro.add(new KXUndoCommandPageRemoveArea(KXAreaAbstractList{theReplacedArea}));
    }
    // The new map shows where the photos that matter were taken, else Europe.
    KXGeoPositionRect region = geoBoundingBoxOfImportantFotos();
    if (!region.isValid())
        region = KXGeoPositionRect::europeanUnion();
    macro.add(new KXUndoCommandOsmGoto(map, region.toReasonableSize(), KXOsmZoomF(NEW_MAP_ZOOM), nullptr));
    macro.execute();
    editor()->selectAreas(KXAreaAbstractList{map});
    return map;
}
