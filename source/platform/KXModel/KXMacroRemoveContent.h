#pragma once

#include "KXUndoCommandPageRemoveArea.h"

// Removes what templates put on the page on the template layers of the
// mask (theme content, for example); the user's own areas stay.
class KXMacroRemoveContent : public KXUndoCommandPageRemoveArea
{
public:
    KXMacroRemoveContent(KXPage* page, int templateLayerMask, bool keepLayout, int intersection);
    // The pages whose content the command takes off: its page.
    QList<KXPage*> targetPages() const;

protected:
    bool removes(const KXAreaAbstract* area) const override;

private:
    int myLayerMask;
    QPointer<KXPage> myPage;
};
