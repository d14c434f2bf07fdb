#pragma once

#include "KXConfiguredTemplate.h"
#include "KXMacroModel.h"

#include <QPointer>

class KXPage;

// Sets a layout template on a page as one undo step, keeping the page's
// photos. A frameless layout ("... Ohne Rahmen") is one photo that covers
// the whole page: the page's first photo area takes that place (a new
// empty one when the page has none).
class KXMacroSetPageTemplates : public KXMacroModel
{
public:
    KXMacroSetPageTemplates(KXPage* page, const KXTemplateList& templates, int insertionStrategy,
                            int changeTemplateRule);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXPage> myPage;
    KXTemplateList myTemplates;
};
