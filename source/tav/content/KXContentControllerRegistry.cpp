/*
 * Builds the panes of the left dock, wires them to one another and finds them again by jig type or
 * object name. The constructor creates the panes first and connects them last, because the wiring
 * walks the finished list. The same list serves the lookup by name and the spread of a spot
 * colour, so a pane missing from it takes part in none of the three. Template scrolling uses a
 * shorter list of its own.
 */
#include "KXContentControllerRegistry.h"

#include "KXBookTemplatePagesSelectionController.h"
#include "KXDecorationSelectionController.h"
#include "KXDesignStyleSelectionController.h"
#include "KXDesignStyleSelectionControllerBookTemplates.h"
#include "KXFotoSelectionController.h"
#include "KXPhotoFunController.h"
#include "KXTemplateSelectionControllerBackgrounds.h"
#include "KXTemplateSelectionControllerFrameGlasses.h"
#include "KXTemplateSelectionControllerFramePassepartouts.h"
#include "KXTemplateSelectionControllerFrames.h"
#include "KXTemplateSelectionControllerLayouts.h"
#include "KXTemplateSelectionControllerThemeContents.h"
#include "KXTemplateSelectionControllerVariantTemplates.h"
#include "KXTemplateSelectionControllerWallholder.h"

#include <QDebug>

namespace {
// Returns the controller under its own static type, so that the name can be set inside the
// initialiser list and the typed member still takes the result without a cast.
template <class Controller>
Controller* named(Controller* controller, const char* name)
{
    controller->setObjectName(QLatin1String(name));
    return controller;
}
}

// The names given here are the keys selectionController() compares with, so changing one breaks
// every caller that looks the pane up by the old name.
KXContentControllerRegistry::KXContentControllerRegistry()
    : myClipart(named(new KXDecorationSelectionController(2), "clipartSelectionController")),
      myPassepartout(named(new KXDecorationSelectionController(16), "passepartoutSelectionController")),
      myBackground(named(new KXTemplateSelectionControllerBackgrounds(), "backgroundSelectionController")),
      myLayout(named(new KXTemplateSelectionControllerLayouts(), "layoutSelectionController")),
      myFrame(named(new KXTemplateSelectionControllerFrames(), "frameSelectionController")),
      myFrameGlasses(named(new KXTemplateSelectionControllerFrameGlasses(), "frameGlassesSelectionController")),
      myFramePassepartout(
          named(new KXTemplateSelectionControllerFramePassepartouts(), "framePassepartoutSelectionController")),
      myThemeContent(named(new KXTemplateSelectionControllerThemeContents(), "themeContentSelectionController")),
      myFotoSelection(new KXFotoSelectionController()),
      myWallholder(named(new KXTemplateSelectionControllerWallholder(), "wallholderSelectionController")),
      myDesignStyle(named(new KXDesignStyleSelectionController(), "designStyleSelectionController")),
      myBookTemplates(named(new KXDesignStyleSelectionControllerBookTemplates(false), "bookTemplatesSelectionController")),
      myBookTemplatePages(named(new KXBookTemplatePagesSelectionController(), "bookTemplatePagesSelectionController")),
      myVariantTemplate(
          named(new KXTemplateSelectionControllerVariantTemplates(), "variantTemplateSelectionController"))
{
    // Has to come last: the connections dereference the pane members, which must all be set by
    // then.
    connectController();
}

KXFotoSelectionController* KXContentControllerRegistry::fotoSelectionController()
{
    return instance()->myFotoSelection;
}

// Leaves out myFotoSelection, which therefore gets no categories from the other panes and can't be
// found by name. The order is also the order in which panes receive a picked category.
QList<KXContentController*> KXContentControllerRegistry::selectionControllerList() const
{
    return {myBackground,   myLayout,    myFrame,         myFrameGlasses, myFramePassepartout,
            myThemeContent, myClipart,   myPassepartout,  myWallholder,   myDesignStyle,
            myBookTemplates, myBookTemplatePages, myVariantTemplate};
}

// Every pane offers a category the user picked anywhere to every pane, itself included.
void KXContentControllerRegistry::connectController()
{
    // With thirteen panes this makes 13 x 13 = 169 connections. A receiver should answer with
    // categoryChanged, as the decoration panes do; answering with userChangedCategory would send
    // the pick round all the panes again.
    const QList<KXContentController*> panes = selectionControllerList();
    for (KXContentController* from : panes) {
        for (KXContentController* to : panes)
            connect(from, &KXContentController::userChangedCategory, to, &KXContentController::setCategorySelectedByUser);
    }
}

KXContentController* KXContentControllerRegistry::controller(const KXJigType& theJigType) const
{
    switch (theJigType) {
    case 2:
        return myClipart;
    case 16:
        return myPassepartout;
    case 64:
        return myThemeContent;
    case 2048:
        return myDesignStyle;
    case 4096:
        return myBookTemplates;
    // Panes such as backgrounds, layouts and frames have no case here; they are reached through
    // their accessors or by name.
    default:
        qWarning().noquote() << "aufgerufen mit unbekanntem KXDecorationType:" << theJigType;
        return nullptr;
    }
}

KXDesignStyleSelectionControllerAbstract* KXContentControllerRegistry::stylesSelectionController(
    const KXJigType& theJigType) const
{
    // A dynamic_cast of null gives null, so an unknown jig type and a pane that is no style pane
    // end the same way for the caller.
    return dynamic_cast<KXDesignStyleSelectionControllerAbstract*>(controller(theJigType));
}

KXContentController* KXContentControllerRegistry::selectionController(const char* name) const
{
    for (KXContentController* pane : selectionControllerList()) {
        // An exact, case-sensitive comparison. An unknown name gives null without a warning,
        // unlike an unknown jig type.
        if (pane->objectName() == QLatin1String(name))
            return pane;
    }
    return nullptr;
}

KXConfiguredTemplate KXContentControllerRegistry::currentBackground() const
{
    return myBackground->currentTemplate();
}

KXConfiguredTemplate KXContentControllerRegistry::currentLayout() const
{
    return myLayout->currentTemplate();
}

KXConfiguredTemplate KXContentControllerRegistry::currentThemeContent() const
{
    return myThemeContent->currentTemplate();
}

void KXContentControllerRegistry::scrollTo(const KXConfiguredTemplate& theTemplate, const QString& theCssTitle)
{
    if (!theTemplate.isValid())
        return;
    const QList<KXTemplateSelectionController*> panes = {myBackground, myLayout, myFrame, myThemeContent};
    for (KXTemplateSelectionController* pane : panes)
        pane->scrollToTemplate(theTemplate, theCssTitle);
    // Sent after the panes were asked to scroll, whether or not one of them holds the template.
    emit scrolledTo(theTemplate);
}

void KXContentControllerRegistry::selectSpotColorCategories(const KXSpotColor& theSpotColor)
{
    // Kept before the validity check, so an invalid colour replaces the remembered one while the
    // panes keep their categories.
    mySpotColor = theSpotColor;
    if (!theSpotColor.isValid())
        return;
    const KXThematicCategory category = KXThematicCategory::fromSpotColor(theSpotColor);
    // exists() is asked first, so instance() isn't called while there is no controller.
    const bool assistant = KXPhotoFunController::exists() && KXPhotoFunController::instance()->isAssistantRunning();
    for (KXContentController* pane : selectionControllerList()) {
        // While the assistant runs, the style pane's listeners are only told to show the general
        // category for fitting styles; its own slot is not called with the colour's category.
        if (pane == myDesignStyle && assistant)
            emit pane->categoryChanged(KXThematicCategory::fitsToSpotColor());
        else
            pane->setCategorySelectedByUser(category);
    }
}
