#pragma once

#include "KXAbstractDecorationList.h"
#include "KXConfiguredDecoration.h"
#include "KXContentController.h"

#include <QPointer>

class KXDecorationListModel;
class KXDecorationListView;
class QItemSelectionModel;

// The pane of a kind of decorations (jig type 2 cliparts, 16 masks and
// passe-partouts): the registry's decorations that fit the chosen
// categories, the mirror rule cliparts are dropped with, the selection of
// its view, and showing a decoration picked on a page. A decoration the
// registry reports as newly added is shown at once.
class KXDecorationSelectionController : public KXContentController
{
    Q_OBJECT

public:
    explicit KXDecorationSelectionController(const KXJigType& jig);

    KXDecorationListModel* model() const;
    // KXMirrorRule bits of the list model: 1 mirror X, 2 mirror Y.
    int mirrorRule() const;
    // The view's; null without a view.
    QItemSelectionModel* selectionModel() const;
    KXAbstractDecorationList selectedDecorations() const;
    // The decoration at the view's current index; null when none.
    KXAbstractDecoration* currentDecoration() const;
    bool weAreShowingTheRecycleBin() const override;
    // The jig at the view's current index, selected or not; null without
    // a view or a current decoration.
    Jig currentJig() const override;

    // Set once by the tab that shows the pane.
    void setListView(KXDecorationListView* theView);
    // Puts a view on this pane: it shows the pane's list, tells the pane
    // its selection, and its download button asks the portal.
    void connectView(KXDecorationListView* theView);
    KXDecorationListView* listView() const;
    void setPrimaryCategoryToAll();
    void selectDecoration(const KXConfiguredDecoration& theDecoration);

public slots:
    void setArticle(const KXArticle& theArticle) override;
    void setSelectedCategories(const KXThematicCategorySet& theCategories) override;
    void setPrimaryCategories(const KXThematicCategorySet& theCategories) override;
    void setSelectedSpotColorCategories(const KXThematicCategorySet& theCategories) override;
    // Announces whether the view has a selection; the action rules read
    // it as jigs, the current decoration first.
    void checkSelection();
    void setMirrorX(bool on);
    void setMirrorY(bool on);
    void setCategorySelectedByUser(const KXThematicCategory& theCategory) override;

protected slots:
    void updateCategoriesNow() override;

protected:
    KXThematicCategorySet availableCategoriesInternal() const override;
    KXThematicCategorySet availableSpotColorCategoriesInternal() const override;
    KXContentFilterAbstract* createFilter(const KXCategorization& theCategorization,
                                          const KXDesignElementIDSet& theIDs) const override;

private:
    bool isOnSpotColorOnlyScene() const;
    static Jig jigOf(const KXAbstractDecoration* theDecoration);

    QPointer<KXDecorationListView> myListView;
};
