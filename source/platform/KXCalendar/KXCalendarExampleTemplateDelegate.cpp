/*
 * Paints one cell of the design list, with all sizes taken from the list view. Depending on
 * myOneRow the name stands below the picture or beside it. The view's static functions place the
 * icon and the button, and setMousePosition() tests against the same button rectangle that paint()
 * draws, so the hit area matches what is seen.
 */
#include "KXCalendarExampleTemplateDelegate.h"

#include "KXExpandedCategoryGroupListView.h"

#include <QImage>
#include <QPainter>

namespace {
// Leaves its own brush and pen set; paint() restores the painter after the last icon.
void drawIcon(QPainter* painter, const QRect& rect, const QString& letter, const QColor& color)
{
    painter->setBrush(color);
    painter->setPen(Qt::NoPen);
    painter->drawEllipse(rect);
    painter->setPen(Qt::white);
    painter->drawText(rect, Qt::AlignCenter, letter);
}
} // namespace

KXCalendarExampleTemplateDelegate::KXCalendarExampleTemplateDelegate(KXExpandedCategoryGroupListView* view)
    : QStyledItemDelegate(view), myView(view)
{
}

void KXCalendarExampleTemplateDelegate::setMousePosition(const QPoint& position)
{
    // Off any item the index is invalid and the flag turns false, whatever it was before.
    const QModelIndex index = myView->indexAt(position);
    myMouseOnPreviewButton =
        index.isValid() && KXExpandedCategoryGroupListView::previewButtonRect(myView->visualRect(index)).contains(position);
}

QSize KXCalendarExampleTemplateDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return myView->cellSize();
}

void KXCalendarExampleTemplateDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect cell = option.rect;
    if (option.state & QStyle::State_Selected)
        painter->fillRect(cell, option.palette.highlight().color().lighter(160));
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(cell, QColor(0, 0, 0, 16));
    const QImage preview = index.data(Qt::DecorationRole).value<QImage>();
    constexpr int padding = KXExpandedCategoryGroupListView::CELL_PADDING;
    constexpr int nameHeight = KXExpandedCategoryGroupListView::NAME_HEIGHT;
    // Below the picture the name needs its own height; in one row it stands beside it, so nothing
    // is taken off.
    const QRect inner = cell.adjusted(padding, padding, -padding, -padding - (myOneRow ? 0 : nameHeight));
    QRect pictureArea = inner;
    QRect nameArea(cell.left() + padding, inner.bottom(), cell.width() - 2 * padding, nameHeight);
    if (myOneRow) {
        // Keeps the proportions of the item size: an inner height of 60 with items of 200 x 150
        // gives a width of 80. qMax keeps an item height of 0 from dividing by zero.
        const int width = inner.height() * myView->itemSize().width() / qMax(1, myView->itemSize().height());
        pictureArea = QRect(inner.topLeft(), QSize(width, inner.height()));
        nameArea = QRect(pictureArea.right() + 2 * padding, inner.top(), inner.right() - pictureArea.right(), inner.height());
    }
    QRectF target = pictureArea;
    if (myView->showWoodenStrip() && myView->surroundingRenderer()) {
        // The renderer answers the height it used, and only the top edge moves down by it, so the
        // picture shrinks instead of leaving the cell.
        const qreal taken = myView->surroundingRenderer()(painter, target, true);
        target.setTop(target.top() + taken);
    }
    if (!preview.isNull()) {
        const QSizeF scaled = QSizeF(preview.size()).scaled(target.size(), Qt::KeepAspectRatio);
        // Centred across but held at the top, so that the preview hangs directly below the strip.
        const QRectF placed(target.left() + (target.width() - scaled.width()) / 2, target.top(), scaled.width(),
                            scaled.height());
        painter->drawImage(placed, preview);
    }
    painter->setPen(option.palette.text().color());
    painter->drawText(nameArea, (myOneRow ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    // Drawn after the preview, so both icons stay visible where they overlap it.
    drawIcon(painter, KXExpandedCategoryGroupListView::infoIconRect(cell), QStringLiteral("i"), QColor(QStringLiteral("#6a6a6a")));
    drawIcon(painter, KXExpandedCategoryGroupListView::previewButtonRect(cell), QStringLiteral("+"),
             QColor(QStringLiteral("#a01818")));
    painter->restore();
}
