#pragma once

#include "KXContentController.h"
#include "KXDesignElementID.h"
#include "KXDesignStyle.h"
#include "KXDesignStyleList.h"
#include "KXSpotColor.h"

#include <QItemSelection>
#include <QList>

class KXDesignStyleListModelAbstract;
class QItemSelectionModel;

// The panes of design styles and book templates. Activating a style
// changes no product here: the editor applies what the pane announces.
// Styles that arrive from the portal with design elements still missing
// are remembered until the portal's dialog closes, then their thumbnails
// are drawn anew.
class KXDesignStyleSelectionControllerAbstract : public KXContentController
{
    Q_OBJECT

public:
    // Takes the list model.
    KXDesignStyleSelectionControllerAbstract(KXDesignStyleListModelAbstract* theModel, const KXJigType& theJigType);

    KXDesignStyleListModelAbstract* listModel() const;
    QItemSelectionModel* selectionModel() const { return mySelectionModel; }
    double preferedIconRatio() const override;
    KXDesignStyle selectedStyle() const;
    KXDesignStyleList selectedStyles() const;
    // Values: their users test them and let them go.
    Jig currentJig() const override;
    QList<Jig> selectedJigs() const override;
    // The first style of the index's drag data; a null style without one.
    KXDesignStyle fromModelIndex(const QModelIndex& theIndex) const;
    void scrollTo(const KXDesignStyle& theStyle);
    void scrollTo(const KXDesignElementID& theStyleId);
    // Shows the style as the pane's current one, choosing its first keyword
    // for every pane first.
    void jumpTo(const KXDesignStyle& theStyle);
    void jumpTo(const KXDesignElementID& theStyleId);
    bool weAreShowingTheRecycleBin() const override;
    void storeIdForUncompleteStyle(const KXDesignElementID& theStyleId);
    QList<KXDesignElementID> uncompleteStyleIds() const { return myUncompleteStyles; }
    // The style whose design example was opened last.
    KXDesignStyle infoStyle() const { return myInfoStyle; }

signals:
    void currentChanged(KXContentController::Jig theJig);
    void pleaseApplyStylePartially(const KXDesignStyle& theDesignStyle, const KXSpotColor& theSpotColor);
    void styleActivated(const KXDesignStyle& theDesignStyle, const KXSpotColor& theSpotColor);
    void showBookTemplatePages(const KXDesignStyle& theBookTemplate);
    void storeLastApplied(const KXDesignElementID& theStyle);

public slots:
    void handleSelectionChanged(const QItemSelection& theSelected, const QItemSelection& theDeselected);
    void handleCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void checkSelection();
    void applyStylePartially();
    void saveStylePreviews();
    void onOpenContent(const QModelIndex& theModelIndex);
    void onActivateInfoItem(const QModelIndex& modelIndex) override;
    void setTrackLastAppliedDesignElement(bool theDoTrackLast);
    void updateCategoriesNow() override;
    void activateItem(const QModelIndex& theIndex) override;
    void setCategorySelectedByUser(const KXThematicCategory& theCategory) override;
    void invalidateThumbnailsOfUncompleteStyles();

protected:
    KXContentFilterAbstract* createFilter(const KXCategorization& theCategorization,
                                          const KXDesignElementIDSet& theIDs) const override;

private:
    void makeCurrent(const KXDesignStyle& theStyle);
    QList<Jig> jigsOf(const KXDesignStyleList& theStyles) const;

    QItemSelectionModel* mySelectionModel;
    KXDesignStyle myInfoStyle;
    QList<KXDesignElementID> myUncompleteStyles;
};
Q_DECLARE_METATYPE(KXContentController::Jig)
