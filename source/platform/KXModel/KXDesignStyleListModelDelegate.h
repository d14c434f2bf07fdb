#pragma once

#include <QMargins>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

// Draws the items of the design-style lists: the thumbnail within the item
// margins, the name below it, the current item framed, the style applied
// last ticked. Mode 0 (design styles) adds an info button, mode 1 (book
// templates) an info and an open button, mode 2 (pages of a book template)
// neither. Created with a KXDesignStyleListView as parent, it passes the
// buttons' clicks on as the view's signals.
class KXDesignStyleListModelDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Mode { DesignStyles = 0, BookTemplates = 1, BookTemplatePages = 2 };

    KXDesignStyleListModelDelegate(bool theShowNames, int theMode, const QMargins& theMargins, QObject* parent);

    int mode() const { return myMode; }
    QMargins margins() const { return myMargins; }
    // Where the buttons of an item drawn in that rectangle sit; empty where
    // the mode has none.
    QRect infoButtonRect(const QRect& itemRect) const;
    QRect openButtonRect(const QRect& itemRect) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void infoItemClicked(const QModelIndex& theIndex);
    void openContent(const QModelIndex& theIndex);
    // The item must be drawn again (the pointer came onto it or left it).
    void updateItem(const QModelIndex& theIndex);

private:
    QRect pictureRect(const QRect& itemRect) const;

    bool myShowNames;
    int myMode;
    QMargins myMargins;
    QPersistentModelIndex myHovered;
};
