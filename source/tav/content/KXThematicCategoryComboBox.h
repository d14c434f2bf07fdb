#pragma once

#include "KXJigType.h"
#include "KXPseudoThematicCategoryEnum.h"
#include "KXSpotColor.h"
#include "KXThematicCategoryList.h"
#include "KXThematicCategorySet.h"

#include <QComboBox>

class KXThematicCategoryListModel;

// The drop-down box above a content list that narrows it to a category.
// It lists the offered categories with the pseudo entries its flags ask
// for, keeps a sensible entry current when the offer changes and hands
// the categories of the chosen entry back. Hidden while it has nothing to
// choose from. Its items are 20 pixels high.
class KXThematicCategoryComboBox : public QComboBox
{
    Q_OBJECT

public:
    KXThematicCategoryComboBox(const KXPseudoThematicCategories& theFlags, const KXJigType& theJigType,
                               QWidget* parent = nullptr);
    static const QString StyleSheet;

    // The name of the all entry (empty: the category's own).
    void setVisibleNameForShowAllEntry(const QString& theName);
    KXThematicCategoryListModel* thematicListModel() const { return myModel; }
    bool myContentIs(const KXThematicCategoryList& theCategories) const;
    void exchangeContent(const KXThematicCategoryList& theCategories);
    KXPseudoThematicCategories flags() const { return myFlags; }
    KXJigType jigType() const { return myJigType; }
    bool isForcedInvisible() const { return myForceInvisible; }

    void updateVisibility();
    // The row of first when it has one (and is not empty), else of second, else 0; -1 without rows.
    int bestCurrentRow(const KXThematicCategory& theFirst, const KXThematicCategory& theSecond) const;
    KXThematicCategoryList createEntryList(const KXThematicCategorySet& theCategories) const;
    bool showFitsToStyleV2Category() const;

signals:
    void selectedCategoryChanged(const KXThematicCategorySet& theSelectedCategories);

public slots:
    void setThematicCategorySet(const KXThematicCategorySet& theCategories);
    void setThematicCategorySet(const KXThematicCategorySet& theCategories,
                                const KXThematicCategory& theDefaultThematicCategory);
    void changeToCategory(const KXThematicCategory& theCategory);
    void setForceInvisible(bool theInvisible);
    void adjustMaxVisibleItemsOnMainWindowHeight(const QSize& theNewMainWindowSize);
    void onSpotColorChanged(const KXSpotColor& spotColor, bool forceUpdate);
    void emitSelectedCategories(int index);

private:
    KXPseudoThematicCategories myFlags;
    bool myForceInvisible = false;
    KXThematicCategory myLastTargetCategory;
    KXJigType myJigType;
    KXThematicCategoryListModel* myModel;
};
