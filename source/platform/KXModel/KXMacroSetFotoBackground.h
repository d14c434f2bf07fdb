#pragma once

#include "KXFoto.h"
#include "KXMacroModel.h"

#include <QPointer>

class KXPage;

// A photo as the background of a page as one undo step. Position
// (KXImageBackgroundPosition) 1 and 4 place it on the page itself as a
// left or right page; 8 spreads it over the page's whole double page, so
// every page of it gets the photo (in a vario product, whose double pages
// show separate parts, only the page itself).
class KXMacroSetFotoBackground : public KXMacroModel
{
public:
    KXMacroSetFotoBackground(KXPage* page, const KXFoto& foto, int position);

protected:
    // False for an invalid photo or a page that takes no background photo.
    bool doCoreAction() override;

private:
    QPointer<KXPage> myPage;
    KXFoto myFoto;
    int myPosition;
};
