/*
 * Merges both photo lists and requests the metadata of each picture that exists, counting the
 * requests.
 */
#include "KXPrepareExpensiveThings.h"

#include "KXFotoAccess.h"

int KXPrepareExpensiveThings::prepareInAssistant(const KXFotoList& taggedFotos, const KXFotoList& manualFotos,
                                                 KXFotoSafeContainer* safeContainer, int allowedProcedures,
                                                 KXProgressDialogController* progress)
{
    Q_UNUSED(safeContainer)
    Q_UNUSED(allowedProcedures)
    KXFotoList fotos = taggedFotos;
    // A photo in both lists is kept once, so it is neither read nor counted twice.
    for (const KXFoto& foto : manualFotos) {
        if (!fotos.contains(foto))
            fotos << foto;
    }
    int read = 0;
    for (const KXFoto& foto : fotos) {
        // Videos and missing files are skipped and left out of the count.
        if (foto.isVideo() || !foto.exists())
            continue;
        KXFotoAccess::metaData(foto, 0, true);
        ++read;
    }
    // The build steps the progress page by page; reading is quick beside it.
    Q_UNUSED(progress)
    return read;
}
