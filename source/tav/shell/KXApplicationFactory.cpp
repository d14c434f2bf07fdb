#include "KXApplicationFactory.h"

#include "KXMainWindow.h"

void KXApplicationFactory::createMainWindow()
{
    KXMainWindow::instance();
}
