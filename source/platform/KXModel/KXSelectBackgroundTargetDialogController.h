#pragma once

#include "KXPageList.h"

#include <QCoreApplication>

// Asks, before a background goes onto many pages, whether pages that
// already have a background of their own may lose it.
class KXSelectBackgroundTargetDialogController
{
    Q_DECLARE_TR_FUNCTIONS(KXSelectBackgroundTargetDialogController)

public:
    // The pages to set the background on: all of them when none has a
    // background photo or template of its own or when the user agrees to
    // overwrite, otherwise only those without one.
    KXPageList askOverwriteExistingBackgrounds(const KXPageList& pages) const;
};
