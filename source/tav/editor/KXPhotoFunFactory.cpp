#include "KXPhotoFunFactory.h"

#include "KXProgramMode.h"

#include "KXGraphicsPagesView.h"
#include "KXPhotoFunController.h"

#include <QVBoxLayout>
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
    auto* widget = new QWidget(mainEditorStack());
    widget->setObjectName(QStringLiteral("EditorMainWidget"));
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    // The page canvas moves into the editor's widget.
    KXGraphicsPagesView* canvas = KXPhotoFunController::instance()->graphicsPagesView();
    canvas->setParent(widget);
    layout->addWidget(canvas);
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
