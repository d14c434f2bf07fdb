/*
 * Chooses the pages that get the photo and records one property command for each, holding the old
 * and the new photo with its position. The command's setter does the change, for undo as well as
 * for redo.
 */
#include "KXMacroSetFotoBackground.h"

#include "KXAreaBackground.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXUndoCommandFunModel.h"
#include "KXUndoController.h"

#include <QPair>

namespace {
const int DOUBLE_PAGE = 8;
using FotoAndPosition = QPair<KXFoto, int>;
}

KXMacroSetFotoBackground::KXMacroSetFotoBackground(KXPage* page, const KXFoto& foto, int position)
    : KXMacroModel(page ? page->model() : nullptr), myPage(page), myFoto(foto), myPosition(position)
{
}

bool KXMacroSetFotoBackground::doCoreAction()
{
    if (!myPage || !myFoto.isValid() || !myPage->canAcceptBackgroundImage())
        return false;
    QList<KXPage*> pages{myPage.data()};
    // The double page of a vario product shows separate parts.
    if (myPosition == DOUBLE_PAGE && myPage->scene() && !model()->isVarioProduct())
        pages = myPage->scene()->pages();
    for (KXPage* page : pages) {
        QPointer<KXAreaBackground> background = page->backgroundArea();
        // Read before the command is recorded; photo and position form one value, so undo brings
        // both back together.
        const FotoAndPosition old(background->foto(), background->fotoPosition());
        model()->undoController()->record(new KXPropertyCommand<FotoAndPosition>(
            model(), old, FotoAndPosition(myFoto, myPosition), [background](const FotoAndPosition& value) {
                // The undo stack can outlive the area; the QPointer then makes the setter do
                // nothing.
                if (background)
                    background->setFoto(value.first, value.second);
            }));
    }
    return true;
}
