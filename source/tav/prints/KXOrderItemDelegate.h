#pragma once

#include "KXIconSetListener.h"

#include <QHash>
#include <QItemDelegate>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>

class KXOrderItem;
class KXOrderItemDelegateEditor;

// Paints a cell of the photo prints grid: the photo as it will be printed
// (crop, border and border colour applied), a text line with the format
// name and the amount, optionally the file-name line, the quality symbol
// and a symbol for switched-off automatic optimisation. It also keeps the
// in-place editors that the list view opens over the cell under the mouse,
// so that they can fade in and out.
class KXOrderItemDelegate : public QItemDelegate, public KXIconSetListener
{
    Q_OBJECT

public:
    explicit KXOrderItemDelegate(QObject* parent);

    void setShowFilenames(bool on) { myShowFilenames = on; }
    bool showFilenames() const { return myShowFilenames; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateIcon() override;

    void openEditorAnimated(const QModelIndex& index);
    void closeEditorAnimated(const QModelIndex& index);
    // Fades out every editor but the index's; returns that one, or null.
    QWidget* closeAllEditorsAnimatedExcept(const QModelIndex& index);
    // The editor made for the index that has not begun to fade out; null when none.
    QWidget* editorFor(const QModelIndex& index) const;

    // Cell geometry: the height of a text line, the space below the photo
    // and the side margin, all from the cell rectangle.
    static int textLineHight(const QRect& rect);
    int bottomSpace(const QRect& rect) const;
    static int margin(const QRect& rect);
    QSize maxImageSize(const QRect& rect) const;

    // The colours of the skin for the cells, without alpha.
    static QColor backgroundColor();
    static QColor textColor();
    QPixmap optimizationOffSymbol() const { return myOptimizationOffSymbol; }

    void paintSelectionFrame(QPainter* painter, const QStyleOptionViewItem& option) const;
    void paintImage(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintProductInfo(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintQualityIcon(QPainter* painter, const QRect& rect, KXOrderItem* position) const;
    void paintABOIndicator(QPainter* painter, const QRect& rect, KXOrderItem* position) const;

    static constexpr qint64 BACKGROUND_COLOR_ROLE = 0x1000000;
    static constexpr qint64 TEXT_COLOR_ROLE = 0x10000000;

private:
    bool myShowFilenames = false;
    QPixmap myOptimizationOffSymbol;
    // Made by createEditor, which is const; the view owns the editors.
    mutable QHash<QPersistentModelIndex, QPointer<KXOrderItemDelegateEditor>> myOpenEditors;
};
