#include "KXPhotoFunFactory.h"

#include "KXProgramMode.h"

#include <QLabel>
#include <QStackedWidget>

namespace {
bool theDecoStuffLoaded = false;
}

void KXPhotoFunFactory::createMode()
{
    createModeWith(KXProgramModeEditor, new KXPhotoFunFactory(mainController()));
}

QWidget* KXPhotoFunFactory::buildCentralWidget()
{
    auto* widget = new QLabel(QObject::tr("Produkt-Editor"), mainEditorStack());
    widget->setObjectName(QStringLiteral("EditorMainWidget"));
    widget->setAlignment(Qt::AlignCenter);
    return installCentralWidget(KXProgramModeEditor, widget);
}

void KXPhotoFunFactory::loadDecoStuff()
{
    theDecoStuffLoaded = true;
}

bool KXPhotoFunFactory::decoStuffLoaded()
{
    return theDecoStuffLoaded;
}
