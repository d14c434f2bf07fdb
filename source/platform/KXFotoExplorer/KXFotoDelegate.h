#pragma once

#include <QStyledItemDelegate>

// Draws a photo of the browser: its thumbnail, the date it was taken
// below, a green tick when the edited product uses it already and an
// orange warning sign when its resolution is low for printing.
class KXFotoDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static void paintUsedMark(QPainter* painter, const QRect& box);
    static void paintLowResolutionMark(QPainter* painter, const QRect& box);
};
