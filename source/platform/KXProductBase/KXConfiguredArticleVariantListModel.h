#pragma once

#include "KXArticleVariants.h"
#include "KXConfiguredArticleVariant.h"
#include "KXMoney.h"

#include <QAbstractListModel>

// The variants of an add-on as a list to choose from: one row per variant,
// shown by its value and the price each variant costs.
class KXConfiguredArticleVariantListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    KXConfiguredArticleVariantListModel(const KXConfiguredArticleVariantList& variants, const KXMoney& price,
                                        QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: the variant's value and, for a priced add-on, its price on a
    // second line; tool tip: the variant's full text; decoration: the
    // colour of a colour variant.
    QVariant data(const QModelIndex& index, int role) const override;

    // An empty (invalid) variant for a row out of range.
    KXConfiguredArticleVariant variantForIndex(int row) const;
    // The row of the first variant of that value; an invalid index when none has it.
    QModelIndex indexForValue(const QString& value) const;

private:
    KXConfiguredArticleVariantList myVariants;
    KXMoney myPrice;
};
