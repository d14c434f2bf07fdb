/*
 * Connects the controls for colours, spot colour and mirroring with the clipart configuration of
 * an area. refill() reads the area's configuration into myConfiguration and from there into the
 * colour table and the spot colour button. An edit changes myConfiguration first and then calls
 * copyDataToArea(), which runs an undoable command if the area differs. For an area taken from the
 * editor selection, contentChanged() leads back to refill(), so undo and changes made elsewhere
 * show up too; a configuration equal to the copy leaves the table alone.
 */
#include "KXClipartConfigurationWidget.h"

#include "KXAreaMaskable.h"
#include "KXAreaType.h"
#include "KXColorDelegate.h"
#include "KXColorListModel.h"
#include "KXDecorationRegistry.h"
#include "KXGUIWidgetsConfig.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXSpotColorActivationButton.h"
#include "KXTableView.h"
#include "KXUndoCommandAreaSetClipartConfiguration.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

namespace {
const int MIRROR_X = 1;
const int MIRROR_Y = 2;

// Gives null for no area and for an area that is on no page, so callers have to test the result.
KXScene* sceneOf(const KXAreaAbstract* area)
{
    return area && area->page() ? area->page()->scene() : nullptr;
}
}

// The model is created in the initialiser list because createColorView() already attaches it to
// the table.
KXClipartConfigurationWidget::KXClipartConfigurationWidget(QWidget* parent)
    : QWidget(parent), myModel(new KXColorListModel(this))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(29, 0, 0, 0);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    grid->addWidget(createColorView(this), 0, 0, Qt::AlignLeft);
    grid->addWidget(createSpotColorBox(this), 1, 0, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("<hr>"), this), 2, 0, 1, 2);
    grid->addWidget(createToolBox(this), 3, 0);
    grid->setColumnStretch(1, 1);
    connect(myModel, &KXColorListModel::colorReplacementChanged, this,
            &KXClipartConfigurationWidget::updateColorReplacement);
    // Needs the table and the spot colour button, so it comes last. There is no area yet, which
    // leaves the spot colour button hidden and disabled.
    refill();
}

KXTableView* KXClipartConfigurationWidget::createColorView(QWidget* parent)
{
    myColorView = new KXTableView(parent);
    myColorView->setModel(myModel);
    myColorView->setCornerButtonEnabled(false);
    myColorView->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    // One delegate draws both columns as swatches; only column 1 is editable.
    auto* delegate = new KXColorDelegate(myColorView, true);
    myColorView->setItemDelegateForColumn(0, delegate);
    myColorView->setItemDelegateForColumn(1, delegate);
    myColorView->setSelectionMode(QAbstractItemView::SingleSelection);
    myColorView->setSelectionBehavior(QAbstractItemView::SelectRows);
    myColorView->horizontalHeader()->setSectionsClickable(false);
    myColorView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    myColorView->verticalHeader()->hide();
    myColorView->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A click on a source colour undoes its replacement, see colorClicked().
    connect(myColorView, &QAbstractItemView::clicked, this, &KXClipartConfigurationWidget::colorClicked);
    myColorView->setObjectName(QStringLiteral("colorTableView"));
    return myColorView;
}

KXSpotColorActivationButton* KXClipartConfigurationWidget::createSpotColorBox(QWidget* parent)
{
    mySpotColorButton = new KXSpotColorActivationButton(parent);
    mySpotColorButton->setObjectName(QStringLiteral("spotColorCheckBox"));
    connect(mySpotColorButton, &QAbstractButton::clicked, this, &KXClipartConfigurationWidget::updateSpotColor);
    connect(KXPhotoFunController::instance(), &KXPhotoFunController::spotColorChanged, mySpotColorButton,
            &KXSpotColorActivationButton::setSpotColor);
    return mySpotColorButton;
}

QToolBar* KXClipartConfigurationWidget::createToolBox(QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    bar->addAction(createXMirrorAction(bar));
    bar->addAction(createYMirrorAction(bar));
    bar->addSeparator();
    bar->addAction(createSaveAction(bar));
    // GUI tests find the buttons by the names of their actions.
    for (QAction* action : bar->actions()) {
        // The tool bar makes the button when the action is added, so this loop has to follow all
        // the addAction() calls.
        if (QWidget* button = bar->widgetForAction(action))
            button->setObjectName(action->objectName());
    }
    return bar;
}

// The action belongs to the parent passed in, while its trigger goes to a slot of this widget.
QAction* KXClipartConfigurationWidget::createAction(QObject* parent, const QString& toolTip, const QString& icon,
                                                    const QString& name, void (KXClipartConfigurationWidget::*slot)())
{
    auto* action = new QAction(parent);
    action->setToolTip(toolTip);
    action->setIcon(KXGUIWidgetsConfig::loadIconById(icon));
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// The axis is the line of reflection: top and bottom change places, although the action's name
// says horizontal.
QAction* KXClipartConfigurationWidget::createXMirrorAction(QObject* parent)
{
    return createAction(parent, tr("An der X-Achse spiegeln (oben <=> unten)"), QStringLiteral("ico_horiz_mirror"),
                        QStringLiteral("mirrorHorizontalAction"), &KXClipartConfigurationWidget::toggleXMirror);
}

// Here left and right change places, under the name vertical.
QAction* KXClipartConfigurationWidget::createYMirrorAction(QObject* parent)
{
    return createAction(parent, tr("An der Y-Achse spiegeln (links <=> rechts)"), QStringLiteral("ico_vert_mirror"),
                        QStringLiteral("mirrorVerticalAction"), &KXClipartConfigurationWidget::toggleYMirror);
}

QAction* KXClipartConfigurationWidget::createSaveAction(QObject* parent)
{
    return createAction(parent, tr("Als Vorlage speichern"), QStringLiteral("ico_save"),
                        QStringLiteral("saveClipartConfigurationButton"), &KXClipartConfigurationWidget::save);
}

void KXClipartConfigurationWidget::showColorView(bool show)
{
    // Remembered because initSpotColorBox() sets the button's visibility again at each refill;
    // without the flag the next refill would bring a hidden button back.
    myShowColorView = show;
    myColorView->setVisible(show);
    mySpotColorButton->setVisible(show && sceneSupportsSpotColor());
}

void KXClipartConfigurationWidget::setArea(KXAreaWithClipart* area)
{
    myArea = area;
    refill();
}

KXAreaWithClipart* KXClipartConfigurationWidget::area() const
{
    return myArea;
}

// Tells whether the model has a valid spot colour, not whether the button is checked or the
// configuration uses it.
bool KXClipartConfigurationWidget::spotColorSelected() const
{
    return myArea && myArea->model() && myArea->model()->spotColor().isValid();
}

KXSpotColor KXClipartConfigurationWidget::decorationPreferredSpotColor() const
{
    return myArea ? myArea->decorationPreferredSpotColor() : KXSpotColor();
}

// The clipart must both prefer a valid spot colour and accept the mix with it. Whether the scene
// permits spot colour is asked separately.
bool KXClipartConfigurationWidget::areaSupportsSpotColor() const
{
    return myArea && decorationPreferredSpotColor().isValid() && myArea->clipartSpotColorMixAcceptable();
}

bool KXClipartConfigurationWidget::sceneSupportsSpotColor() const
{
    const KXScene* scene = sceneOf(myArea);
    return scene && scene->isSpotColorAllowed();
}

bool KXClipartConfigurationWidget::sceneIsSpotColorOnly() const
{
    const KXScene* scene = sceneOf(myArea);
    return scene && scene->isSpotColorOnly();
}

// Without an area this is a default configuration, so refill() needs no special case.
KXClipartConfiguration KXClipartConfigurationWidget::extractConfigurationFromArea() const
{
    return myArea ? myArea->clipartConfiguration() : KXClipartConfiguration();
}

// Follows the selection only if it is exactly one area with a clipart. Two selected cliparts count
// as none, and the panel then falls back to the default configuration.
void KXClipartConfigurationWidget::editorSelectionChanged(const KXAreaAbstractList& theAreas)
{
    KXAreaWithClipart* selected = theAreas.size() == 1 ? qobject_cast<KXAreaWithClipart*>(theAreas.first()) : nullptr;
    // Returning here also prevents a second connection to the same area, which would run
    // updateContent() twice for one change.
    if (selected == myArea)
        return;
    // Has to happen before myArea is replaced, while the former area is still at hand.
    if (myArea)
        disconnect(myArea, &KXAreaAbstract::contentChanged, this, &KXClipartConfigurationWidget::updateContent);
    myArea = selected;
    refill();
    if (myArea)
        connect(myArea, &KXAreaAbstract::contentChanged, this, &KXClipartConfigurationWidget::updateContent);
}

void KXClipartConfigurationWidget::updateContent(KXAreaAbstract* theArea)
{
    // Ignores a report from an area that is no longer the current one.
    if (theArea && theArea == myArea)
        refill();
}

// The order matters: the first call brings myConfiguration up to date and the second reads it.
void KXClipartConfigurationWidget::refill()
{
    initColorListModel();
    initSpotColorBox();
}

void KXClipartConfigurationWidget::initColorListModel()
{
    const KXClipartConfiguration configuration = extractConfigurationFromArea();
    // When the panel's own edit comes back from the area, both are equal and the table is not
    // filled anew in the middle of editing.
    if (configuration != myConfiguration) {
        myConfiguration = configuration;
        myModel->setColors(myConfiguration.colorReplacements());
    }
    if (myArea)
        checkEnableColorTable();
}

void KXClipartConfigurationWidget::initSpotColorBox()
{
    // Keeps the state set here from being taken for a click by the user.
    const QSignalBlocker blocker(mySpotColorButton);
    mySpotColorButton->setVisible(sceneSupportsSpotColor() && myShowColorView);
    mySpotColorButton->setEnabled(areaSupportsSpotColor() && sceneSupportsSpotColor());
    // All three must hold. A configuration with spot colour on is shown unchecked as long as the
    // model has no valid spot colour.
    mySpotColorButton->setChecked(spotColorSelected() && areaSupportsSpotColor() && myConfiguration.spotColorEnabled());
}

void KXClipartConfigurationWidget::checkEnableColorTable()
{
    // A foil hides the colours: with one colour there is nothing to choose.
    const bool onlyFoil = spotColorSelected() && areaSupportsSpotColor() && decorationPreferredSpotColor().isOpaque() &&
                          myConfiguration.spotColorEnabled() && myConfiguration.colorReplacements().size() <= 1;
    // Example: with an opaque spot colour in use, one replaceable colour disables the table and
    // three leave it enabled, unless the scene permits spot colour only.
    myColorView->setEnabled(!onlyFoil && !sceneIsSpotColorOnly());
}

void KXClipartConfigurationWidget::copyDataToArea()
{
    // The comparison with the area keeps an edit without effect from adding an empty undo step.
    if (!myArea || extractConfigurationFromArea() == myConfiguration)
        return;
    KXMacroListOfCommands macro(myArea->model());
    macro.add(new KXUndoCommandAreaSetClipartConfiguration(myArea, myConfiguration));
    macro.execute();
}

void KXClipartConfigurationWidget::updateColorReplacement(const QColor& source, const QColor& target)
{
    // The key is the source colour with its alpha, so two colours that differ only in alpha are
    // replaced separately.
    if (myConfiguration.colorReplacements().value(source.rgba()) == target)
        return;
    myConfiguration.setReplacementColor(source.rgba(), target);
    copyDataToArea();
}

void KXClipartConfigurationWidget::colorClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.column() != 0)
        return;
    const QColor source = myModel->sourceColor(index.row());
    // Resetting means replacing a colour by itself: for red shown as blue, a click on red stores
    // red for red. The table row is reset afterwards.
    updateColorReplacement(source, source);
    myModel->resetColor(index);
}

void KXClipartConfigurationWidget::updateSpotColor(bool on)
{
    if (on == myConfiguration.spotColorEnabled())
        return;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // Opened when the model has no valid spot colour yet. The configuration is switched on
    // afterwards, whatever was done in the menu.
    if (on && editor->model() && !editor->model()->spotColor().isValid())
        editor->openSpotColorMenu();
    myConfiguration.setSpotColorEnabled(on);
    copyDataToArea();
    // An area set through setArea() is not followed, so the table has to be enabled or disabled
    // here and not by a refill.
    checkEnableColorTable();
}

void KXClipartConfigurationWidget::toggleXMirror()
{
    myConfiguration.toggleMirrorRule(MIRROR_X);
    copyDataToArea();
}

void KXClipartConfigurationWidget::toggleYMirror()
{
    myConfiguration.toggleMirrorRule(MIRROR_Y);
    copyDataToArea();
}

void KXClipartConfigurationWidget::resetConfiguration()
{
    myConfiguration.reset();
    // Needed here, because after the copy the area equals myConfiguration and initColorListModel()
    // would skip the table.
    myModel->setColors(myConfiguration.colorReplacements());
    copyDataToArea();
}

// Saves the panel's configuration as a template of the kind that fits the area. A clipart area is
// tested first, then a mask frame, then a plain mask; only the clipart area is switched to its new
// template.
void KXClipartConfigurationWidget::save()
{
    if (!myArea)
        return;
    KXDecorationRegistry* registry = KXDecorationRegistry::instance();
    // A separate copy, since changing the area below can refill the panel and overwrite
    // myConfiguration.
    const KXClipartConfiguration configuration = myConfiguration;
    const KXConfiguredDecoration clipart = myArea->configuredClipart();
    const auto* maskable = qobject_cast<KXAreaMaskable*>(myArea);
    if (myArea->isOfType(KXAreaTypeClipart)) {
        // The area is switched only if the key is valid and the registry finds the template. It
        // then gets a default configuration, because the edited one was saved with the template.
        const KXJigKey key = registry->saveClipartTemplate(registry->decoration(clipart.designElementID()), configuration);
        // Set outside any macro: switching to the saved template is no undo step.
        if (key.isValid() && registry->findClipart(key))
            myArea->setConfiguredClipart(KXConfiguredDecoration(key.designElementID(), KXClipartConfiguration(), false));
    } else if (maskable && maskable->hasMaskFrame()) {
        registry->saveMaskFrameTemplate(registry->decoration(clipart.designElementID()), configuration);
    } else if (maskable && maskable->hasMask()) {
        // The area's clipart is its masked frame, empty here: the mask is
        // kept apart from it, so the mask is what is saved (saving the empty
        // clipart would save no template at all). Without a mask there is
        // nothing to save.
        registry->saveMaskTemplate(KXConfiguredDecoration(maskable->mask(), configuration));
    }
}
