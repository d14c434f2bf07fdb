/*
 * Keeps two values for the whole process, the main window and the assistant flag, in function
 * statics that are created at first use.
 */
#include "KXMainWindowHandle.h"

namespace {
QPointer<QWidget>& theMainWindow()
{
    // Becomes null when the window is destroyed, so mainWindow() returns null then, as it does
    // before init().
    static QPointer<QWidget> window;
    return window;
}

bool& assistantRunning()
{
    static bool running = false;
    return running;
}
}

void KXMainWindowHandle::init(QWidget* mainWindow)
{
    theMainWindow() = mainWindow;
}

QWidget* KXMainWindowHandle::mainWindow()
{
    return theMainWindow();
}

void KXMainWindowHandle::setAssistantIsRunning(bool running)
{
    assistantRunning() = running;
}

bool KXMainWindowHandle::isAssistantRunning()
{
    return assistantRunning();
}
