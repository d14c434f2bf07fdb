/*
 * Ties the prints mode's controller to its page: the factory builds the page for the controller it
 * was given and then passes it the configured crop type.
 */
#include "KXFotoModeFactory.h"

#include "KXApplicationConfig.h"
#include "KXFotoModeController.h"
#include "KXFotoModeWidget.h"

#include <QStackedWidget>

KXFotoModeFactory::KXFotoModeFactory(KXFotoModeController* modeController) : KXModeFactory(modeController) {}

KXFotoModeController* KXFotoModeFactory::controller() const
{
    // The cast holds because the constructor accepts nothing but a KXFotoModeController.
    return static_cast<KXFotoModeController*>(mainController());
}

void KXFotoModeFactory::createMode()
{
    createModeWith(KXProgramModeFotos, new KXFotoModeFactory(controller()));
}

QWidget* KXFotoModeFactory::buildCentralWidget()
{
    QWidget* page = installCentralWidget(KXProgramModeFotos, createCentralWidget(mainEditorStack()));
    // Must follow the creation of the page, whose constructor registers it with the controller.
    controller()->userChangedCropping(KXApplicationConfig::instance()->defaultCropType());
    return page;
}

QWidget* KXFotoModeFactory::createCentralWidget(QWidget* parent)
{
    return new KXFotoModeWidget(parent, controller());
}
