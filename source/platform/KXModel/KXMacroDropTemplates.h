#pragma once

#include "KXConfiguredTemplate.h"
#include "KXMacroModel.h"

#include <QPointer>

class KXPage;

// Templates dropped on a page, as one undo step: each goes on the page as
// KXMacroSetPageTemplates puts it there, photos the page cannot hold any
// more staying on it; a theme content that needs more than one page fills
// the page's whole double page.
class KXMacroDropTemplates : public KXMacroModel
{
public:
    KXMacroDropTemplates(KXPage* page, const KXTemplateList& templates);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXPage> myPage;
    KXTemplateList myTemplates;
};
