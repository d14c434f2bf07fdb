/*
 * Draws a row of the design style list and handles the clicks on its round buttons. The picture is
 * the item's rectangle without the margins, and the button rectangles are derived from it. paint()
 * and editorEvent() take them from the same functions, so a button is hit exactly where it is
 * drawn. The mode decides which buttons exist: an empty rectangle means none. The mouse position
 * reaches paint() through myHovered, which editorEvent() keeps.
 */
#include "KXDesignStyleListModelDelegate.h"

#include "KXDesignStyleListModelAbstract.h"
#include "KXDesignStyleListView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const int BUTTON = 20;
const int BUTTON_GAP = 4;

void drawRoundButton(QPainter* painter, const QRect& rect, const QString& text, bool hovered)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    painter->setBrush(hovered ? QColor(0xff, 0xff, 0xff) : QColor(0xff, 0xff, 0xff, 210));
    // The outline reaches one pixel beyond the rectangle given to drawEllipse(), so the circle is
    // made smaller to stay within the button.
    painter->drawEllipse(rect.adjusted(0, 0, -1, -1));
    QFont font = painter->font();
    font.setBold(true);
    painter->setFont(font);
    painter->drawText(rect, Qt::AlignCenter, text);
    painter->restore();
}
}

KXDesignStyleListModelDelegate::KXDesignStyleListModelDelegate(bool theShowNames, int theMode,
                                                               const QMargins& theMargins, QObject* parent)
    : QStyledItemDelegate(parent), myShowNames(theShowNames), myMode(theMode), myMargins(theMargins)
{
    // Under any other parent the two signals stay unconnected, and whoever creates the delegate
    // must connect them.
    if (auto* view = qobject_cast<KXDesignStyleListView*>(parent)) {
        connect(this, &KXDesignStyleListModelDelegate::infoItemClicked, view, &KXDesignStyleListView::infoItemClicked);
        connect(this, &KXDesignStyleListModelDelegate::openContent, view, &KXDesignStyleListView::openContent);
    }
}

QRect KXDesignStyleListModelDelegate::pictureRect(const QRect& itemRect) const
{
    return itemRect.marginsRemoved(myMargins);
}

QRect KXDesignStyleListModelDelegate::infoButtonRect(const QRect& itemRect) const
{
    if (myMode == BookTemplatePages)
        return QRect();
    const QRect picture = pictureRect(itemRect);
    // QRect::right() is the last pixel inside, hence the + 1. For a picture from x = 0 to 299 the
    // button starts at 299 - 20 - 4 + 1 = 276 and ends at 295, which leaves 4 pixels free.
    return QRect(picture.right() - BUTTON - BUTTON_GAP + 1, picture.top() + BUTTON_GAP, BUTTON, BUTTON);
}

QRect KXDesignStyleListModelDelegate::openButtonRect(const QRect& itemRect) const
{
    // Only book templates can be opened. The button sits in the lower right corner, below the info
    // button.
    if (myMode != BookTemplates)
        return QRect();
    const QRect picture = pictureRect(itemRect);
    return QRect(picture.right() - BUTTON - BUTTON_GAP + 1, picture.bottom() - BUTTON - BUTTON_GAP + 1, BUTTON,
                 BUTTON);
}

void KXDesignStyleListModelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    painter->save();
    const QRect picture = pictureRect(option.rect);
    const bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(option.rect, option.palette.highlight().color().lighter(170));
    const QPixmap pixmap = index.data(Qt::DecorationRole).value<QPixmap>();
    if (!pixmap.isNull()) {
        // The picture keeps its ratio, so it may be smaller than its area in one direction and is
        // centred there.
        const QPixmap scaled = pixmap.scaled(picture.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QRect target(QPoint(), scaled.size());
        target.moveCenter(picture.center());
        painter->drawPixmap(target, scaled);
    }
    // The current style gets the same frame as a selected row, but only selection fills the
    // background as well.
    if (index.data(KXDesignStyleListModelAbstract::CHECK_STATE_ROLE).toInt() == Qt::Checked || selected) {
        painter->setPen(QPen(option.palette.highlight().color(), 2));
        painter->drawRect(picture.adjusted(1, 1, -1, -1));
    }
    if (index.data(KXDesignStyleListModelAbstract::LAST_APPLIED_ROLE).toBool()) {
        // The mark takes the upper left corner, away from the buttons on the right, and does not
        // react to the mouse.
        const QRect mark(picture.left() + BUTTON_GAP, picture.top() + BUTTON_GAP, BUTTON, BUTTON);
        drawRoundButton(painter, mark, QStringLiteral("\u2713"), false);
    }
    // Hovering counts for the whole row, so both of its buttons brighten together.
    const bool hovered = myHovered == index;
    if (!infoButtonRect(option.rect).isEmpty())
        drawRoundButton(painter, infoButtonRect(option.rect), QStringLiteral("i"), hovered);
    if (!openButtonRect(option.rect).isEmpty())
        drawRoundButton(painter, openButtonRect(option.rect), QStringLiteral("\u203a"), hovered);
    // The name is drawn in the bottom margin, so without such a margin it is left out even when
    // names are wanted.
    if (myShowNames && myMargins.bottom() > 0) {
        const QRect nameRect(option.rect.left(), picture.bottom() + 1, option.rect.width(), myMargins.bottom());
        painter->setPen(option.palette.text().color());
        painter->drawText(nameRect, Qt::AlignCenter | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                        nameRect.width() - 4));
    }
    painter->restore();
}

QSize KXDesignStyleListModelDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Adds what pictureRect() takes away, so an item of exactly this size has a picture area of
    // the decoration size.
    return option.decorationSize.grownBy(myMargins);
}

bool KXDesignStyleListModelDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Moves within the same row change nothing. When the row changes, the old one is repainted to
    // lose its highlight and the new one to gain it.
    if (event->type() == QEvent::MouseMove && myHovered != index) {
        const QModelIndex before = myHovered;
        myHovered = index;
        if (before.isValid())
            emit updateItem(before);
        emit updateItem(index);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // A button the mode does not have contains no point, so its click falls through to the
            // base class. A click on a button ends here, and the base class does not see that
            // release.
            if (infoButtonRect(option.rect).contains(mouse->pos())) {
                emit infoItemClicked(index);
                return true;
            }
            if (openButtonRect(option.rect).contains(mouse->pos())) {
                emit openContent(index);
                return true;
            }
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
