#include "KXApplicationFactory.h"

#include "KXApplicationController.h"
#include "KXFotoModeController.h"
#include "KXFotoModeFactory.h"
#include "KXMainWindow.h"
#include "KXOrderDisplayController.h"
#include "KXOrderDisplayFactory.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunFactory.h"
#include "KXStartPageFactory.h"

#include <QStackedWidget>

void KXApplicationFactory::createMainWindow()
{
    KXMainWindow* window = KXMainWindow::instance();
    auto* stack = new QStackedWidget(window);
    stack->setObjectName(QStringLiteral("MainEditorStack"));
    window->setCentralWidget(stack);
    KXApplicationController* controller = KXApplicationController::instance();
    controller->setMainWidgets(window, stack);

    KXPhotoFunFactory(KXPhotoFunController::instance()).createMode();
    KXFotoModeFactory(KXFotoModeController::instance()).createMode();
    KXOrderDisplayFactory(KXOrderDisplayController::instance()).createMode();
    KXStartPageFactory().createMode();
    controller->raiseHomePage();
}
