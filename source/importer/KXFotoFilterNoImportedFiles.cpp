/*
 * Asks the registry anew at each check, so later registrations count.
 */
#include "KXFotoFilterNoImportedFiles.h"

#include "KXAlreadyImportedFotosRegistry.h"

bool KXFotoFilterNoImportedFiles::isFotoValid(const KXFoto& photo) const
{
    return KXAlreadyImportedFotosRegistry::instance()->contains(photo) == myPassState;
}
