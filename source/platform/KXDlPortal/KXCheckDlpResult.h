#pragma once

#include "KXArticle.h"
#include "KXCategorization.h"
#include "KXDecision.h"
#include "KXDlpType.h"

// The portal's answer whether it holds designs of a kind for an article.
// The availability is "not known" while the portal cannot tell yet; the
// caller then asks again later.
class KXCheckDlpResult
{
public:
    KXCheckDlpResult() = default;
    KXCheckDlpResult(const KXArticle& article, KXDlpType dlpType, const KXDecision& available, bool selectInitialTab,
                     const KXCategorization& categorization)
        : myArticle(article), myDlpType(dlpType), myAvailable(available), mySelectInitialTab(selectInitialTab),
          myCategorization(categorization)
    {
    }
    // An undecided availability is "not known".
    bool isAvailableKnown() const { return myAvailable.isDecided(); }
    bool isAvailable() const { return myAvailable.toBool(); }
    KXArticle article() const { return myArticle; }
    KXDlpType dlpType() const { return myDlpType; }
    bool selectInitialTab() const { return mySelectInitialTab; }
    KXCategorization categorization() const { return myCategorization; }

private:
    KXArticle myArticle;
    KXDlpType myDlpType = 0;
    KXDecision myAvailable;
    bool mySelectInitialTab = false;
    KXCategorization myCategorization;
};
