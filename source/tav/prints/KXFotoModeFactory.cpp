#include "KXFotoModeFactory.h"

#include <QLabel>
#include <QStackedWidget>

void KXFotoModeFactory::createMode()
{
    createModeWith(KXProgramModeFotos, new KXFotoModeFactory(mainController()));
}

QWidget* KXFotoModeFactory::buildCentralWidget()
{
    auto* widget = new QLabel(QObject::tr("Fotoabzüge"), mainEditorStack());
    widget->setAlignment(Qt::AlignCenter);
    return installCentralWidget(KXProgramModeFotos, widget);
}
