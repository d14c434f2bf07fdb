#pragma once

#include "KXContentController.h"
#include "KXDesignStyle.h"
#include "KXDesignStyleList.h"
#include "KXSpotColor.h"

class KXBookTemplateListModel;
class QItemSelectionModel;

// The pane of the double pages of one book template. A double click on a
// double page announces it; the editor puts it on the double page shown.
class KXBookTemplatePagesSelectionController : public KXContentController
{
    Q_OBJECT

public:
    KXBookTemplatePagesSelectionController();

    KXBookTemplateListModel* listModel() const;
    QItemSelectionModel* selectionModel() const { return mySelectionModel; }
    double preferedIconRatio() const override;
    // The double page of that row becomes the pane's current one.
    void jumpTo(int theDoublePageIndex);
    // The double page index of the current row; -1 without one.
    int currentDoublePageIndex() const;
    // The pages are no design elements of their own.
    Jig currentJig() const override { return Jig(); }
    QList<Jig> selectedJigs() const override { return {}; }

signals:
    void availableBookTemplatesChanged(const KXDesignStyleList& theBookTemplates);
    void bookTemplatePageDoubleClicked(const KXDesignStyle& theBookTemplate, int theDoublePageIndex,
                                       const KXSpotColor& spotColor, int theDoublePageAlternativeIndex);

public slots:
    void setCategorySelectedByUser(const KXThematicCategory&) override {}
    void onBookTemplatePageDoubleClick(const QModelIndex& theModelIndex);
    void onBookTemplateChange(const KXDesignStyle& theBookTemplate);
    void updateCategoriesNow() override;

protected:
    KXThematicCategorySet availableCategoriesInternal() const override { return {}; }
    KXContentFilterAbstract* createFilter(const KXCategorization&, const KXDesignElementIDSet&) const override
    {
        return nullptr;
    }

private:
    QItemSelectionModel* mySelectionModel;
};
