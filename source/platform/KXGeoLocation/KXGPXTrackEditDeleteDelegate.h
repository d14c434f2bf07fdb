#pragma once

#include <QStyledItemDelegate>

// Draws each track row with an edit and a delete button at its right end;
// a click on one of them asks for that row to be edited or deleted.
class KXGPXTrackEditDeleteDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit KXGPXTrackEditDeleteDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where the two buttons of a row lie.
    static QRect editButtonRect(const QRect& row);
    static QRect deleteButtonRect(const QRect& row);

signals:
    void editItem(int row);
    void deleteItem(int row);
};
