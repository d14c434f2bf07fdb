#pragma once

#include "KXProgramModeID.h"

class KXController;
class KXProgramMode;
class QStackedWidget;
class QWidget;

// Base of the factories that create a program mode and build its central
// widget once it is first shown.
class KXModeFactory
{
public:
    explicit KXModeFactory(KXController* mainController) : myMainController(mainController) {}
    virtual ~KXModeFactory();

    virtual void createMode() = 0;
    virtual QWidget* buildCentralWidget();

    KXController* mainController() const { return myMainController; }
    QStackedWidget* mainEditorStack() const;
    KXProgramMode* programMode(KXProgramModeID id) const;

protected:
    // The common part of createMode(): the mode gets the main controller and
    // a factory of its own (made by makeFactory) that builds its widget later.
    void createModeWith(KXProgramModeID id, KXModeFactory* widgetFactory) const;
    // The common part of buildCentralWidget(): adds the widget to the main
    // editor stack and stores it in the mode.
    QWidget* installCentralWidget(KXProgramModeID id, QWidget* widget) const;

private:
    KXController* myMainController;
};
