#pragma once

#include "KXContentController.h"

// The pane of a kind of decorations (cliparts, masks and passe-partouts).
// Its list and filter come with the decoration lists; until then it keeps
// the selection its view reports.
class KXDecorationSelectionController : public KXContentController
{
    Q_OBJECT

public:
    explicit KXDecorationSelectionController(const KXJigType& jig);

public slots:
    void setCategorySelectedByUser(const KXThematicCategory& theCategory) override;

protected:
    KXThematicCategorySet availableCategoriesInternal() const override { return {}; }
    KXContentFilterAbstract* createFilter(const KXCategorization&, const KXDesignElementIDSet&) const override
    {
        return nullptr;
    }
};
