#pragma once

#include "KXFoto.h"
#include "KXSingleton.h"

class KXFotoSafeContainer;
class KXProgressDialogController;

// Reads ahead what building a book needs of its photos (their metadata),
// so that the build itself does not wait for files.
class KXPrepareExpensiveThings : public KXSingleton<KXPrepareExpensiveThings>
{
    friend class KXSingleton<KXPrepareExpensiveThings>;

public:
    // The procedures are KXOptimumPositionProcedure flags the positioning
    // may use; the progress is left to the build. Answers how many photos
    // were read.
    int prepareInAssistant(const KXFotoList& taggedFotos, const KXFotoList& manualFotos,
                           KXFotoSafeContainer* safeContainer, int allowedProcedures,
                           KXProgressDialogController* progress);

private:
    KXPrepareExpensiveThings() = default;
};
