/*
 * Presents an add-on's variants as a flat, read-only list. Views ask data(), which turns the row
 * into a variant through variantForIndex() and answers for three roles; indexForValue() goes the
 * other way, from a value to its row. List and price are copied at construction and do not change
 * afterwards, so no change signals are sent.
 */
#include "KXConfiguredArticleVariantListModel.h"

#include <QColor>
#include <QHash>

namespace {
// The colours of the bundled add-on variants (gift boxes, envelopes,
// finishes), so that each choice shows what it looks like.
QColor swatchOf(const QString& value)
{
    // Keys must be in lower case, because the value is lowered before the lookup. An unknown value
    // gives an invalid colour, which data() turns into no decoration.
    static const QHash<QString, QColor> swatches = {
        {QStringLiteral("weiß"), QColor(0xfa, 0xfa, 0xfa)},   {QStringLiteral("schwarz"), QColor(0x20, 0x20, 0x20)},
        {QStringLiteral("rot"), QColor(0xc8, 0x10, 0x2e)},    {QStringLiteral("blau"), QColor(0x1f, 0x5f, 0xa8)},
        {QStringLiteral("grün"), QColor(0x3a, 0x8d, 0x3f)},   {QStringLiteral("gelb"), QColor(0xf2, 0xc9, 0x4c)},
        {QStringLiteral("grau"), QColor(0x8c, 0x8c, 0x8c)},   {QStringLiteral("kraftpapier"), QColor(0xc8, 0xa4, 0x6e)},
        {QStringLiteral("gold"), QColor(0xd4, 0xaf, 0x37)},   {QStringLiteral("silver"), QColor(0xc0, 0xc0, 0xc0)},
        {QStringLiteral("white"), QColor(0xfa, 0xfa, 0xfa)},  {QStringLiteral("copper"), QColor(0xb8, 0x73, 0x33)},
    };
    return swatches.value(value.toLower());
}
}

KXConfiguredArticleVariantListModel::KXConfiguredArticleVariantListModel(
    const KXConfiguredArticleVariantList& variants, const KXMoney& price, QObject* parent)
    : QAbstractListModel(parent), myVariants(variants), myPrice(price)
{
}

int KXConfiguredArticleVariantListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent has to report 0.
    return parent.isValid() ? 0 : myVariants.size();
}

QVariant KXConfiguredArticleVariantListModel::data(const QModelIndex& index, int role) const
{
    // Reading the row before the index is checked works because an invalid index has row -1, for
    // which variantForIndex() returns an empty variant.
    const KXConfiguredArticleVariant variant = variantForIndex(index.row());
    if (!index.isValid() || !variant.isValid())
        return QVariant();
    if (role == Qt::DisplayRole) {
        if (!myPrice.hasPrice())
            return variant.value();
        // The line break puts the price under the value within the same item, so a delegate needs
        // room for two lines.
        return QStringLiteral("%1\n%2").arg(variant.value(), myPrice.fullText(true, false, false));
    }
    if (role == Qt::ToolTipRole)
        return variant.toArticleVariants().toString();
    if (role == Qt::DecorationRole) {
        const QColor swatch = swatchOf(variant.value());
        return swatch.isValid() ? QVariant(swatch) : QVariant();
    }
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
        // The comparison is exact and minds case, unlike the colour lookup: "Gold" does not find a
        // row valued "gold".
        if (variantForIndex(row).value() == value)
            return index(row);
    }
    return QModelIndex();
}
