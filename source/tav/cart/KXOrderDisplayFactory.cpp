#include "KXOrderDisplayFactory.h"

#include <QLabel>
#include <QStackedWidget>

void KXOrderDisplayFactory::createMode()
{
    createModeWith(KXProgramModeCart, new KXOrderDisplayFactory(mainController()));
}

QWidget* KXOrderDisplayFactory::buildCentralWidget()
{
    auto* widget = new QLabel(QObject::tr("Warenkorb"), mainEditorStack());
    widget->setAlignment(Qt::AlignCenter);
    return installCentralWidget(KXProgramModeCart, widget);
}
