/*
 * Passes a source row when its first column holds true under the filter role; no filter pattern is
 * consulted.
 */
#include "KXCalendarSchemaFilterProxyModel.h"

KXCalendarSchemaFilterProxyModel::KXCalendarSchemaFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setFilterRole(FILTER_ROLE);
}

bool KXCalendarSchemaFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    return sourceModel()->index(sourceRow, 0, sourceParent).data(filterRole()).toBool();
}
