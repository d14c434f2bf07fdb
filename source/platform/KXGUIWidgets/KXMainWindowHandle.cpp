#include "KXMainWindowHandle.h"

namespace {
QPointer<QWidget>& theMainWindow()
{
    static QPointer<QWidget> window;
    return window;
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
