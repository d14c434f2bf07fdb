/*
 * Holds what a pane is filtered for and the filter itself, but supplies no rows: rowCount() is 0
 * and data() is empty until a subclass overrides them.
 */
#include "KXContentListModel.h"

#include "KXContentFilterAbstract.h"

KXContentListModel::KXContentListModel(QObject* parent) : QAbstractListModel(parent) {}

KXContentListModel::~KXContentListModel() = default;

KXTemplateContext KXContentListModel::templateContext() const
{
    return KXTemplateContext(myArticle, myPageType, myArticle.selectedVariants());
}

void KXContentListModel::setFilter(KXContentFilterAbstract* filter)
{
    // The filter held before is deleted here, so pointers got earlier from filter() end with this
    // call.
    myFilter.reset(filter);
    update();
}

void KXContentListModel::update()
{
    beginResetModel();
    endResetModel();
}

int KXContentListModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return 0;
}

QVariant KXContentListModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

void KXContentListModel::onSpotColorChanged(const KXSpotColor& spotColor)
{
    if (spotColor == mySpotColor)
        return;
    mySpotColor = spotColor;
    // An empty list has no first or last index to report.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
}
