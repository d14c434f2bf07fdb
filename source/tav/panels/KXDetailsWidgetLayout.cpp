/*
 * Builds the layout page from tool boxes and from editors for help lines, rotation, position and
 * size. The rotation and positioning editors read the positionable areas again each time the photo
 * controller signals changed action states. What the user enters goes the other way, as
 * positioning parameters to the area position controller's batch function. The page keeps no
 * selection of its own, so each update asks the controller afresh.
 */
#include "KXDetailsWidgetLayout.h"

#include "KXActionRegistry.h"
#include "KXAngle.h"
#include "KXAngleEditor.h"
#include "KXAreaAbstract.h"
#include "KXAreaPositionController.h"
#include "KXAreaPositioningEditor.h"
#include "KXAreaPositioningParameters.h"
#include "KXHelpLinesConfigurator.h"
#include "KXMainWindowHandle.h"
#include "KXPhotoFunController.h"

#include <QAction>
#include <QGridLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Photo backgrounds (4), legacy map backgrounds (16), spine logos (0x200)
// and second-kind texts (0x2000).
const int NOT_POSITIONABLE = 0x2214;
}

KXDetailsWidgetLayout::KXDetailsWidgetLayout(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addAlignmentHelpControl();
    addAlignObjects();
    addDistributeObjects();
    addZLayerControl();
    addRotationControl();
    addScalingControl();
    addPagesControl();
    addAutoLayoutControl();
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetLayout"));
}

KXPhotoFunController* KXDetailsWidgetLayout::photofunController()
{
    return KXPhotoFunController::instance();
}

KXAreaAbstractList KXDetailsWidgetLayout::positionableAreas()
{
    // The false turns the mask into an exclusion: an area with any of these bits is left out, for
    // instance one with 0x200.
    return photofunController()->selectedAreas().filter(NOT_POSITIONABLE, false);
}

KXHelpLinesConfigurator* KXDetailsWidgetLayout::createHelpLinesConfigurator(QWidget* parent)
{
    return new KXHelpLinesConfigurator(parent);
}

void KXDetailsWidgetLayout::addAlignmentHelpControl()
{
    QWidget* content = createItem(KXDisclosureHelpLines, true);
    QGridLayout* grid = createGridLayout(content);
    // Column 2 stays empty and takes the spare width, so the configurator in column 0 is not
    // stretched.
    grid->setColumnStretch(2, 1);
    KXHelpLinesConfigurator* configurator = createHelpLinesConfigurator(content);
    grid->addWidget(configurator, 0, 0);
    // The help-lines action brings the configurator into view; the
    // connection goes with the action.
    if (QAction* helpLines = action(1167)) {
        connect(helpLines, &QAction::triggered, this,
                [this, configurator] { ensureWidgetVisible(configurator, 50, 50); });
    }
}

void KXDetailsWidgetLayout::addAlignObjects()
{
    createDisclosureToolBox(KXDisclosureAlignObjects, {{24, 25, 20, 21, 22, 23, 142}}, true);
}

void KXDetailsWidgetLayout::addDistributeObjects()
{
    createDisclosureToolBox(KXDisclosureDistributeObjects, {{138, 139, 141, 140, 0, 35, 36}}, true);
}

void KXDetailsWidgetLayout::addZLayerControl()
{
    createDisclosureToolBox(KXDisclosureStackingOrder, {{71, 70}}, true);
}

void KXDetailsWidgetLayout::addRotationControl()
{
    QWidget* content = createItem(KXDisclosureLayoutRotation, true);
    QGridLayout* grid = createGridLayout(content);
    grid->addWidget(createRotationEditor(content), 0, 0);
    // The editor and its tool box fill columns 0 and 1; the empty column 2 takes the remaining
    // width.
    grid->addWidget(createToolBox(content, {8, 7}), 0, 1);
    grid->setColumnStretch(2, 1);
}

void KXDetailsWidgetLayout::addScalingControl()
{
    QWidget* content = createItem(KXDisclosurePositionAndSize, true);
    QVBoxLayout* layout = createVBoxLayout(content);
    auto* editor = new KXAreaPositioningEditor(content);
    layout->addWidget(editor);
    KXPhotoFunController* photoFun = photofunController();
    // The editor is the context object, so Qt drops the connection with it and the captured
    // pointer cannot outlive its target. The lambda needs no page pointer because
    // positionableAreas is static.
    connect(photoFun, &KXController::actionStatesChanged, editor,
            [editor] { editor->adaptTo(positionableAreas()); });
    connect(editor, &KXAreaPositioningEditor::positioningParametersChanged, photoFun->areaPositionController(),
            &KXAreaPositionController::applyMovementInstructionsInBatch);
}

void KXDetailsWidgetLayout::addPagesControl()
{
    createDisclosureToolBox(KXDisclosurePages, {{238, 222, 223, 237, 220, 221, 65, 66}}, true);
}

void KXDetailsWidgetLayout::addAutoLayoutControl()
{
    createDisclosureToolBox(KXDisclosureAutoLayout, {{103, 102, 0, 40, 0, 509, 510}, {511, 512}}, true);
    QWidget* mainWindow = KXMainWindowHandle::mainWindow();
    QAction* autoLayout = action(103);
    // An action's shortcut works through the widgets it was added to. Adding it to the main window
    // keeps a shortcut usable even while this page is hidden. Without a main window or without the
    // action, this step is skipped.
    if (mainWindow && autoLayout)
        mainWindow->addAction(autoLayout);
}

KXAngleEditor* KXDetailsWidgetLayout::createRotationEditor(QWidget* parent)
{
    auto* editor = new KXAngleEditor(parent);
    // Connecting with the editor as context ends the updates when the editor is destroyed, which
    // matters because the controller is shared and not owned by this page.
    connect(photofunController(), &KXController::actionStatesChanged, editor,
            [this, editor] { initRotation(editor); });
    connect(editor, &KXAngleEditor::angleChanged, this,
            [this](int degrees) { rotateCurrentSelectionTo(KXAngle(degrees)); });
    // Sets the starting state at once; otherwise the editor would stay at its defaults until the
    // next change of action states.
    initRotation(editor);
    return editor;
}

void KXDetailsWidgetLayout::initRotation(KXAngleEditor* editor)
{
    const KXAreaAbstractList areas = positionableAreas();
    editor->setEnabled(!areas.isEmpty());
    // With several areas the first one decides the display: areas at 30 and 90 degrees show 30.
    // With none, the editor is disabled and keeps its last angle, since first() needs a non-empty
    // list.
    if (!areas.isEmpty())
        editor->setAngle(areas.first()->rotation().degrees());
}

void KXDetailsWidgetLayout::rotateCurrentSelectionTo(const KXAngle& angle)
{
    KXAreaPositioningParameters parameters;
    parameters.setRotation(1, angle);
    // No area list is passed here. The rotation takes the same batch route as the input of the
    // positioning editor, so a change to that function affects both.
    photofunController()->areaPositionController()->applyMovementInstructionsInBatch(parameters);
}
