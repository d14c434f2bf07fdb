#pragma once

#include "KXFoto.h"

class KXFotoSafeContainer;
class KXProgressDialogController;

// Checks photos before they are added to a product: only existing files
// that are not already in the list are kept.
class KXFotoChecker
{
public:
    static KXFotoList checkVariousThingsAbout(const KXFotoList& fotos, KXFotoSafeContainer* container,
                                              KXProgressDialogController* progress);
};
