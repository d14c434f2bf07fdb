/*
 * Treats the list's rows in two ways: photos go through to KXFotoDelegate, while event headers are
 * measured, painted and edited here. sizeHint() reserves the gap above the band that paint() and
 * updateEditorGeometry() take off again, and both place the name through nameRect(), so the editor
 * opens where the name is drawn.
 */
#include "KXImporterEventDelegate.h"

#include "KXImporterEventListModel.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPainter>

namespace {
const int BAND_PADDING = 6;
const int BAND_MARGIN = 4;
const QColor BAND_COLOUR(0xe8, 0xee, 0xf4);
const QColor MARK_COLOUR(0x2b, 0x6c, 0xb0);
}

bool KXImporterEventDelegate::isHeader(const QModelIndex& index)
{
    // A model that does not know the role returns an invalid value, which reads as false: the row
    // is then handled as a photo.
    return index.data(KXImporterEventListModel::EventHeaderRole).toBool();
}

QRect KXImporterEventDelegate::nameRect(const QRect& band, const QFontMetrics& metrics)
{
    // The name gets half the band, but at most 40 average characters: with a band of 600 pixels
    // and characters of 7, min(300, 280) gives 280.
    return QRect(band.left() + 2 * BAND_PADDING, band.top() + BAND_PADDING,
                 std::min(band.width() / 2, 40 * metrics.averageCharWidth()), band.height() - 2 * BAND_PADDING);
}

QSize KXImporterEventDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!isHeader(index))
        return KXFotoDelegate::sizeHint(option, index);
    // As wide as the list, so that the band stands alone in its line and
    // the event's photos begin on the next one.
    int width = 400;
    // A viewport of 800 gives 784; a very narrow one still gives 100. Without an item view the
    // width stays 400.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        width = std::max(100, view->viewport()->width() - 4 * BAND_MARGIN);
    // A font height of 16 gives 16 + 12 + 4 = 32: paint() takes off the margin of 4, and
    // nameRect() the padding of 12, which leaves 16 for the text.
    return QSize(width, option.fontMetrics.height() + 2 * BAND_PADDING + BAND_MARGIN);
}

void KXImporterEventDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    if (!isHeader(index)) {
        KXFotoDelegate::paint(painter, option, index);
        return;
    }
    // The painter is shared with the rows drawn after this one, so the font and pen set here must
    // be undone by restore().
    painter->save();
    const QRect band = option.rect.adjusted(0, BAND_MARGIN, 0, 0);
    painter->fillRect(band, BAND_COLOUR);
    painter->fillRect(QRect(band.topLeft(), QSize(4, band.height())), MARK_COLOUR);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(option.palette.color(QPalette::Text));
    // Measured in bold, as it is drawn; the plain font's metrics would shorten the name at the
    // wrong place.
    const QRect name = nameRect(band, QFontMetrics(bold));
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(bold).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                    name.width()));
    painter->setFont(option.font);
    const QString photos = index.data(KXImporterEventListModel::EventSizeTextRole).toString();
    painter->drawText(band.adjusted(name.right() + BAND_PADDING, 0, -2 * BAND_PADDING, 0),
                      Qt::AlignRight | Qt::AlignVCenter, photos);
    painter->restore();
}

void KXImporterEventDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const
{
    if (!isHeader(index)) {
        KXFotoDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    const QRect band = option.rect.adjusted(0, BAND_MARGIN, 0, 0);
    editor->setGeometry(nameRect(band, option.fontMetrics).adjusted(-BAND_PADDING / 2, -2, 0, 2));
}
