#pragma once

#include <QStyledItemDelegate>

class KXExpandedCategoryGroupListView;

// Paints one calendar design of the design list: the preview (with the
// wooden strip above it when the view shows one), the name, the info icon
// and the preview button. It remembers whether the mouse was last seen on
// a preview button, so the page can open the examples on a press there.
class KXCalendarExampleTemplateDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit KXCalendarExampleTemplateDelegate(KXExpandedCategoryGroupListView* view);
    // One row of designs (detail view) instead of the table.
    void setOneRow(bool oneRow) { myOneRow = oneRow; }
    bool isOneRow() const { return myOneRow; }
    bool isMouseOnPreviewButton() const { return myMouseOnPreviewButton; }
    // The view reports each mouse position (viewport coordinates).
    void setMousePosition(const QPoint& position);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    KXExpandedCategoryGroupListView* myView;
    bool myOneRow = false;
    bool myMouseOnPreviewButton = false;
};
