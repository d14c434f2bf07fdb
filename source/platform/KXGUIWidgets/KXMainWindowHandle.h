#pragma once

#include <QPointer>
#include <QWidget>

// The program's main window, for dialogs of the libraries that need a parent.
class KXMainWindowHandle
{
public:
    static void init(QWidget* mainWindow);
    static QWidget* mainWindow();
    // While the book assistant runs, the window belongs to it.
    static void setAssistantIsRunning(bool running);
    static bool isAssistantRunning();
};
