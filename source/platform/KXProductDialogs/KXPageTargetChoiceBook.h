#pragma once

#include "KXPageTargetChoice.h"

// The page choice of a photo book: the range may reach beyond the book's
// last page, which then grows; up to the article's page bound, or up to
// page 999 where the article sets none.
class KXPageTargetChoiceBook : public KXPageTargetChoice
{
    Q_OBJECT

public:
    using KXPageTargetChoice::KXPageTargetChoice;
    void setCurrentLastPage(int page);

protected:
    int lastPossiblePage() const override;
};
