#pragma once

#include "KXFoto.h"
#include "KXMacroModel.h"
#include "KXPhotoFunPosition.h"

#include <QPointer>

class KXScene;

// A video chosen in the photo browser for the editor, as one undo step: it
// goes into the first empty photo area of the double page, or into a new
// area, and its frame is chosen at once (KXMacroEditContentFoto). New
// areas of successive videos are set off from each other by an eighth of
// the double page, so that they do not hide each other.
class KXMacroEditVideoForAreaCreation : public KXMacroModel
{
public:
    KXMacroEditVideoForAreaCreation(const KXFoto& video, KXScene* scene);
    ~KXMacroEditVideoForAreaCreation() override;

    KXScene* targetScene() const { return myScene; }
    KXFoto video() const { return myVideo; }
    KXPhotoFunPosition nextPosition() const;
    // The offset counter starts again at 0 (for tests; the program never resets it).
    static void resetPositionCounter();

protected:
    bool doCoreAction() override;

private:
    QPointer<KXScene> myScene;
    KXFoto myVideo;
};
