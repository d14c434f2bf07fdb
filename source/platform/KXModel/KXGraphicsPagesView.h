#pragma once

#include "KXAreaAbstract.h"
#include "KXAreaMovementInstruction.h"
#include "KXAreaText.h"
#include "KXFoto.h"
#include "KXAreaAbstractList.h"
#include "KXAreaResizeGeometry.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXSpotColor.h"
#include "KXTextFrameDrawing.h"

#include <QDeadlineTimer>
#include <QGraphicsView>
#include <QTimer>
#include <QHash>
#include <QPointer>
#include <functional>

class KXDecorationMask;
class KXModel;
class KXPhotoFunPosition;
class KXPage;
class KXScene;
class QGraphicsRectItem;

// The page canvas: shows the pages of one double page side by side with
// their areas, keeps the selection of areas, the active area and page, and
// the zoom in per cent.
class KXGraphicsPagesView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit KXGraphicsPagesView(QWidget* parent = nullptr);
    ~KXGraphicsPagesView() override;

    KXScene* currentScene() const { return myScene; }
    void setPageBundle(KXScene* scene);
    KXAreaAbstractList selectedAreas() const;
    KXAreaAbstract* activeArea() const { return myActiveArea; }
    KXPage* activePage() const;
    // The pages shown, in page order.
    QList<KXPage*> visiblePages() const;
    int zoomFactor() const { return myZoom; }
    // The point of the double page, relative to its usable size (0.5, 0.5
    // is its middle), shown in the middle of the canvas.
    void setViewCenter(const QPointF& relative);
    QPointF viewCenter() const { return myViewCenter; }
    // The item that shows the area; none for an area not shown.
    QGraphicsItem* graphicsItem(KXAreaAbstract* area) const { return myItemsOfAreas.value(area); }
    // The page under a point of the canvas, and the point on that page.
    KXPage* pageAt(const QPointF& scenePoint, QPointF* pointOnPage) const;
    // The topmost photo area under a point of the canvas.
    KXAreaAbstract* fotoAreaAt(const QPointF& scenePoint) const;
    // The topmost area of one of the kinds (an OR of KXAreaType) under a point.
    KXAreaAbstract* areaAt(const QPointF& scenePoint, int areaTypes) const;
    // Photos dropped at a point of the canvas: on a photo area, on a map
    // (which asks what to do with them) or on a free place of a page.
    // Answers whether the drop was taken.
    bool dropFotos(const QList<QUrl>& urls, const QPointF& scenePoint, bool fromOutside = true);
    bool dropFotos(const KXFotoList& fotos, const QPointF& scenePoint, bool fromOutside = true);
    // The one selected area lies on the spine.
    bool selectedAreaIsSpineArea() const;
    // The areas that matter most first: the selected ones, those of the
    // active page, those of the double page shown (lists may be empty).
    QList<KXAreaAbstractList> cascadingImportantAreas() const;
    // The keyboard focus is in the words of a text being edited.
    bool focusIsOnWordsInTextArea() const;
    // Hands a cut or copy shortcut to the one selected text area, which
    // puts its marked text on the clipboard (and takes it out for a cut);
    // Delete takes the marked text out only.
    void sendQKeySequenceToSingleActiveTextArea(const QKeySequence& keys);
    // While on, the mouse draws the frame of a new text area on a page
    // (pressed at one corner, let go at the other); the product is asked
    // for an empty text there, which is edited at once, and the mode ends.
    bool isInCreateTextAreaMode() const { return myCreateTextAreaMode; }
    void toggleCreateTextAreaMode(bool on);
    // An area is not drawn yet or shows a placeholder for its photo.
    bool showsPlaceholders() const;
    // Whether an area waits for any picture of its photo: a preview counts.
    bool waitsForPictures() const;
    // Drags of these formats (cliparts, masks, styles) are taken and passed on.
    void setAcceptedDropFormats(const QStringList& formats) { myDropFormats = formats; }
    // A text edited in place: a click into a selected text area places the
    // cursor, keys type and mark, a drag marks; the text tools then act on
    // the marked part. What is typed in one go is one undo step.
    KXAreaText* editedText() const { return myEditedText; }
    void beginTextEditing(KXAreaText* area, const QPointF& scenePoint);
    void endTextEditing();
    // A read-only canvas: nothing can be selected, moved, dropped or edited,
    // only zoomed.
    void setPreviewMode();
    bool isPreviewMode() const { return myPreviewMode; }

    // What the canvas draws (KXRenderingRule bits, passed on to its items).
    void setRenderRules(int rules) { myRenderRules = rules; }
    int renderRules() const { return myRenderRules; }
    // Areas moved with the mouse keep to the guides.
    void setSnapping(bool on) { mySnapping = on; }
    bool snapping() const { return mySnapping; }
    bool bookTemplatesTabActive() const { return myBookTemplatesTabActive; }

public slots:
    // While the assistant builds the book, the canvas only shows it.
    void onAssistantRunning(bool running) { setEnabled(!running); }
    // Which of the design tabs is up: what a drop on a page applies.
    void onBookTemplatesOrStylesTabActive(bool theIsBookTemplatesTabActive)
    {
        myBookTemplatesTabActive = theIsBookTemplatesTabActive;
    }
    void selectAreas(const KXAreaAbstractList& areas);
    void selectAllAreas();
    void setZoomFactor(int percent);
    // Shows the double page turned by its tilt angle while it is tilted, straight otherwise.
    void updateTilt();
    void rebuild();
    void setShowGoldenSection(bool show) { myGoldenSection = show; viewport()->update(); }
    // Outlines the areas printed in the spot colour, pulsing, for so many milliseconds.
    void animateSpotColor(int milliseconds);
    bool isAnimatingSpotColor() const;

signals:
    void selectedAreasChanged(const KXAreaAbstractList& areas);
    void zoomChanged(int percent);
    // The wheel asks to zoom the content of the areas (120 steps a level).
    void changeZoom(const QPointF& position, int zoomSteps);
    // Moves the canvas computed itself (handles dragged).
    void applyMovementInstructions(const QList<KXAreaMovementInstruction>& instructions);
    void createTextAreaModeChanged(bool on);
    // Page Up and Page Down ask for the double page before or after this one.
    void previousPageRequested();
    void nextPageRequested();
    // Delete reached the canvas itself: no action took the key (none is
    // enabled while nothing is selected).
    void deleteRequested();
    // The user's click left a photo area selected.
    void photoAreaSelectedByUser();
    // The number of photo areas on the active page changed (another page
    // became active, or areas came or went).
    void numberOfImageAreasChanged(int theNumber);
    // A left click on the canvas that does not go into the text being
    // edited (there may be none).
    void pressedOutsideTextEditing();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Dragging marks text while a text is edited; the handles of the one
    // selected area resize it (Shift keeps a photo's ratio).
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Ctrl with the wheel, Ctrl and plus, minus or 0 zoom the canvas.
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    // In preview mode the mouse and drops do not reach the canvas; the wheel still zooms.
    bool viewportEvent(QEvent* event) override;
    // While areas are dragged: where the first of them now stands.
    void showMovingPosition(const QPoint& globalPosition);

private:
    // Data dropped on a page goes to the product, as what it holds.
    void dropOnPage(KXModel* product, const QMimeData* mimeData, const KXPhotoFunPosition& position, bool fromOutside);
    // The zoom, and the turn of a tilted double page.
    void applyViewTransform();
    int textPositionAt(const QPointF& scenePoint) const;
    bool isTextKey(const QKeyEvent* event) const;
    void handleTextKey(QKeyEvent* event);
    void typeIntoText(const std::function<void()>& edit);
    void showTextEditing();
    // The product is told that the user moved or resized its areas.
    void reportAreaAction();
    QPointer<KXAreaText> myEditedText;
    int myRenderRules = 0;
    bool mySnapping = false;
    bool myBookTemplatesTabActive = false;
    bool myPreviewMode = false;
    bool myMarkingText = false;
    int myMarkAnchor = 0;
    int myTypingSession = 0;

    void onSelectionChanged();
    // A photo read in the background replaces the placeholders.
    void scheduleUpdatePlaceholders();
    void updatePlaceholders();
    bool myPlaceholdersUpdateQueued = false;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    // The pages' backgrounds, below their areas.
    void drawBackground(QPainter* painter, const QRectF& rect) override;

    QGraphicsScene myGraphics;
    QPointer<KXScene> myScene;
    QHash<QGraphicsItem*, KXAreaAbstract*> myAreaItems;
    QHash<KXAreaAbstract*, QGraphicsItem*> myItemsOfAreas;
    QHash<QGraphicsItem*, QPointF> myPressPositions;
    QList<QPointer<KXPage>> myWatchedPages;
    QPointer<KXAreaAbstract> myActiveArea;
    QPointer<KXPage> myActivePage;
    int myNumberOfImageAreas = -1;
    void checkNumberOfImageAreas();
    int myZoom = 100;
    QPointF myViewCenter{0.5, 0.5};
    bool myGoldenSection = false;
    bool myRebuilding = false;
    bool myCreateTextAreaMode = false;
    KXTextFrameDrawing myTextFrame;
    // The frame drawn with the text tool becomes a text, edited at once.
    void createTextInDrawnFrame();
    // A page's background photo was still being read at the last paint.
    bool myBackgroundPending = false;
    QStringList myDropFormats;
    // ---- resizing with a handle
    // The frame of the one selected area on the canvas, and its page's.
    bool resizableFrame(QRectF* frame, QRectF* page) const;
    QRectF resizedFrame(const QPointF& scenePoint, Qt::KeyboardModifiers modifiers) const;
    KXAreaResizeGeometry::Handle myResizeHandle = KXAreaResizeGeometry::NoHandle;
    QPointer<KXAreaAbstract> myResizedArea;
    QPointF myResizePressPoint;
    QRectF myResizeFrame;
    QRectF myResizePage;
    bool takesDrop(const QMimeData* mimeData) const;
    bool takesFotosAt(const KXFotoList& fotos, const QPointF& scenePoint) const;
    // ---- the spot-colour highlight
    QTimer mySpotColorTicker;
    QDeadlineTimer mySpotColorEnd;
    void drawSpotColorHighlight(QPainter* painter) const;
};
