#include "KXContentControllerRegistry.h"

#include "KXContentController.h"
#include "KXFotoSelectionController.h"

namespace {
struct ControllerSpec
{
    const char* name;
    int jigType;
};

const ControllerSpec CONTROLLERS[] = {
    {"layoutSelectionController", 8},        {"userLayoutSelectionController", 8},
    {"backgroundSelectionController", 1},    {"clipartSelectionController", 2},
    {"themeContentSelectionController", 4},  {"maskSelectionController", 16},
    {"frameSelectionController", 128},       {"passepartoutSelectionController", 256},
    {"frameGlassSelectionController", 512},  {"wallholderSelectionController", 1024},
    {"designStyleSelectionController", 2048}, {"bookTemplatesSelectionController", 4096},
    {"variantTemplateSelectionController", 8192},
};
}

KXContentControllerRegistry::KXContentControllerRegistry()
    : myFotoSelectionController(new KXFotoSelectionController(this))
{
    QHash<int, int> panesPerJigType;
    for (const ControllerSpec& spec : CONTROLLERS) {
        myControllers << new KXContentController(spec.jigType, QString::fromLatin1(spec.name), this);
        ++panesPerJigType[spec.jigType];
    }
    for (KXContentController* controller : qAsConst(myControllers)) {
        if (panesPerJigType.value(controller->jigType()) == 1)
            myByJigType.insert(controller->jigType(), controller);
    }
}

KXFotoSelectionController* KXContentControllerRegistry::fotoSelectionController()
{
    return instance()->myFotoSelectionController;
}

KXContentController* KXContentControllerRegistry::selectionController(const char* name) const
{
    for (KXContentController* controller : myControllers) {
        if (controller->objectName() == QLatin1String(name))
            return controller;
    }
    return nullptr;
}

void KXContentControllerRegistry::selectSpotColorCategories(const KXSpotColor& spotColor)
{
    mySpotColor = spotColor;
}

void KXContentControllerRegistry::scrollTo(const KXConfiguredTemplate& configured, const QString&)
{
    emit scrolledTo(configured);
}

KXConfiguredTemplate KXContentControllerRegistry::currentBackground() const
{
    return selectionController("backgroundSelectionController")->currentTemplate();
}

KXConfiguredTemplate KXContentControllerRegistry::currentLayout() const
{
    return selectionController("layoutSelectionController")->currentTemplate();
}

KXConfiguredTemplate KXContentControllerRegistry::currentThemeContent() const
{
    return selectionController("themeContentSelectionController")->currentTemplate();
}
