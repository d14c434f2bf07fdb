/*
 * Paints a cell's edit value as a framed colour swatch and changes it through a modal colour
 * dialog instead of an in-cell editor. Both painting and choosing read Qt::EditRole, and the
 * choice is written back under the same role, so the model must keep its colours there.
 */
#include "KXColorDelegate.h"

#include "KXRequest.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

KXColorDelegate::KXColorDelegate(QAbstractItemView* view, bool askOnClick)
    : QStyledItemDelegate(view), myAskOnClick(askOnClick)
{
}

void KXColorDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    plain.icon = QIcon();
    plain.backgroundBrush = QBrush();
    QStyledItemDelegate::paint(painter, plain, QModelIndex());
    const QColor color = index.data(Qt::EditRole).value<QColor>();
    if (!color.isValid())
        return;
    const QRect swatch = option.rect.adjusted(3, 3, -3, -3);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->setBrush(color);
    // An outline one pixel wide reaches one pixel past the rectangle's width and height: a swatch
    // of 54 x 14 is drawn as 53 x 13 to fill exactly its area.
    painter->drawRect(swatch.adjusted(0, 0, -1, -1));
    painter->restore();
}

QWidget* KXColorDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Colours are chosen in the colour dialog, not typed into the cell.
    return nullptr;
}

bool KXColorDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    // Only this one event type opens the dialog; others, and cells that are not editable, keep the
    // base class's handling.
    const QEvent::Type asking = myAskOnClick ? QEvent::MouseButtonRelease : QEvent::MouseButtonDblClick;
    if (event->type() != asking || !(model->flags(index) & Qt::ItemIsEditable))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    const QColor current = index.data(Qt::EditRole).value<QColor>();
    QColorDialog dialog(current.isValid() ? current : QColor(Qt::black), qobject_cast<QWidget*>(parent()));
    dialog.setObjectName(QStringLiteral("colorSelectionDialog"));
    dialog.setWindowTitle(tr("Farbe wählen"));
    if (KXRequest::execDialog(&dialog) && dialog.selectedColor().isValid())
        model->setData(index, dialog.selectedColor(), Qt::EditRole);
    // The event counts as handled even when the dialog was cancelled and the model left as it was.
    return true;
}
