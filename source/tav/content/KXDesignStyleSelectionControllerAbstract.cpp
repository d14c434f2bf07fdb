#include "KXDesignStyleSelectionControllerAbstract.h"

#include "KXContentListModel.h"
#include "KXDesignStyleRegistry.h"

KXDesignStyleSelectionControllerAbstract::KXDesignStyleSelectionControllerAbstract(const KXJigType& jig)
    : KXContentController(new KXContentListModel(), jig)
{
}

QString KXDesignStyleSelectionControllerAbstract::initialSearchText() const
{
    return tr("Name oder Objektnummer");
}

void KXDesignStyleSelectionControllerAbstract::jumpTo(const KXDesignStyle& theStyle)
{
    if (theStyle.isValid())
        select({Jig{theStyle.designElementID().toString(), false, true}});
}

void KXDesignStyleSelectionControllerAbstract::jumpTo(const KXDesignElementID& theStyleId)
{
    jumpTo(KXDesignStyleRegistry::instance()->findStyleByDesignElementId(theStyleId));
}

// The pane's categories come with its list; until then no pick of the user
// concerns it.
void KXDesignStyleSelectionControllerAbstract::setCategorySelectedByUser(const KXThematicCategory&) {}
