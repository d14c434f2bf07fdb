#include "KXStartPageFactory.h"

#include "KXProgramMode.h"
#include "KXStartScreenController.h"

#include <QLabel>
#include <QStackedWidget>

KXStartPageFactory::KXStartPageFactory() : KXModeFactory(nullptr) {}

void KXStartPageFactory::createMode()
{
    KXProgramMode* mode = programMode(KXProgramModeStartPage);
    mode->setController(KXStartScreenController::instance());
    if (mode->centralWidget())
        return;
    auto* widget = new QLabel(QObject::tr("Willkommen"), mainEditorStack());
    widget->setAlignment(Qt::AlignCenter);
    installCentralWidget(KXProgramModeStartPage, widget);
}

void KXStartPageFactory::registerProductChecker()
{
}
