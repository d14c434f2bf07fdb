#pragma once

#include <QListView>

#include <functional>

class QPainter;

// The list of calendar designs: a grid of K columns (setGridColumnCount)
// of equal cells, or one row of designs side by side. Each cell shows the
// design's preview in the article's page shape (setItemSize), optionally
// with the wooden strip drawn above it by the surrounding renderer, the
// design's name below, an info icon at the top right and a preview button
// at the bottom right.
class KXExpandedCategoryGroupListView : public QListView
{
    Q_OBJECT

public:
    // A cell's inner margin and the height of the name under the preview,
    // for the view's cell sizes and the delegate that paints the cells.
    static constexpr int CELL_PADDING = 6;
    static constexpr int NAME_HEIGHT = 24;

    // Draws the surroundings of a page into the rectangle; answers the height it took at the top.
    using SurroundingRenderer = std::function<qreal(QPainter*, const QRectF&, bool)>;

    explicit KXExpandedCategoryGroupListView(QWidget* parent = nullptr);
    // The preview size of one design (the article's page shape).
    virtual void setItemSize(const QSize& size);
    QSize itemSize() const { return myItemSize; }

    int gridColumnCount() const { return myColumns; }
    void setGridColumnCount(int columns);
    // true: a wrapping grid (table); false: one row, no wrapping.
    void setVHAlignment(bool grid);
    bool vhAlignment() const { return myGrid; }
    void setSurroundingRenderer(const SurroundingRenderer& renderer) { myRenderer = renderer; }
    SurroundingRenderer surroundingRenderer() const { return myRenderer; }
    void setShowWoodenStrip(bool show) { myShowWoodenStrip = show; }
    bool showWoodenStrip() const { return myShowWoodenStrip; }

    // The size of one cell, for the delegate.
    QSize cellSize() const;
    // Within a cell's rectangle: where the preview, the info icon and the preview button lie.
    static QRect infoIconRect(const QRect& cell);
    static QRect previewButtonRect(const QRect& cell);

signals:
    void itemDoubleClicked(const QModelIndex& index);
    void infoIconClicked(const QModelIndex& index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateGrid();

    QSize myItemSize = QSize(106, 150);
    int myColumns = 1;
    bool myGrid = true;
    SurroundingRenderer myRenderer;
    bool myShowWoodenStrip = false;
};
