#pragma once

#include <QGraphicsRectItem>
#include <QPointer>

class KXAreaAbstract;

// An area on the page canvas: drawn as in print, with a thin outline so
// that empty and white areas can still be found and grabbed. Its photo is
// read in the background; a placeholder shows until it is there.
class KXAreaGraphicsItem : public QGraphicsRectItem
{
public:
    KXAreaGraphicsItem(KXAreaAbstract* area, const QRectF& rect);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The frame and what its border draws outside it.
    QRectF boundingRect() const override;
    // Not drawn yet, or drawn with a placeholder or a preview for a photo
    // still being read.
    bool showsPlaceholder() const { return myShowsPlaceholder; }
    // Not drawn yet, or drawn with the placeholder: no picture of its photo
    // was at hand, not even a preview.
    bool waitsForPicture() const { return myWaitsForPicture; }
    // A text edited in place shows its cursor and marked part.
    void setEditing(bool on) { myEditing = on; update(); }
    // Drawn for looking only (the preview): no outline.
    void setOutlined(bool on) { myOutlined = on; update(); }
    // A text longer than its frame shows a mark at the frame's lower edge
    // on the canvas; print cuts it off without one.
    bool showsOverflowMark() const;

protected:
    // A calendarium remembers the day the mouse is over, for the menu of
    // that day's own entries.
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    static void paintOverflowMark(QPainter* painter, const QRectF& frame);
    void paintSpellMarks(QPainter* painter, const class KXAreaText* text, const QRectF& frame) const;
    // While its product or double page is prepared for PDF rendering.
    bool drawnAsPrinted() const;

    QPointer<KXAreaAbstract> myArea;
    bool myShowsPlaceholder = true;
    bool myWaitsForPicture = true;
    bool myEditing = false;
    bool myOutlined = true;
};
