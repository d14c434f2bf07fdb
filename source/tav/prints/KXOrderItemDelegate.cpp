/*
 * Draws the cells of the prints grid and keeps track of their in-place editors. For each cell,
 * paint lays down the background and selection, then the preview, the text lines and the symbols,
 * all placed by the geometry helpers so that the photo and the text share the cell without
 * overlapping. On the editing side, createEditor records each editor under a persistent index; the
 * animated open and close methods look it up there, and an entry is taken out as soon as its
 * editor starts to fade. An editor must therefore have been created before it can be faded in.
 */
#include "KXOrderItemDelegate.h"

#include "KXAppearanceConfig.h"
#include "KXArticleClassPropertyManager.h"
#include "KXEditImageManipulator.h"
#include "KXFontCreator.h"
#include "KXGUIWidgetsConfig.h"
#include "KXOrderItem.h"
#include "KXOrderItemDelegateEditor.h"
#include "KXOrderListModel.h"
#include "KXPrintCellName.h"
#include "KXOrderListView.h"
#include "KXOrderableItem.h"
#include "KXQualityTypeManager.h"

#include <QAbstractItemView>
#include <QPainter>

namespace {
// Gives null for an invalid index or when the role holds something other than an order item, so
// callers have to check.
KXOrderItem* orderItemOf(const QModelIndex& index)
{
    return qobject_cast<KXOrderItem*>(index.data(KXOrderListModel::OrderItemRole).value<QObject*>());
}

// The configured colour by its #rrggbb name, so any alpha is dropped.
QColor opaque(const QColor& configured)
{
    QColor color;
    color.setNamedColor(configured.name());
    return color;
}
}

KXOrderItemDelegate::KXOrderItemDelegate(QObject* parent) : QItemDelegate(parent)
{
    updateIcon();
}

// Scales with the cell at 22 pixels per 165 of height, within 18 and 26. A height of 165 gives 22,
// 100 would give 13 and is raised to 18, and 300 would give 40 and is cut to 26. Multiplying
// before dividing keeps the integer division from rounding to zero.
int KXOrderItemDelegate::textLineHight(const QRect& rect)
{
    return qBound(18, rect.height() * 22 / 165, 26);
}

int KXOrderItemDelegate::bottomSpace(const QRect& rect) const
{
    return myShowFilenames ? 2 * textLineHight(rect) : textLineHight(rect);
}

// Scales at 8 pixels per 134 of width, within 2 and 14, so a cell 300 wide gets 14 instead of 17.
int KXOrderItemDelegate::margin(const QRect& rect)
{
    return qBound(2, rect.width() * 8 / 134, 14);
}

// Leaves 4 pixels on each side of the photo. A cell of 134 × 165 without file names allows 126 ×
// 135, and with them 126 × 113. Very small cells give negative values, which paintImage checks
// before scaling.
QSize KXOrderItemDelegate::maxImageSize(const QRect& rect) const
{
    return QSize(rect.width() - 8, rect.height() - bottomSpace(rect) - 8);
}

QColor KXOrderItemDelegate::backgroundColor()
{
    return opaque(KXAppearanceConfig::instance()->color(BACKGROUND_COLOR_ROLE));
}

QColor KXOrderItemDelegate::textColor()
{
    return opaque(KXAppearanceConfig::instance()->color(TEXT_COLOR_ROLE));
}

// The constructor calls this, so the symbol is there before the first paint. Its width also
// decides where paintQualityIcon puts the quality symbol.
void KXOrderItemDelegate::updateIcon()
{
    myOptimizationOffSymbol = KXGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_abk"), 'e');
}

// Relies on the delegate's parent being the view; with another parent the size is invalid.
QSize KXOrderItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    // One size for all cells: the grid's icon size.
    if (auto* view = qobject_cast<QAbstractItemView*>(parent()))
        return view->iconSize();
    return QSize();
}

// Later steps draw over earlier ones, so the order matters: the background would cover anything
// drawn before it, and the symbols have to lie on top of the photo. A cell without an order item
// is left unpainted.
void KXOrderItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    KXOrderItem* position = orderItemOf(index);
    if (!position)
        return;
    painter->save();
    painter->fillRect(option.rect, backgroundColor());
    if (option.state & QStyle::State_Selected)
        paintSelectionFrame(painter, option);
    paintImage(painter, option, index);
    paintProductInfo(painter, option, index);
    paintQualityIcon(painter, option.rect, position);
    paintABOIndicator(painter, option.rect, position);
    painter->restore();
}

void KXOrderItemDelegate::paintSelectionFrame(QPainter* painter, const QStyleOptionViewItem& option) const
{
    const QRect& r = option.rect;
    QColor tint(Qt::blue);
    tint.setAlpha(30);
    painter->fillRect(r, tint);
    QPen pen(option.palette.color(QPalette::Highlight), 3);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle's edge, so the inset of 2 pixels keeps the outline, 3
    // pixels wide, inside the cell.
    painter->drawRect(QRect(QPoint(r.left() + 2, r.top() + 2), QPoint(r.right() - 2, r.bottom() - 2)));
}

void KXOrderItemDelegate::paintImage(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    KXOrderItem* position = orderItemOf(index);
    if (!position)
        return;
    const KXArticle article = position->article();
    const QImage thumbnail = decoration(option, index.data(Qt::DecorationRole)).toImage();
    // An invalid colour is passed on for articles that cannot have a coloured border.
    const QColor borderColor = article.canHaveBorderColor()
                                   ? KXArticleClassPropertyManager::instance()->borderColor(article.articleClass())
                                   : QColor();
    QImage preview = KXEditImageManipulator::createOrderItemPreview(
        thumbnail, position->cropping(), article.printSizeInPixel(),
        article.crop2To3Ratio(), article.maxLengthInPixel(),
        article.borderWidthInPixel(), borderColor);
    const QRect& r = option.rect;
    const QSize limit = maxImageSize(r);
    // The preview grows or shrinks until it fills the limit in one direction: 300 × 200 within 126
    // × 135 becomes 126 × 84.
    if (!preview.isNull() && limit.width() > 0 && limit.height() > 0)
        preview = preview.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QSize size = preview.isNull() ? QSize(0, 0) : preview.size();
    const int left = r.left() + (r.width() - size.width()) / 2;
    // Centres the preview in the space above the text lines. In a cell of 134 × 165 without file
    // names, a preview of 126 × 84 starts 4 pixels from the left and (165 - 84 - 22) / 2 = 29 from
    // the top.
    const int top = r.top() + (r.height() - size.height() - bottomSpace(r)) / 2;
    if (!preview.isNull())
        painter->drawImage(QRect(left, top, size.width(), size.height()), preview);
}

void KXOrderItemDelegate::paintProductInfo(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    painter->save();
    painter->setFont(QFont(KXFontCreator::defaultUIFontFamily(), 12));
    const QFontMetrics metrics = painter->fontMetrics();
    const QRect& r = option.rect;
    const int lineHeight = textLineHight(r);
    const int sideMargin = margin(r);

    const QVariant amountValue = index.data(KXOrderListModel::AmountRole);
    // A value of another type, such as an empty one, is shown as 0.
    const bool isNumber = amountValue.userType() == QMetaType::Int || amountValue.userType() == QMetaType::UInt;
    const QString amountText = QStringLiteral("%1 Stk.").arg(isNumber ? amountValue.toUInt() : 0u);
    const int amountWidth = metrics.horizontalAdvance(amountText);
    // The amount is measured first and the name gets what remains after three margins: left, right
    // and the gap between them. In a cell 134 wide with margins of 8 and an amount 40 wide, 70
    // pixels are left.
    const QString name = KXPrintCellName::fitted(index.data(KXOrderListModel::ArticleNameRole).toString(), metrics,
                                                 r.width() - amountWidth - 3 * sideMargin);
    KXOrderItem* position = orderItemOf(index);

    const int textX = r.left() + sideMargin;
    // drawText expects the baseline, so the text sits 5 pixels below the middle of its line to
    // look centred.
    const int baseline = r.bottom() - lineHeight / 2 + 5;
    painter->setBrush(Qt::NoBrush);
    // The outline and the dividing line have the same colour as the cell's fill, so they show only
    // where something else, such as the selection tint, lies beneath them.
    painter->setPen(backgroundColor());
    painter->drawRect(r);
    painter->drawLine(r.left() + 4, r.bottom() - lineHeight, r.right() - 3, r.bottom() - lineHeight);
    painter->setPen(textColor());
    painter->drawText(textX, baseline, name);
    painter->drawText(r.right() - amountWidth - sideMargin, baseline, amountText);

    if (position && myShowFilenames) {
        painter->setPen(backgroundColor());
        painter->drawLine(r.left() + 4, r.bottom() - 2 * lineHeight, r.right() - 3, r.bottom() - 2 * lineHeight);
        painter->setPen(textColor());
        const QString description =
            position->orderedItem() ? position->orderedItem()->visibleDescription() : QString();
        // Shortening in the middle keeps both the start and the end of the description readable.
        painter->drawText(textX + 2, baseline - lineHeight,
                          metrics.elidedText(description, Qt::ElideMiddle, r.width() - 2 * sideMargin));
    }
    painter->restore();
}

void KXOrderItemDelegate::paintQualityIcon(QPainter* painter, const QRect& rect, KXOrderItem* position) const
{
    if (!position)
        return;
    // The cast turns a negative quality into a very large number, so the one comparison below lets
    // only 0 and 1 through.
    const unsigned quality = unsigned(position->absoluteQuality());
    if (quality > 1)
        return;
    const QPixmap level = KXQualityTypeManager::pixmap(int(quality));
    // Room for the optimisation symbol is kept even when it is not drawn, so this symbol does not
    // shift. With both 16 wide it starts 16 + 5 + 16 + 9 = 46 pixels from the right edge.
    painter->drawPixmap(rect.right() - level.width() - 5 - myOptimizationOffSymbol.width() - 9, rect.top() + 9, level);
    if (quality != 0)
        return;
    // Only quality 0 gets the additional large warning, centred on the whole cell, text lines
    // included.
    const QPixmap warning = KXQualityTypeManager::qualityWarningPixmap(maxImageSize(rect).height() / 2);
    const int halfWidth = qRound(warning.width() / 2.0);
    const int halfHeight = qRound(warning.height() / 2.0);
    painter->drawPixmap((rect.left() + rect.right()) / 2 - halfWidth, (rect.top() + rect.bottom()) / 2 - halfHeight,
                        warning);
}

void KXOrderItemDelegate::paintABOIndicator(QPainter* painter, const QRect& rect, KXOrderItem* position) const
{
    if (!position || position->optimizationEnabled())
        return;
    painter->drawPixmap(rect.right() - myOptimizationOffSymbol.width() - 9, rect.top() + 9, myOptimizationOffSymbol);
}

// A new editor replaces any earlier entry for the same index. The parent passed in is expected to
// be the view's viewport, so the view is one level further up; under any other parent the editor
// is made without connections.
QWidget* KXOrderItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    Q_UNUSED(option)
    auto* editor = new KXOrderItemDelegateEditor(parent);
    myOpenEditors.insert(QPersistentModelIndex(index), editor);
    if (auto* view = qobject_cast<KXOrderListView*>(parent ? parent->parentWidget() : nullptr)) {
        connect(editor, &KXOrderItemDelegateEditor::animationFinished, view,
                &KXOrderListView::handleEditorAnimationFinished);
        connect(editor, &KXOrderItemDelegateEditor::valuesChanged, view, &KXOrderListView::editorValuesChanged);
    }
    return editor;
}

// The index has to come directly from the list model; one from a proxy model fails the cast and
// leaves the editor without an order item.
void KXOrderItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* orderEditor = qobject_cast<KXOrderItemDelegateEditor*>(editor);
    auto* model = qobject_cast<const KXOrderListModel*>(index.model());
    if (!orderEditor || !model)
        return;
    orderEditor->setModelIndex(QPersistentModelIndex(index));
    orderEditor->setItemDelegate(this);
    orderEditor->setOrderItem(model->orderItem(index));
}

// The model passed in is not used, since the editor got its order item in setEditorData and
// applies its changes itself.
void KXOrderItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    Q_UNUSED(model)
    Q_UNUSED(index)
    if (auto* orderEditor = qobject_cast<KXOrderItemDelegateEditor*>(editor))
        orderEditor->applyChanges();
}

// The editor covers the whole cell, where the base class would place it over the text only.
void KXOrderItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}

QWidget* KXOrderItemDelegate::editorFor(const QModelIndex& index) const
{
    // The guarded pointer turns null once its editor is deleted, so a leftover entry gives null
    // just like a missing one.
    return myOpenEditors.value(QPersistentModelIndex(index)).data();
}

// Does nothing when no editor has been created for the index.
void KXOrderItemDelegate::openEditorAnimated(const QModelIndex& index)
{
    if (KXOrderItemDelegateEditor* editor = myOpenEditors.value(QPersistentModelIndex(index)))
        editor->animateIn();
}

void KXOrderItemDelegate::closeEditorAnimated(const QModelIndex& index)
{
    const QPersistentModelIndex key(index);
    if (!myOpenEditors.contains(key))
        return;
    // The entry goes first: coming back to the cell must not revive a
    // fading editor.
    QPointer<KXOrderItemDelegateEditor> editor = myOpenEditors.take(key);
    if (editor)
        editor->animateOut();
}

QWidget* KXOrderItemDelegate::closeAllEditorsAnimatedExcept(const QModelIndex& index)
{
    const QPersistentModelIndex kept(index);
    // The loop removes entries from the hash, so it runs over a copy of the keys.
    const QList<QPersistentModelIndex> keys = myOpenEditors.keys();
    for (const QPersistentModelIndex& key : keys) {
        // Editors the view already closed (after a model reset) leave no trace.
        if (!myOpenEditors.value(key))
            myOpenEditors.remove(key);
        else if (key != kept)
            closeEditorAnimated(key);
    }
    // An invalid index matches no cell, so every open editor fades out and null is returned.
    return editorFor(index);
}
