#pragma once

#include <QSortFilterProxyModel>

// Lets through the rows of a schema list whose filter role (262 by
// default) holds true.
class KXCalendarSchemaFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    static const int FILTER_ROLE = Qt::UserRole + 6;

    explicit KXCalendarSchemaFilterProxyModel(QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
