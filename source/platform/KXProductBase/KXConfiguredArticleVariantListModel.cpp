#include "KXConfiguredArticleVariantListModel.h"

KXConfiguredArticleVariantListModel::KXConfiguredArticleVariantListModel(
    const KXConfiguredArticleVariantList& variants, const KXMoney& price, QObject* parent)
    : QAbstractListModel(parent), myVariants(variants), myPrice(price)
{
}

int KXConfiguredArticleVariantListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : myVariants.size();
}

QVariant KXConfiguredArticleVariantListModel::data(const QModelIndex& index, int role) const
{
    const KXConfiguredArticleVariant variant = variantForIndex(index.row());
    if (!index.isValid() || !variant.isValid())
        return QVariant();
    if (role == Qt::DisplayRole) {
        if (!myPrice.hasPrice())
            return variant.value();
        return QStringLiteral("%1\n%2").arg(variant.value(), myPrice.fullText(true, false, false));
    }
    if (role == Qt::ToolTipRole)
        return variant.toArticleVariants().toString();
    return QVariant();
}

KXConfiguredArticleVariant KXConfiguredArticleVariantListModel::variantForIndex(int row) const
{
    if (row < 0 || row >= myVariants.size())
        return KXConfiguredArticleVariant(KXArticleVariants());
    return KXConfiguredArticleVariant(myVariants.at(row));
}

QModelIndex KXConfiguredArticleVariantListModel::indexForValue(const QString& value) const
{
    for (int row = 0; row < myVariants.size(); ++row) {
        if (variantForIndex(row).value() == value)
            return index(row);
    }
    return QModelIndex();
}
