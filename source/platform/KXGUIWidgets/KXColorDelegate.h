#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Shows the colours of a table as swatches; a click on an editable cell
// (with askOnClick, else a double click) asks for another colour and
// writes it to the model as its edit value.
class KXColorDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    KXColorDelegate(QAbstractItemView* view, bool askOnClick);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    bool myAskOnClick;
};
