/*
 * Keeps the decoration editor in step with the selected areas and turns the user's changes into
 * undo commands. Selection and content signals start a timer, whose timeout loads the decorations
 * and combined abilities of the remembered areas into the editor. In the other direction, an edit
 * goes through applyDecoration, either to the remembered selection or to areas picked in a dialog.
 * The selection is remembered as guarded pointers and read back through livingAreas, so deleted
 * areas drop out of both directions.
 */
#include "KXDetailsWidgetDecoration.h"

#include "KXAreaAbstract.h"
#include "KXAreaDecorationEditor.h"
#include "KXAutoDecorationConfigWidget.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXLogger.h"
#include "KXMacroListOfCommands.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"
#include "KXSelectDecorationTargetsDialog.h"
#include "KXUndoCommandAreaSetDecoration.h"

#include <QVBoxLayout>

namespace {
const int REFRESH_DELAY = 50;
const int DECORATION_ABILITIES = 0x27BFFF;
const QString DIALOG = QStringLiteral("DLG:KXSelectDecorationTargetsDialog:");
}

KXDetailsWidgetDecoration::KXDetailsWidgetDecoration(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addConfigEditor();
    addDecoEditor();
    addStretch();
    // With a repeating timer the editor would be reloaded every 50 ms after the first change.
    myRefreshTimer.setSingleShot(true);
    myRefreshTimer.setInterval(REFRESH_DELAY);
    connect(&myRefreshTimer, &QTimer::timeout, this, &KXDetailsWidgetDecoration::reflectChangesInModelNow);
    connect(KXDetailsDockWidgetManager::instance(), &KXDetailsDockWidgetManager::selectedAreasChanged, this,
            &KXDetailsWidgetDecoration::editorSelectionChanged);
    setObjectName(QStringLiteral("detailsWidgetDecoration"));
}

void KXDetailsWidgetDecoration::addConfigEditor()
{
    QWidget* content = createItem(KXDisclosureAutoDecoration, true);
    createVBoxLayout(content)->addWidget(new KXAutoDecorationConfigWidget(content));
}

void KXDetailsWidgetDecoration::addDecoEditor()
{
    QWidget* content = createItem();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    myEditor = new KXAreaDecorationEditor(content);
    column->addWidget(myEditor);
    connect(myEditor, &KXAreaDecorationEditor::decorationChanged, this,
            &KXDetailsWidgetDecoration::updateDecorationsInCurrentSelection);
    connect(myEditor, &KXAreaDecorationEditor::spotColorTriggered, KXPhotoFunController::instance(),
            &KXPhotoFunController::openSpotColorMenu);
    connect(myEditor, &KXAreaDecorationEditor::changeInOtherTargets, this,
            &KXDetailsWidgetDecoration::changeDecorationSomewhereElse);
}

KXAreaAbstractList KXDetailsWidgetDecoration::livingAreas() const
{
    // The result can be shorter than myAreas, so an index into one list must not be used for the
    // other.
    KXAreaAbstractList areas;
    for (const QPointer<KXAreaAbstract>& area : myAreas) {
        if (area)
            areas << area.data();
    }
    return areas;
}

KXAreaAbstractList KXDetailsWidgetDecoration::selectedAreas() const
{
    return livingAreas();
}

KXModel* KXDetailsWidgetDecoration::model() const
{
    // The model is taken from the first area that still exists, and is null when none is left.
    const KXAreaAbstractList areas = livingAreas();
    return areas.isEmpty() ? nullptr : areas.first()->model();
}

KXScene* KXDetailsWidgetDecoration::visibleScene() const
{
    return KXPhotoFunController::instance()->currentScene();
}

void KXDetailsWidgetDecoration::editorSelectionChanged(const KXAreaAbstractList& theSelectedAreas)
{
    // Areas are compared by position: {A, B} followed by {B, A} counts as a new selection. A
    // remembered area that was deleted reads as null, so it matches no living area and the list is
    // rebuilt.
    bool same = theSelectedAreas.size() == myAreas.size();
    for (int i = 0; same && i < myAreas.size(); ++i)
        same = myAreas.at(i) == theSelectedAreas.at(i);
    if (same)
        return;
    // The old connections go first. Otherwise areas that left the selection would still trigger
    // refreshes, and areas that stay in it would be connected twice.
    for (const QPointer<KXAreaAbstract>& area : qAsConst(myAreas)) {
        if (area)
            disconnect(area, &KXAreaAbstract::contentChanged, this, &KXDetailsWidgetDecoration::reflectChangesInModel);
    }
    myAreas.clear();
    for (KXAreaAbstract* area : theSelectedAreas) {
        myAreas << QPointer<KXAreaAbstract>(area);
        connect(area, &KXAreaAbstract::contentChanged, this, &KXDetailsWidgetDecoration::reflectChangesInModel);
    }
    // An empty selection also gets here, so the editor is then given an empty list and no
    // abilities.
    reflectChangesInModel();
}

void KXDetailsWidgetDecoration::reflectChangesInModel()
{
    // A running timer is left alone. Changes at 0, 20 and 40 ms give one refresh at about 50 ms;
    // restarting would move it to 90 ms, and a steady stream of changes could put it off without
    // end.
    if (!myRefreshTimer.isActive())
        myRefreshTimer.start();
}

void KXDetailsWidgetDecoration::reflectChangesInModelNow()
{
    if (!myEditor)
        return;
    const KXAreaAbstractList areas = livingAreas();
    myEditor->setDecorations(areas.decorations());
    myEditor->enableTabsByAbilities(createCombinedAbilities(areas));
}

int KXDetailsWidgetDecoration::createCombinedAbilities(const KXAreaAbstractList& areas) const
{
    // One area with an ability is enough to set its bit. Areas with 0x4001 and 0x4 give 0x5,
    // because 0x4000 lies outside the mask.
    int abilities = 0;
    for (const KXAreaAbstract* area : areas)
        abilities |= area->abilities() & DECORATION_ABILITIES;
    return abilities;
}

void KXDetailsWidgetDecoration::updateDecorationsInCurrentSelection(const KXAreaDecoration& theDecoration,
                                                                    const KXAreaDecorationPart& theInterestingPart)
{
    applyDecoration(livingAreas(), theDecoration, theInterestingPart);
}

void KXDetailsWidgetDecoration::applyDecoration(const KXAreaAbstractList& areas, const KXAreaDecoration& decoration,
                                                const KXAreaDecorationPart& part)
{
    // This check has to come before areas.first() below, which needs a non-empty list.
    if (areas.isEmpty())
        return;
    auto* command = new KXUndoCommandAreaSetDecoration(areas, decoration, part, KXAreaFilter(0, 0));
    // Nothing differs: no empty undo step.
    if (command->count() == 0) {
        delete command;
        return;
    }
    KXMacroListOfCommands macro(areas.first()->model());
    // The command is handed over here; only the early exit above deletes it.
    macro.add(command);
    macro.execute();
}

void KXDetailsWidgetDecoration::changeDecorationSomewhereElse(const KXAreaDecoration& theDecoration,
                                                              const KXAreaDecorationPart& theInterestingPart)
{
    KXLogger::instance()->legacyLog(DIALOG + QStringLiteral("SHOW"));
    // The dialog has no parent, so it is deleted by hand at the end, after both outcomes. Its
    // chosen areas must be read before that, and they replace the remembered selection as the
    // target of the change.
    auto* dialog = new KXSelectDecorationTargetsDialog(nullptr, theInterestingPart, visibleScene());
    if (KXRequest::execDialog(dialog)) {
        KXLogger::instance()->legacyLog(DIALOG + QStringLiteral("ACCEPT"));
        applyDecoration(dialog->effectiveAreas(), theDecoration, theInterestingPart);
    } else {
        KXLogger::instance()->legacyLog(DIALOG + QStringLiteral("CANCEL"));
    }
    delete dialog;
}
