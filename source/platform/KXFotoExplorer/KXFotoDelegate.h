#pragma once

#include <QStyledItemDelegate>

// Draws a photo of the browser: its thumbnail, the date it was taken
// below, a green tick when the edited product uses it already and an
// orange warning sign when its resolution is low for printing. Where the
// list is one to pick from, a check box in the corner shows whether the
// photo is picked (selected).
class KXFotoDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setCheckBoxesShown(bool shown) { myCheckBoxesShown = shown; }
    // Without it only the thumbnails are drawn, in cells of their size.
    void setDateShown(bool shown) { myDateShown = shown; }

private:
    static void paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QRect& box);
    static void paintUsedMark(QPainter* painter, const QRect& box);
    static void paintLowResolutionMark(QPainter* painter, const QRect& box);

    bool myCheckBoxesShown = false;
    bool myDateShown = true;
};
