#pragma once

#include "KXThematicCategoryList.h"
#include "KXThematicCategorySet.h"

#include <QAbstractListModel>

// The entries of a category chooser, one row each, and what each entry
// stands for when the user chooses it.
class KXThematicCategoryListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit KXThematicCategoryListModel(QObject* parent = nullptr);

    void setCategories(const KXThematicCategoryList& theCategories);
    KXThematicCategoryList categories() const { return myCategories; }
    // An empty category outside the rows.
    KXThematicCategory categoryAt(int row) const;
    // The first row of an equal category, -1 when there is none.
    int rowOf(const KXThematicCategory& theCategory) const;
    bool isThisMyContent(const KXThematicCategoryList& theCategories) const;
    void setShowAllVisibleName(const QString& theName);
    // The categories that choosing the row selects.
    KXThematicCategorySet effectiveCategories(int row) const;
    QString visibleName(const KXThematicCategory& theCategory) const;
    // Colour lists (of backgrounds) are ordered by colour.
    bool containsColors() const;
    void sortListByColor();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QVariant decoration(const KXThematicCategory& theCategory) const;
    static bool isHighlighted(const KXThematicCategory& theCategory);

    KXThematicCategoryList myCategories;
    QString myShowAllVisibleName;
};
