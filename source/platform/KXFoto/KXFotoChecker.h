#pragma once

#include "KXFoto.h"
#include "KXFotoProblems.h"

#include <atomic>

class KXFotoSafeContainer;
class KXProgressDialogController;

// Checks photos before they are added to a product and when a product
// opens, by the loader's own rule: what it draws is usable, and a photo it
// draws from damaged data is named to the user once.
class KXFotoChecker
{
public:
    // The photos that may be added: existing files not already in the
    // list, that the loader can draw. Those left out and damaged ones taken
    // are named to the user in one message. The photos are checked side by
    // side on all cores; the progress advances once a photo.
    static KXFotoList checkVariousThingsAbout(const KXFotoList& fotos, KXFotoSafeContainer* container,
                                              KXProgressDialogController* progress);
    // The same without a word to the user: those left out and the damaged
    // ones taken are given in problems (when asked for).
    static KXFotoList usableOf(const KXFotoList& fotos, KXFotoProblems* problems,
                               KXProgressDialogController* progress = nullptr);
    // Whether the loader draws the photo (damaged ones included).
    static bool isReadable(const KXFoto& foto);
    // The photos of the list that cannot be shown or are damaged, each
    // named once, in the list's order. Once `stop` turns true no further
    // photo is probed (those probing end first); the answer then names only
    // problems found so far.
    static KXFotoProblems problemsOf(const KXFotoList& fotos, const std::atomic<bool>* stop = nullptr);
    // A photo is probed once while its file stays as it was; this forgets
    // every verdict (benchmarks that measure a first look).
    static void forgetVerdicts();
};
