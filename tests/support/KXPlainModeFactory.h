#pragma once

#include "KXModeFactory.h"

#include <QLabel>
#include <QStackedWidget>

// A program mode with a plain label as its widget and the given controller,
// so that tests can make a mode current without building its screens.
class KXPlainModeFactory : public KXModeFactory
{
public:
    KXPlainModeFactory(KXController* controller, KXProgramModeID id) : KXModeFactory(controller), myId(id) {}
    void createMode() override { createModeWith(myId, new KXPlainModeFactory(mainController(), myId)); }
    QWidget* buildCentralWidget() override { return installCentralWidget(myId, new QLabel(mainEditorStack())); }

private:
    KXProgramModeID myId;
};
