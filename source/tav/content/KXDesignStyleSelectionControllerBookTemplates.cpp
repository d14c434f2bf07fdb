#include "KXDesignStyleSelectionControllerBookTemplates.h"

#include "KXContentListModel.h"

KXDesignStyleSelectionControllerBookTemplates::KXDesignStyleSelectionControllerBookTemplates(bool checkBasicDesigns)
    : KXDesignStyleSelectionControllerAbstract(4096)
{
    model()->setCheckBasicDesigns(checkBasicDesigns);
}
