/*
 * Declares the common interface through which a program mode is entered, left and sent commands
 * such as undo or paste. The commands are virtual with harmless defaults, so a subclass overrides
 * just those its mode supports. The photo queries are not virtual and build on project().
 */
#pragma once

#include "KXControllerAbstract.h"
#include "KXFoto.h"
#include "KXQualityScale.h"

#include <QClipboard>

class KXFotoSafeContainer;
class KXProject;

// Base of the controllers behind the program modes: decides whether a mode
// may be entered or left and receives the commands routed to the mode.
class KXController : public KXControllerAbstract
{
    Q_OBJECT

public:
    KXController(QObject* parent, const char* name);

    bool checkEnterCondition() override;
    bool checkLeaveCondition(KXProgramModeAbstract* newMode) override;
    void prepareModus() override;
    virtual void clipboardCut();
    virtual void clipboardCopy();
    virtual void clipboardPaste();
    virtual void clipboardContentChanged(QClipboard::Mode mode);
    virtual void showPreview();
    virtual void highlightFotoInView(const KXFoto& foto);
    virtual void removeCurrentlySelected();
    virtual void addFotos(const KXFotoList& fotos);
    virtual void undo();
    virtual void redo();
    virtual KXFotoSafeContainer* currentSafeContainer() const;
    // May return null, as the default does, so callers must check it. Overriding it is enough to
    // make containsFoto() and countFotoUsages() work on a real project.
    virtual KXProject* project() const;

    bool containsFoto(const KXFoto& foto) const;
    int countFotoUsages(const KXFoto& foto, bool countAll) const;

    static bool modeIsCart(KXProgramModeAbstract* mode);
    static bool modeIsStartScreen(KXProgramModeAbstract* mode);
    static bool modeIsQuit(KXProgramModeAbstract* mode);

signals:
    void qualityChanged(KXQualityScale theQualityScale);
    void actionStatesChanged();
};
