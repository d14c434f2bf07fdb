#include "KXImporterScreenAbstract.h"

#include "KXImporterMainWindow.h"

#include <QWidget>

KXImporterScreenAbstract::KXImporterScreenAbstract(KXImporterController* controller, KXImporterMainWindow* window,
                                                   KXWizardStatusWidget::Id statusId)
    : KXWizardScreen(window, statusId), myController(controller), myWindow(window)
{
    auto* page = new QWidget();
    page->setProperty("cssstyle", QStringLiteral("ImporterScreenFrame"));
    setWidget(page);
}
