/*
 * Assembles the page for photo areas from tool boxes named by action numbers, plus the two mask
 * groups of the base class. Two parts react to signals after construction: the quality light takes
 * its value from the application controller, and the pins group is shown or hidden as the action
 * state controller reports map functions. The editor entry is decided once, while the page is
 * built.
 */
#include "KXDetailsWidgetFoto.h"

#include "KXActionRegistry.h"
#include "KXActionStateController.h"
#include "KXApplicationController.h"
#include "KXDisclosureGroup.h"
#include "KXFotoExplorerWidget.h"
#include "KXPhotoFunController.h"
#include "KXQualityLight.h"
#include "KXPlatformIndependent.h"
#include "KXScene.h"

KXDetailsWidgetFoto::KXDetailsWidgetFoto(QWidget* parent) : KXDetailsWidgetMaskableArea(parent)
{
    addZoomControl();
    addRotationControl();
    addBackgroundControl();
    addFindingControl();
    addQualityControl();
    addMaskedFrameControl();
    addMaskControl();
    addPinFunctions();
    addEditorStart();
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetFoto"));
}

void KXDetailsWidgetFoto::addZoomControl()
{
    createDisclosureToolBox(KXDisclosureZoom, {{32, 31}}, true);
}

void KXDetailsWidgetFoto::addRotationControl()
{
    createDisclosureToolBox(KXDisclosureFotoRotation, {{10, 9}}, true);
}

void KXDetailsWidgetFoto::addBackgroundControl()
{
    createDisclosureToolBox(KXDisclosureFotoBackground, {{79, 78, 82, 168, 83, 81, 80}}, true);
}

void KXDetailsWidgetFoto::addFindingControl()
{
    createDisclosureToolBox(KXDisclosureFinding, {{11, 12, 517}}, true);
}

void KXDetailsWidgetFoto::addQualityControl()
{
    createDisclosureToolBox(KXDisclosureQuality, {{68, 69, 235, 105}}, true);
    // The light shows the print quality that the editor reports for the selection.
    if (auto* light = qobject_cast<KXQualityLight*>(KXActionRegistry::instance()->widgetAction(105)))
        connect(KXApplicationController::instance(), &KXApplicationController::qualityChanged, light,
                &KXQualityLight::setQuality);
}

void KXDetailsWidgetFoto::addPinFunctions()
{
    // The first half of the returned pair is the group itself, kept so that it can be hidden as a
    // whole later. Without a state controller nothing is connected, and the group's visibility is
    // not changed from here.
    myPinsGroup = createDisclosureToolBoxFull(KXDisclosurePins, {{361, 364}}, true).first;
    if (KXActionStateController* states = KXPhotoFunController::instance()->actionStateController())
        connect(states, &KXActionStateController::geoMapFunctionsAvailable, this,
                &KXDetailsWidgetFoto::checkMapPinVisibility);
}

void KXDetailsWidgetFoto::checkMapPinVisibility(bool on)
{
    // The slot is public, so it also has to cope with a call made while no group exists.
    if (myPinsGroup)
        myPinsGroup->setVisible(on);
}

void KXDetailsWidgetFoto::addEditorStart()
{
    // The photo editor needs a 64-bit system.
    if (KXPlatformIndependent::instance()->is64Bit())
        createDisclosureToolBox(KXDisclosureStartEditor, {{44}}, false);
}
