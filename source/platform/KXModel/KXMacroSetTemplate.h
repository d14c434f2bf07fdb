#pragma once

#include "KXConfiguredTemplate.h"
#include "KXMacroModel.h"

#include <QPointer>

class KXPage;

// Puts one template on a page as its layout, as one undo step; the page's
// areas stay as they are.
class KXMacroSetTemplate : public KXMacroModel
{
public:
    KXMacroSetTemplate(KXPage* page, const KXConfiguredTemplate& configured, int insertionStrategy,
                       int changeTemplateRule);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXPage> myPage;
    KXConfiguredTemplate myTemplate;
};
