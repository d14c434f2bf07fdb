/*
 * Supplies the steps that mode factories share, with the application controller as the holder of
 * modes and editor stack.
 */
#include "KXModeFactory.h"

#include "KXApplicationController.h"
#include "KXController.h"
#include "KXProgramMode.h"

KXModeFactory::~KXModeFactory() = default;

// The default is null, for factories that build no widget.
QWidget* KXModeFactory::buildCentralWidget()
{
    return nullptr;
}

QStackedWidget* KXModeFactory::mainEditorStack() const
{
    return KXApplicationController::instance()->mainEditorStack();
}

KXProgramMode* KXModeFactory::programMode(KXProgramModeID id) const
{
    return KXApplicationController::instance()->programMode(id);
}

void KXModeFactory::createModeWith(KXProgramModeID id, KXModeFactory* widgetFactory) const
{
    // The mode must already exist in the application controller, because the pointer is used
    // unchecked.
    KXProgramMode* mode = programMode(id);
    mode->setController(myMainController);
    mode->setFactory(widgetFactory);
}

QWidget* KXModeFactory::installCentralWidget(KXProgramModeID id, QWidget* widget) const
{
    KXApplicationController::instance()->addCentralWidget(widget);
    programMode(id)->setCentralWidget(widget);
    return widget;
}
