#include "KXModelSlipcase.h"

void KXModelSlipcase::setBundledProjectIdentifier(const KXProjectIdentifier& id, const KXModel* partner)
{
    KXModel::setBundledProjectIdentifier(id, partner);
    if (partner && partner != this && !qobject_cast<const KXModelSlipcase*>(partner))
        myPageCountOfBundledBook = partner->pageCount();
}
