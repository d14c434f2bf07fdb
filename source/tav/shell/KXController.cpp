/*
 * Supplies neutral defaults for a program mode's controller: entering and leaving are allowed,
 * commands do nothing, and there is no project. The photo queries go through the virtual
 * project(), so a subclass that overrides it gets working answers without touching them.
 */
#include "KXController.h"

#include "KXActionRegistry.h"
#include "KXProgramModeAbstract.h"
#include "KXProgramModeID.h"
#include "KXProject.h"

KXController::KXController(QObject* parent, const char* name) : KXControllerAbstract(parent)
{
    setObjectName(name ? QString::fromLatin1(name) : QString());
}

bool KXController::checkEnterCondition()
{
    return true;
}

bool KXController::checkLeaveCondition(KXProgramModeAbstract*)
{
    return true;
}

void KXController::prepareModus() {}
void KXController::clipboardCut() {}
void KXController::clipboardCopy() {}
void KXController::clipboardPaste() {}

// Reacts to the regular clipboard only; changes of the mouse selection or the find buffer leave
// the action's state alone.
void KXController::clipboardContentChanged(QClipboard::Mode mode)
{
    if (mode == QClipboard::Clipboard)
        KXActionRegistry::instance()->setActionEnabled(4, false);
}

void KXController::showPreview() {}
void KXController::highlightFotoInView(const KXFoto&) {}
void KXController::removeCurrentlySelected() {}
void KXController::addFotos(const KXFotoList&) {}
void KXController::undo() {}
void KXController::redo() {}

KXFotoSafeContainer* KXController::currentSafeContainer() const
{
    return nullptr;
}

KXProject* KXController::project() const
{
    return nullptr;
}

// Without a project no photo counts as contained, and countFotoUsages() likewise answers 0.
bool KXController::containsFoto(const KXFoto& foto) const
{
    KXProject* current = project();
    return current && current->containsFoto(foto);
}

int KXController::countFotoUsages(const KXFoto& foto, bool countAll) const
{
    KXProject* current = project();
    return current ? current->countFotoUsages(foto, countAll) : 0;
}

bool KXController::modeIsCart(KXProgramModeAbstract* mode)
{
    return mode && mode->modeID() == KXProgramModeCart;
}

bool KXController::modeIsStartScreen(KXProgramModeAbstract* mode)
{
    return mode && mode->modeID() == KXProgramModeStartPage;
}

// A null mode counts as quitting, whereas modeIsCart() and modeIsStartScreen() answer false for
// it.
bool KXController::modeIsQuit(KXProgramModeAbstract* mode)
{
    return !mode || mode->modeID() == KXProgramModeNone;
}
