#pragma once

#include "KXContentController.h"

// The pane of the double pages of one book template.
class KXBookTemplatePagesSelectionController : public KXContentController
{
    Q_OBJECT

public:
    KXBookTemplatePagesSelectionController();
    // The double page of that index becomes the pane's current one.
    void jumpTo(int theDoublePageIndex);
    int currentDoublePageIndex() const { return myCurrentDoublePage; }

public slots:
    void setCategorySelectedByUser(const KXThematicCategory&) override {}

protected:
    KXThematicCategorySet availableCategoriesInternal() const override { return {}; }
    KXContentFilterAbstract* createFilter(const KXCategorization&, const KXDesignElementIDSet&) const override
    {
        return nullptr;
    }

private:
    int myCurrentDoublePage = -1;
};
