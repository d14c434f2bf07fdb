/*
 * Shows the column headers, colours and fonts of a single selected calendarium and writes edits
 * back as undoable commands. A selection or content change runs updateContent(), which fills the
 * editors; an editor's signal runs the matching update method, which hands a list with the current
 * area to the same copy method that serves the "other targets" buttons. A guard held during the
 * filling keeps the editors' signals from being written back as edits. Targets pass
 * filterReasonableTargets() before commands are built, so a calendarium of another type is left
 * alone.
 */
#include "KXDetailsWidgetCalendarium.h"

#include "KXIconRegistry.h"

#include "KXAreaCalendarium.h"
#include "KXCalendarHolidayConfigWidget.h"
#include "KXCalendariumColorSchemaEditor.h"
#include "KXCalendariumColorSchemaRegistry.h"
#include "KXCalendariumColumnHeadersEditor.h"
#include "KXCalendariumFontEditor.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDialogController.h"
#include "KXDisclosureGroup.h"
#include "KXMacroListOfCommands.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"
#include "KXScene.h"
#include "KXSelectCalendariumTargetsDialog.h"
#include "KXSquish.h"
#include "KXUndoCommandAreaSetCalendariumColorSchema.h"
#include "KXUndoCommandAreaSetCalendariumColumnHeaders.h"
#include "KXUndoCommandAreaSetCalendariumFontSettings.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Builds one undo step of a command per target; nothing without targets.
template <class Command, class Value>
void copyTo(const Value& value, const KXAreaAbstractList& targets)
{
    // first() below needs at least one element, and returning here also avoids an empty undo step.
    if (targets.isEmpty())
        return;
    KXMacroListOfCommands macro(targets.first()->model());
    // The unchecked cast relies on the caller having filtered the list down to calendariums, as
    // filterReasonableTargets() does.
    for (KXAreaAbstract* area : targets)
        macro.add(new Command(static_cast<KXAreaCalendarium*>(area), value));
    macro.execute();
}
}

KXDetailsWidgetCalendarium::KXDetailsWidgetCalendarium(QWidget* parent) : KXDetailsWidgetCalendarBase(parent)
{
    // The calls fix the order of the sections on screen, with the stretch last. They also create
    // the editors and the menu action that the slots use without a null check, so none may be left
    // out.
    addHolidayConfig();
    addColumnHeaders();
    addColorization();
    addFontSettings();
    addPersonalEntries();
    addStretch();
    // Connected after the sections are built, since a selection arriving earlier would find no
    // editors to fill.
    connect(KXDetailsDockWidgetManager::instance(), &KXDetailsDockWidgetManager::selectedAreasChanged, this,
            &KXDetailsWidgetCalendarium::editorSelectionChanged);
    setObjectName(QStringLiteral("detailsWidgetCalendarium"));
}

void KXDetailsWidgetCalendarium::addHolidayConfig()
{
    myHolidayWidget = createHolidayConfigSection();
    // The colour editor does not exist yet, so its two signals are taken by way of the page:
    // addColorization() forwards them to the page's signals and these reach the holiday widget.
    connect(this, &KXDetailsWidgetCalendarium::vacationsLikeSaturdaysChangedByUser, myHolidayWidget,
            &KXCalendarHolidayConfigWidget::possiblyAutoCheckVacations);
    connect(this, &KXDetailsWidgetCalendarium::holidaysLikeSundaysChangedByUser, myHolidayWidget,
            &KXCalendarHolidayConfigWidget::possiblyAutoCheckHolidays);
    connect(myHolidayWidget, &KXCalendarHolidayConfigWidget::showWeekDaysChanged, this,
            &KXDetailsWidgetCalendarium::updateContent);
}

void KXDetailsWidgetCalendarium::addColumnHeaders()
{
    const QPair<KXDisclosureGroup*, QWidget*> group = createDisclosureGroup(KXDisclosureColumnHeaders, true);
    // Kept because updateContent() hides the whole group for an appearance without column headers.
    myColumnHeadersGroup = group.first;
    QVBoxLayout* column = createVBoxLayout(group.second);
    myColumnHeadersEditor = new KXCalendariumColumnHeadersEditor(group.second);
    column->addWidget(myColumnHeadersEditor);
    column->addWidget(createColumnsToOtherTargetsButton(group.second), 0, Qt::AlignLeft);
    connect(myColumnHeadersEditor, &KXCalendariumColumnHeadersEditor::headersChanged, this,
            &KXDetailsWidgetCalendarium::updateColumnHeaders);
}

void KXDetailsWidgetCalendarium::addColorization()
{
    const QPair<KXDisclosureGroup*, QWidget*> group = createDisclosureGroup(KXDisclosureCalendarColors, true);
    QVBoxLayout* column = createVBoxLayout(group.second);
    column->addWidget(createSelectColorSchemaButton(group.second), 0, Qt::AlignLeft);
    myColorSchemaEditor = new KXCalendariumColorSchemaEditor(group.second);
    column->addWidget(myColorSchemaEditor);
    column->addWidget(createColorsToOtherTargetsButton(group.second), 0, Qt::AlignLeft);
    connect(myColorSchemaEditor, &KXCalendariumColorSchemaEditor::schemaChanged, this,
            &KXDetailsWidgetCalendarium::updateColorSchema);
    // Signal to signal: the page passes the user's choice on to the holiday widget connected in
    // addHolidayConfig().
    connect(myColorSchemaEditor, &KXCalendariumColorSchemaEditor::vacationsLikeSaturdaysChangedByUser, this,
            &KXDetailsWidgetCalendarium::vacationsLikeSaturdaysChangedByUser);
    connect(myColorSchemaEditor, &KXCalendariumColorSchemaEditor::holidaysLikeSundaysChangedByUser, this,
            &KXDetailsWidgetCalendarium::holidaysLikeSundaysChangedByUser);
}

void KXDetailsWidgetCalendarium::addFontSettings()
{
    const QPair<KXDisclosureGroup*, QWidget*> group = createDisclosureGroup(KXDisclosureCalendarFonts, true);
    QVBoxLayout* column = createVBoxLayout(group.second);
    myFontEditor = new KXCalendariumFontEditor(group.second);
    column->addWidget(myFontEditor);
    column->addWidget(createFontSettingsToOtherTargetsButton(group.second), 0, Qt::AlignLeft);
    connect(myFontEditor, &KXCalendariumFontEditor::fontSettingsChanged, this,
            &KXDetailsWidgetCalendarium::updateFontSettings);
}

QPushButton* KXDetailsWidgetCalendarium::createSelectColorSchemaButton(QWidget* parent)
{
    auto* button = new QPushButton(tr("Farbkombination ändern…"), parent);
    button->setObjectName(QStringLiteral("selectColorSchemaButton"));
    KXIconRegistry::setIcon(button, QStringLiteral("ico_multicolor"));
    button->setProperty("cssstyle", QStringLiteral("addEntryButton"));
    // The same slot as the menu's load entry, so both ways open the same dialog.
    connect(button, &QPushButton::clicked, this, &KXDetailsWidgetCalendarium::startCalendariumSchemaSelectionDialog);
    return button;
}

QPushButton* KXDetailsWidgetCalendarium::createColorsToOtherTargetsButton(QWidget* parent)
{
    auto* button = new QPushButton(tr("Weitere Funktionen"), parent);
    KXSquish::setObjectName(button, QStringLiteral("applyToOtherTargetsButton"));
    button->setProperty("cssstyle", QStringLiteral("hyperlinkStyle"));
    button->setCursor(Qt::PointingHandCursor);
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("calendarColorsMenu"));
    // Kept as a member because setCurrentScene() switches this entry by scene; the save and load
    // entries stay as they are.
    myCopyColorsAction = menu->addAction(tr("Auf weitere Objekte anwenden..."));
    connect(myCopyColorsAction, &QAction::triggered, this, &KXDetailsWidgetCalendarium::copyColorsToOtherTargets);
    menu->addSeparator();
    QAction* save = menu->addAction(tr("Farbkombination speichern"));
    save->setShortcut(QKeySequence());
    connect(save, &QAction::triggered, this, &KXDetailsWidgetCalendarium::saveThisColorSchema);
    QAction* load = menu->addAction(tr("Farbkombination laden"));
    load->setShortcut(QKeySequence());
    connect(load, &QAction::triggered, this, &KXDetailsWidgetCalendarium::startCalendariumSchemaSelectionDialog);
    button->setMenu(menu);
    return button;
}

QPushButton* KXDetailsWidgetCalendarium::createFontSettingsToOtherTargetsButton(QWidget* parent)
{
    QPushButton* button = createOtherTargetsButton(parent);
    connect(button, &QPushButton::clicked, this, &KXDetailsWidgetCalendarium::copyFontSettingsToOtherTargets);
    return button;
}

QPushButton* KXDetailsWidgetCalendarium::createColumnsToOtherTargetsButton(QWidget* parent)
{
    QPushButton* button = createOtherTargetsButton(parent);
    connect(button, &QPushButton::clicked, this, &KXDetailsWidgetCalendarium::copyColumnsToOtherTargets);
    return button;
}

void KXDetailsWidgetCalendarium::setCurrentScene(KXScene* theScene)
{
    // The base class handles the spot colour button and has to be called, because this override
    // receives the scene signal in its place.
    KXDetailsWidgetCalendarBase::setCurrentScene(theScene);
    // Copying colours is off on a cover and without a scene. The buttons for fonts and column
    // headers are not touched here.
    myCopyColorsAction->setEnabled(theScene && !theScene->isCover());
}

void KXDetailsWidgetCalendarium::editorSelectionChanged(const KXAreaAbstractList& theSelection)
{
    // The size is tested before first() is called. No selection, several areas or one area of
    // another kind all give null.
    KXAreaCalendarium* area =
        theSelection.size() == 1 ? qobject_cast<KXAreaCalendarium*>(theSelection.first()) : nullptr;
    // Selecting the same area again must not connect a second time, or each change would refresh
    // the editors twice.
    if (area == myCurrentArea)
        return;
    // Without this the area left behind would go on refreshing the page with each of its changes.
    if (myCurrentArea)
        disconnect(myCurrentArea, &KXAreaAbstract::contentChanged, this, &KXDetailsWidgetCalendarium::updateContent);
    myCurrentArea = area;
    if (area)
        connect(area, &KXAreaAbstract::contentChanged, this, &KXDetailsWidgetCalendarium::updateContent);
    // With a null area this returns at once and the editors keep their last values; canEdit() then
    // stops edits from going anywhere.
    updateContent();
}

void KXDetailsWidgetCalendarium::updateContent()
{
    // The guard also stops a nested call: a contentChanged that arrives while the editors are
    // being filled is dropped.
    if (!myCurrentArea || !myUpdateGuard.tryAcquire())
        return;
    // A local copy, so the override set below affects what the editor shows and not the area.
    KXCalendariumAppearance appearance = myCurrentArea->appearance();
    // Calendar weeks are the calendar's choice; the area itself stays as it is.
    if (myCurrentArea->contentConfig().hasFeatures(KXCalendariumFeatureCalendarWeeks))
        appearance.setOverrideShowCalendarWeek(true);
    myColorSchemaEditor->setAppearance(appearance);
    myFontEditor->setFontSettings(appearance.fontSettings());
    myColumnHeadersEditor->setColumnHeaders(appearance.columnHeadersList());
    myColumnHeadersGroup->setVisible(appearance.hasColumnHeaders());
    // Has to be reached on each path after tryAcquire(); a return added in between would keep the
    // permit, and canEdit() could refuse edits from then on.
    myUpdateGuard.release();
}

// False without an area and while updateContent() holds the last permit, so that filling an editor
// does not count as an edit by the user.
bool KXDetailsWidgetCalendarium::canEdit() const
{
    return myCurrentArea && myUpdateGuard.available() > 0;
}

void KXDetailsWidgetCalendarium::updateColorSchema(const KXCalendariumColorSchema& theNewSchema)
{
    // A single edit takes the same road as copying to others, with a list of one. The current area
    // passes the filter, as its type equals its own, and the edit becomes one undo step.
    if (canEdit())
        copyColorSchemaTo(theNewSchema, KXAreaAbstractList{myCurrentArea.data()});
}

void KXDetailsWidgetCalendarium::updateFontSettings(const KXCalendariumFontSettings& theNewSettings)
{
    if (canEdit())
        copyFontSettingsTo(theNewSettings, KXAreaAbstractList{myCurrentArea.data()});
}

void KXDetailsWidgetCalendarium::updateColumnHeaders(const QStringList& theNewHeaders)
{
    if (canEdit())
        copyColumnHeadersTo(theNewHeaders, KXAreaAbstractList{myCurrentArea.data()});
}

// Asks for targets among the calendariums of the current scene. A cancelled dialog gives an empty
// list, which the copy methods turn into no command at all.
KXAreaAbstractList KXDetailsWidgetCalendarium::runTargetSelection() const
{
    auto* dialog = new KXSelectCalendariumTargetsDialog(parentWidget(), KXPhotoFunController::instance()->currentScene());
    KXAreaAbstractList targets;
    // The targets are read before the dialog is deleted, as they come from the dialog itself.
    if (KXRequest::execDialog(dialog))
        targets = dialog->targetAreas();
    delete dialog;
    return targets;
}

void KXDetailsWidgetCalendarium::copyColorsToOtherTargets()
{
    const KXAreaAbstractList targets = runTargetSelection();
    // The area is tested after the dialog, because the selection may change while it is open. Its
    // value is read at this point too, so the copy takes the area's state after the dialog, not
    // before it.
    if (myCurrentArea)
        copyColorSchemaTo(KXCalendariumColorSchema::fromString(myCurrentArea->appearance().colorSchema()), targets);
}

void KXDetailsWidgetCalendarium::copyFontSettingsToOtherTargets()
{
    const KXAreaAbstractList targets = runTargetSelection();
    // Copies the settings stored in the area, not those in the editor's fields.
    if (myCurrentArea)
        copyFontSettingsTo(myCurrentArea->appearance().fontSettings(), targets);
}

void KXDetailsWidgetCalendarium::copyColumnsToOtherTargets()
{
    const KXAreaAbstractList targets = runTargetSelection();
    if (myCurrentArea)
        copyColumnHeadersTo(myCurrentArea->appearance().columnHeadersList(), targets);
}

// Keeps the calendariums whose type equals that of the current area; the rest are dropped
// silently. With a current type of 2, targets of types 2 and 3 and a picture area leave just the
// first. The result holds calendariums alone, which the cast in copyTo() depends on.
KXAreaAbstractList KXDetailsWidgetCalendarium::filterReasonableTargets(const KXAreaAbstractList& areas) const
{
    KXAreaAbstractList kept;
    // Without a current area there is no type to compare with, so the empty list goes back and
    // nothing is changed.
    if (!myCurrentArea)
        return kept;
    const int type = myCurrentArea->appearance().type();
    for (KXAreaAbstract* area : areas) {
        auto* calendarium = qobject_cast<KXAreaCalendarium*>(area);
        if (calendarium && calendarium->appearance().type() == type)
            kept << calendarium;
    }
    return kept;
}

void KXDetailsWidgetCalendarium::copyColorSchemaTo(const KXCalendariumColorSchema& schema,
                                                   const KXAreaAbstractList& targets)
{
    // The command is given the schema as a string, the form in which the appearance holds it, so
    // the value is converted once for the whole list.
    copyTo<KXUndoCommandAreaSetCalendariumColorSchema>(schema.toString(), filterReasonableTargets(targets));
}

void KXDetailsWidgetCalendarium::copyFontSettingsTo(const KXCalendariumFontSettings& settings,
                                                    const KXAreaAbstractList& targets)
{
    // The filter runs here and not in the callers, so a direct edit and a copy to other targets
    // obey the same rule.
    copyTo<KXUndoCommandAreaSetCalendariumFontSettings>(settings, filterReasonableTargets(targets));
}

void KXDetailsWidgetCalendarium::copyColumnHeadersTo(const QStringList& headers, const KXAreaAbstractList& targets)
{
    // Also without targets nothing is built: no empty undo step.
    copyTo<KXUndoCommandAreaSetCalendariumColumnHeaders>(headers, filterReasonableTargets(targets));
}

void KXDetailsWidgetCalendarium::saveThisColorSchema()
{
    // Takes the schema from the editor, not from the area, and saves it by making it visible in
    // the registry. The area and the undo steps are not involved.
    KXCalendariumColorSchemaRegistry::instance()->setVisibility(myColorSchemaEditor->colorSchema(),
                                                                KXCalendariumColorSchemaRegistry::Visible);
}

void KXDetailsWidgetCalendarium::startCalendariumSchemaSelectionDialog()
{
    // No schema is handed over or returned here. If the current area's content changes as a
    // result, its contentChanged signal refreshes the editors.
    KXPhotoFunController::instance()->dialogController()->editContent();
}
