#pragma once

#include "KXMacroModel.h"

#include <memory>

// Sets the number of numbered (inner) pages of a product as one undo step.
// Double pages like the last one are added at the end until the product has
// at least that many pages, and removed from the end while it keeps at
// least that many; a cover stays. Silent changes ask nothing. Fails when
// the article's page bound leaves no room or the count is below 1.
class KXMacroChangePageCount : public KXMacroModel
{
public:
    KXMacroChangePageCount(KXModel* model, int pageCount, bool silent)
        : KXMacroModel(model), myPageCount(pageCount), mySilent(silent) {}
    // One page chunk (the product's page increment) more than it has.
    static std::unique_ptr<KXMacroChangePageCount> createAddChunk(KXModel* model, bool silent);

protected:
    bool doCoreAction() override;

private:
    int myPageCount;
    bool mySilent;
};
