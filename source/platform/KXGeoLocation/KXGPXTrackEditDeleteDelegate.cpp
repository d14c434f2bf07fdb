/*
 * Paints an edit and a delete button into each row and turns clicks on them into signals that
 * carry the row number. Painting and click handling take the button places from the same two
 * functions, so what is seen is also what reacts. The buttons are mere drawings, not widgets, and
 * the receiver of the signals does the actual editing or deleting.
 */
#include "KXGPXTrackEditDeleteDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {
const int theButtonSide = 20;
const int theButtonGap = 4;
}

KXGPXTrackEditDeleteDelegate::KXGPXTrackEditDeleteDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// QRect::right() is the last pixel inside, hence the + 1. A row of 200 by 30 pixels at the origin
// gives x 176 to 195 and y 4 to 23, which leaves the gap of 4 pixels at the right.
QRect KXGPXTrackEditDeleteDelegate::deleteButtonRect(const QRect& row)
{
    return QRect(row.right() - theButtonGap - theButtonSide + 1, row.center().y() - theButtonSide / 2, theButtonSide,
                 theButtonSide);
}

// In the same row this gives x 152 to 171, one gap to the left of the delete button.
QRect KXGPXTrackEditDeleteDelegate::editButtonRect(const QRect& row)
{
    return deleteButtonRect(row).translated(-(theButtonSide + theButtonGap), 0);
}

void KXGPXTrackEditDeleteDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QStyleOptionViewItem text = option;
    initStyleOption(&text, index);
    // The name must not run under the buttons.
    text.rect.setRight(editButtonRect(option.rect).left() - theButtonGap);
    // Without a widget in the option the application's style draws the row.
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &text, painter, option.widget);

    // The view uses this painter for the other rows too, so pen and render hint must be put back.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(option.palette.color(QPalette::Text), 1.5));
    // A pencil for editing.
    const QRect edit = editButtonRect(option.rect).adjusted(4, 4, -4, -4);
    painter->drawLine(edit.bottomLeft(), edit.topRight());
    painter->drawLine(edit.bottomLeft(), edit.bottomLeft() + QPoint(4, 0));
    // A cross for deleting.
    const QRect remove = deleteButtonRect(option.rect).adjusted(5, 5, -5, -5);
    painter->drawLine(remove.topLeft(), remove.bottomRight());
    painter->drawLine(remove.bottomLeft(), remove.topRight());
    painter->restore();
}

QSize KXGPXTrackEditDeleteDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(qMax(size.height(), theButtonSide + 4));
    // Room for two buttons and three gaps, 52 pixels: before, between and after the buttons.
    size.setWidth(size.width() + 2 * (theButtonSide + theButtonGap) + theButtonGap);
    return size;
}

// Reacts to the release of the left button. The index is not used after a signal, as a connected
// slot may have removed the row by then; returning true ends the handling of the event.
bool KXGPXTrackEditDeleteDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                               const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease && index.isValid()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (editButtonRect(option.rect).contains(mouse->pos())) {
                emit editItem(index.row());
                return true;
            }
            if (deleteButtonRect(option.rect).contains(mouse->pos())) {
                emit deleteItem(index.row());
                return true;
            }
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
