/*
 * Builds the text page from numbered actions and keeps a few of them in step with the selection.
 * The constructor stacks the sections in call order; after that the page only reacts. A changed
 * selection reaches editorSelectionChanged(), which lets the first text area decide the spot
 * colour and vertical tool states. The menu entries log their use and then work on the shared text
 * format controller, except for copying a format, which asks for targets in a dialog and runs as
 * an undo command.
 */
#include "KXDetailsWidgetText.h"

#include "KXActionRegistry.h"
#include "KXAreaText.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDisclosureGroup.h"
#include "KXMacroListOfCommands.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"
#include "KXScene.h"
#include "KXSelectTextFormatTargetsDialog.h"
#include "KXSpotColorActivationButton.h"
#include "KXSquish.h"
#include "KXTextFormatChange.h"
#include "KXTextFormatController.h"
#include "KXUndoCommandAreaSetTextFormat.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const int TAKE_TITLE_TO_SPINE = 520;
const int COLOR_COLUMN_SPACING = 3;
const QString FORMAT_NAME = QStringLiteral("textFormat");

// The usage line of the "Weitere Funktionen" menu.
QString otherTargetsLine(const QString& action)
{
    // For the action "save" this gives "DIALOG:otherTargets ACTION:save NAME:textFormat".
    return QStringLiteral("DIALOG:otherTargets ACTION:%1 NAME:%2").arg(action, FORMAT_NAME);
}
}

KXDetailsWidgetText::KXDetailsWidgetText(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addFontObjects();
    addColorObjects();
    addAlignmentObjects();
    addOtherTargets();
    addSpacerItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Minimum));
    addTakeTitleToSpineOption();
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetText"));
}

void KXDetailsWidgetText::addFontObjects()
{
    createDisclosureToolBox(KXDisclosureFont, {{106}, {162, 309, 308, 0, 17, 18, 19}}, true);
}

void KXDetailsWidgetText::addColorObjects()
{
    QWidget* content = createItem(KXDisclosureTextColors, true);
    QGridLayout* grid = createGridLayout(content);
    grid->addWidget(new QLabel(tr("Textfarbe"), content), 0, 0);
    grid->addWidget(createToolBox(content, {107}), 0, 1);
    grid->addWidget(createSpotColorActivationButton(content), 0, 2);
    grid->addWidget(new QLabel(tr("Hintergrund"), content), 1, 0);
    grid->addWidget(createToolBox(content, {132}), 1, 1);
    grid->addWidget(new QLabel(tr("Kontur"), content), 2, 0);
    grid->addWidget(createToolBox(content, {513}), 2, 1);
    grid->addWidget(createToolBox(content, {514}), 2, 2);
    // The empty fourth column takes the spare width, so labels and tools stay together on the
    // left.
    grid->setColumnStretch(3, 1);
    // Close columns keep the three rows within a narrow dock's width.
    grid->setHorizontalSpacing(COLOR_COLUMN_SPACING);
    // With the page as receiver, Qt drops the connection when the page is destroyed, although the
    // manager lives on.
    connect(KXDetailsDockWidgetManager::instance(), &KXDetailsDockWidgetManager::selectedAreasChanged, this,
            &KXDetailsWidgetText::editorSelectionChanged);
}

void KXDetailsWidgetText::addAlignmentObjects()
{
    QWidget* content = createItem(KXDisclosureTextAlignment, true);
    QGridLayout* grid = createGridLayout(content);
    // The tool row spans both columns; in the first column alone its width would push the two
    // controls below far away from their labels.
    grid->addWidget(createToolBox(content, {13, 16, 14, 15, 373, 374, 375}), 0, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Zeilenabstand"), content), 1, 0);
    grid->addWidget(createToolBox(content, {522}), 1, 1);
    grid->addWidget(new QLabel(tr("Innenabstand"), content), 2, 0);
    grid->addWidget(createToolBox(content, {515}), 2, 1);
    grid->setColumnStretch(2, 1);
}

void KXDetailsWidgetText::addOtherTargets()
{
    QWidget* content = createItem();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* indented = new QVBoxLayout;
    indented->setContentsMargins(29, 0, 0, 0);
    indented->addWidget(createTextToOtherTargetsButton(content), 0, Qt::AlignLeft);
    column->addLayout(indented);
    column->addSpacing(10);
    auto* line = new QLabel(content);
    // A label without text, held to one pixel in height, serves as the dividing line; its look
    // comes from the style property set below.
    line->setMaximumHeight(1);
    line->setObjectName(QStringLiteral("finishingLine"));
    line->setProperty("cssstyle", QStringLiteral("finishingLine"));
    column->addWidget(line);
}

void KXDetailsWidgetText::addTakeTitleToSpineOption()
{
    const QPair<KXDisclosureGroup*, QWidget*> group = createDisclosureGroup(KXDisclosureSpineTitle, true);
    mySpineGroup = group.first;
    QAction* spine = action(TAKE_TITLE_TO_SPINE);
    spine->setCheckable(true);
    spine->setChecked(false);
    // The lambda captures this local copy instead of the page, so it depends on nothing but the
    // action and the group, and the group is also the connection's receiver.
    KXDisclosureGroup* spineGroup = mySpineGroup;
    // The option is there only while it can be used; the connection goes
    // with the action, or with the page when it goes first.
    connect(spine, &QAction::changed, spineGroup, [spine, spineGroup] { spineGroup->setVisible(spine->isEnabled()); });
    // changed() reports later changes only, so the starting visibility has to be set by hand.
    spineGroup->setVisible(spine->isEnabled());
    QGridLayout* grid = createGridLayout(group.second);
    grid->addWidget(createToolBox(group.second, {TAKE_TITLE_TO_SPINE}), 0, 0);
}

QPushButton* KXDetailsWidgetText::createTextToOtherTargetsButton(QWidget* parent)
{
    auto* button = new QPushButton(tr("Weitere Funktionen"), parent);
    KXSquish::setObjectName(button, QStringLiteral("applyToOtherTargetsButton"));
    button->setProperty("cssstyle", QStringLiteral("hyperlinkStyle"));
    button->setCursor(Qt::PointingHandCursor);
    // The button is the menu's parent and deletes it; setMenu() alone would not pass on ownership.
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("applyToOtherTargetsMenu"));
    // Each entry pairs a text with a slot of this page, so the page must outlive the use of the
    // button, whatever parent the button was given.
    const auto entry = [this, menu](const QString& text, void (KXDetailsWidgetText::*slot)()) {
        QAction* item = menu->addAction(text);
        item->setShortcut(QKeySequence());
        connect(item, &QAction::triggered, this, slot);
    };
    entry(tr("Auf weitere Objekte anwenden..."), &KXDetailsWidgetText::applyToOtherObjectsClicked);
    menu->addSeparator();
    entry(tr("Als Standard speichern"), &KXDetailsWidgetText::saveToPreferencesClicked);
    entry(tr("Standard laden"), &KXDetailsWidgetText::loadFromPreferencesClicked);
    entry(tr("Standard zurücksetzen"), &KXDetailsWidgetText::setPreferencesToFactoryDefaultsClicked);
    button->setMenu(menu);
    return button;
}

void KXDetailsWidgetText::editorSelectionChanged(const KXAreaAbstractList& theAreas)
{
    // A selection without text areas leaves the tools in their last state.
    const QList<KXAreaText*> texts = theAreas.filter<KXAreaText>();
    if (texts.isEmpty())
        return;
    // The first text area speaks for the whole selection, even if the others differ in spot colour
    // or restrictions.
    KXAreaText* first = texts.first();
    const bool restricted = first->restrictsTextFormatting();
    // An area may be without a page; the scene is then null and the spot colour button is disabled
    // below.
    const KXScene* scene = first->page() ? first->page()->scene() : nullptr;
    setSpotColorChecked(first->spotColorApplied());
    // The button needs a scene that allows spot colour but is not limited to it, and an
    // unrestricted area. A scene with spot colour only therefore shows the checked state but
    // offers no switch.
    setSpotColorEnabled(scene && scene->isSpotColorAllowed() && !restricted && !scene->isSpotColorOnly());
    // These are the last three tools of the row built in addAlignmentObjects(); the other four are
    // not touched here.
    for (int type : {373, 375, 374})
        actionRegistry()->setActionEnabled(type, !restricted);
}

void KXDetailsWidgetText::applyToOtherObjectsClicked()
{
    legacyLog(otherTargetsLine(QStringLiteral("applyToOtherObjects")));
    // The format is a local copy, so the outline set below does not alter the controller's current
    // format.
    KXTextFormat format = KXTextFormatController::instance()->currentTextFormat();
    const QList<KXAreaText*> texts = KXPhotoFunController::instance()->selectedAreas().filter<KXAreaText>();
    // The outline is taken from the first selected text area; without one the format keeps the
    // outline it came with.
    if (!texts.isEmpty())
        format.setOutline(texts.first()->outlineConfig());
    auto* dialog = new KXSelectTextFormatTargetsDialog(parentWidget(), KXPhotoFunController::instance()->currentScene(),
                                                       format);
    // Only an accepted dialog changes anything. Its targets and the chosen format changes are read
    // before it is deleted, which happens on both paths.
    if (KXRequest::execDialog(dialog)) {
        const KXAreaAbstractList targets = dialog->targetAreas();
        // The whole copy is one undo step.
        KXMacroListOfCommands macro(targets.isEmpty() ? nullptr : targets.first()->model());
        macro.add(new KXUndoCommandAreaSetTextFormat(targets, KXTextFormatChange(format, dialog->formatChanges())));
        macro.execute();
    }
    delete dialog;
}

void KXDetailsWidgetText::saveToPreferencesClicked()
{
    legacyLog(otherTargetsLine(QStringLiteral("save")));
    KXTextFormatController::instance()->savePreferences();
}

void KXDetailsWidgetText::loadFromPreferencesClicked()
{
    legacyLog(otherTargetsLine(QStringLiteral("load")));
    // Shares the public slot, which other callers can use to load the defaults without writing a
    // usage line.
    loadPreferences();
}

void KXDetailsWidgetText::setPreferencesToFactoryDefaultsClicked()
{
    legacyLog(otherTargetsLine(QStringLiteral("reset")));
    KXTextFormatController::instance()->resetToFactoryDefault();
}

void KXDetailsWidgetText::loadPreferences()
{
    KXTextFormatController::instance()->loadPreferences();
}
