#pragma once

#include <QListView>

// The previews of a schema list in a grid of a fixed number of columns,
// as wide as the view allows. Tells which schema became current by its
// identifier text (the list model's schema identifier role).
class KXCalendarSchemaListView : public QListView
{
    Q_OBJECT

public:
    explicit KXCalendarSchemaListView(QWidget* parent = nullptr);

    void setColumnCount(int columns);
    int columnCount() const { return myColumns; }
    void setModel(QAbstractItemModel* model) override;
    QSize sizeHint() const override;

signals:
    void colorSchemaChanged(const QString& theText);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateGrid();

    int myColumns = 1;
};
