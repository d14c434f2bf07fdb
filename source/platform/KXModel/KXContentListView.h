#pragma once

#include "KXListView.h"

#include <QMargins>

// The icon list of a content pane: the items in a grid that reflows with
// the dock's width, or in a given number of columns that share it.
class KXContentListView : public KXListView
{
    Q_OBJECT

public:
    explicit KXContentListView(QWidget* parent = nullptr);
    // The space around an item's picture; the bottom holds its name.
    void setItemMargins(const QMargins& margins);
    QMargins itemMargins() const { return myItemMargins; }
    // 0: as many columns as fit.
    void setGridColumns(int columns);
    int gridColumns() const { return myGridColumns; }
    QSize normalIconSize() const { return myNormalIconSize; }

public slots:
    // The pictures' size at a dock width of one column of that size; wider
    // columns scale it.
    void setNormalIconSize(const QSize& size);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void adjustIconSize();

    QMargins myItemMargins;
    int myGridColumns = 0;
    QSize myNormalIconSize{150, 150};
};
