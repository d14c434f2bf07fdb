/*
 * Builds one configuration widget per decoration part and translates between them and whole
 * decorations. A change in a widget goes through the signal mapper, which turns the sender into a
 * part number, to userChangedTheDecoration, which emits the complete current decoration together
 * with that part. In the other direction setDecorations fills the widgets with the editor's own
 * signals blocked. Requests to apply, save, load or reset arrive with their part and go either to
 * the host as a signal or to KXModelBaseSettings. The constructor must have built all four widgets
 * before the setters are used, as these do not check the pointers.
 */
#include "KXAreaDecorationEditor.h"

#include "KXBorderConfigurationWidget.h"
#include "KXCornersConfigurationEditorWidget.h"
#include "KXDisclosureGroup.h"
#include "KXModelBaseSettings.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXShadowConfigurationWidget.h"
#include "KXTransparencyConfigurationWidget.h"

#include <QVariant>
#include <QVBoxLayout>

KXAreaDecorationEditor::KXAreaDecorationEditor(QWidget* parent) : QWidget(parent)
{
    connect(&signalMapper, &QSignalMapper::mappedInt, this, &KXAreaDecorationEditor::userChangedTheDecoration);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The calls fix the order from top to bottom. The stretch has to follow them, since addEditor
    // appends to the same layout; it takes up spare height below the groups.
    addEditor(KXAreaDecorationPart::Border, false);
    addEditor(KXAreaDecorationPart::Shadow, false);
    addEditor(KXAreaDecorationPart::Transparency, false);
    addEditor(KXAreaDecorationPart::Corners, true);
    layout->addStretch(2);
    setObjectName(QStringLiteral("areaDecorationEditor"));

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // Without a navigation controller this connection is skipped; the spot color then follows
    // configureSpotColor and spotColorChanged alone.
    if (KXPageNavigationController* navigation = editor->pageNavigationController())
        connect(navigation, &KXPageNavigationController::currentSceneChanged, this,
                &KXAreaDecorationEditor::sceneChanged);
    connect(editor, &KXPhotoFunController::spotColorChanged, this, &KXAreaDecorationEditor::spotColorChangedByUser);
}

// Creates group and widget for one part and registers the widget twice: in the mapper for its
// change signal and in the map for lookup by part. The layouts reparent what is added to them, so
// the group ends up owned by this editor and the widget by the group's content widget.
void KXAreaDecorationEditor::addEditor(const KXAreaDecorationPart& part, bool isLast)
{
    auto* group = new KXDisclosureGroup(KXDisclosureType(part.encode()), this, !isLast);
    group->contentWidget()->setProperty("cssstyle", QStringLiteral("DockWidgetBackgroundStyle"));
    auto* contentLayout = new QVBoxLayout(group->contentWidget());
    contentLayout->setContentsMargins(0, 0, 0, 0);
    KXDecorationConfigurationWidget* widget = createEditor(group, part);
    setupSignalForwarding(widget);
    // The mapper finds the number by the sending object, so the mapping must be for the widget
    // that emits configChanged. Signals sent before this line, such as during the widget's
    // construction, have no mapping and are dropped.
    signalMapper.setMapping(widget, part.value());
    contentLayout->addWidget(widget);
    layout()->addWidget(group);
    editors.insert(part, widget);
}

// Besides returning the widget, sets the typed member that the getters and setters use.
// configChanged is connected here because it is taken from the concrete classes, while
// setupSignalForwarding handles the signals of the common base.
KXDecorationConfigurationWidget* KXAreaDecorationEditor::createEditor(KXDisclosureGroup* group,
                                                                      const KXAreaDecorationPart& part)
{
    switch (part.value()) {
    case KXAreaDecorationPart::Border:
        borderEditor = new KXBorderConfigurationWidget(group, KXBorderConfig(), false, false, KXSpotColor(0));
        connect(borderEditor, &KXBorderConfigurationWidget::spotColorTriggered, this,
                &KXAreaDecorationEditor::spotColorTriggered);
        connect(borderEditor, &KXBorderConfigurationWidget::configChanged, &signalMapper,
                QOverload<>::of(&QSignalMapper::map));
        return borderEditor;
    case KXAreaDecorationPart::Shadow:
        shadowEditor = new KXShadowConfigurationWidget(group, KXShadowConfig());
        connect(shadowEditor, &KXShadowConfigurationWidget::configChanged, &signalMapper,
                QOverload<>::of(&QSignalMapper::map));
        return shadowEditor;
    case KXAreaDecorationPart::Transparency:
        transparencyEditor = new KXTransparencyConfigurationWidget(group, 1.0);
        connect(transparencyEditor, &KXTransparencyConfigurationWidget::configChanged, &signalMapper,
                QOverload<>::of(&QSignalMapper::map));
        return transparencyEditor;
    case KXAreaDecorationPart::Corners:
        cornersEditor = new KXCornersConfigurationEditorWidget(group, KXCornersConfiguration());
        connect(cornersEditor, &KXCornersConfigurationEditorWidget::configChanged, &signalMapper,
                QOverload<>::of(&QSignalMapper::map));
        return cornersEditor;
    // Expects exactly one part. A combination of flags matches no case either and ends in qFatal,
    // which aborts the program.
    default:
        qFatal("bitte diesen Fall implementieren!");
    }
    return nullptr;
}

// These signals carry their part themselves, so they need no mapper and reach the slots directly.
void KXAreaDecorationEditor::setupSignalForwarding(KXDecorationConfigurationWidget* widget)
{
    connect(widget, &KXDecorationConfigurationWidget::wantToApplyToOtherObjects, this,
            &KXAreaDecorationEditor::forwardApplyToOthers);
    connect(widget, &KXDecorationConfigurationWidget::wantToSaveToPreferences, this,
            &KXAreaDecorationEditor::forwardSavePreferences);
    connect(widget, &KXDecorationConfigurationWidget::wantToLoadFromPreferences, this,
            &KXAreaDecorationEditor::forwardLoadPreferences);
    connect(widget, &KXDecorationConfigurationWidget::wantToResetToFactoryDefaults, this,
            &KXAreaDecorationEditor::forwardPreferencesToFactoryDefaults);
}

void KXAreaDecorationEditor::setDecorations(const QList<KXAreaDecoration>& decorations)
{
    // Filling the widgets may make them report changes. With this object's signals blocked,
    // userChangedTheDecoration may still run, but its decorationChanged does not get out, so the
    // host does not take a new selection for an edit by the user.
    const bool wasBlocked = blockSignals(true);
    QList<KXBorderConfig> borders;
    QList<KXShadowConfig> shadows;
    QList<KXCornersConfiguration> corners;
    for (const KXAreaDecoration& decoration : decorations) {
        borders.append(decoration.borderConfig());
        shadows.append(decoration.shadowConfig());
        corners.append(decoration.cornersConfiguration());
    }
    // Each widget gets the values of all decorations, in the same order, so index 2 means the same
    // area in each list. An empty selection passes empty lists.
    borderEditor->setBorders(borders);
    shadowEditor->setShadows(shadows);
    transparencyEditor->setAlphas(decorations);
    cornersEditor->setCorners(corners);
    // Puts back the earlier state instead of plain false, so that a caller who had already blocked
    // the signals keeps them blocked.
    blockSignals(wasBlocked);
}

void KXAreaDecorationEditor::enableTabsByAbilities(int abilities)
{
    // Abilities and parts are different sets of flags, so they are converted before the
    // comparison. If the mask holds Border and Shadow, those two widgets are told true,
    // Transparency and Corners false.
    const KXAreaDecorationPart mask = KXAreaDecorationPart::fromAbilities(abilities);
    for (auto it = editors.cbegin(); it != editors.cend(); ++it)
        it.value()->setAreaAbilitiesMatch(mask.intersects(it.key()));
}

KXAreaDecoration KXAreaDecorationEditor::currentDecoration() const
{
    // None of the four widgets supplies the fourth argument, so it is fixed at false.
    return KXAreaDecoration(currentBorderConfig(), currentShadowConfig(), currentAlpha(), false,
                            currentCornersConfiguration());
}

// The pointer is null until createEditor has run for this part; a default value stands in until
// then. The three getters below do the same.
KXBorderConfig KXAreaDecorationEditor::currentBorderConfig() const
{
    return borderEditor ? borderEditor->borderConfig() : KXBorderConfig();
}

KXShadowConfig KXAreaDecorationEditor::currentShadowConfig() const
{
    return shadowEditor ? shadowEditor->shadowConfig() : KXShadowConfig();
}

KXCornersConfiguration KXAreaDecorationEditor::currentCornersConfiguration() const
{
    return cornersEditor ? cornersEditor->currentConfiguration() : KXCornersConfiguration();
}

double KXAreaDecorationEditor::currentAlpha() const
{
    return transparencyEditor ? transparencyEditor->alpha() : 1.0;
}

// Passes the scene on unchecked; the two slots that react to the controllers test for null first.
void KXAreaDecorationEditor::configureSpotColor(KXScene* scene)
{
    borderEditor->configureSpotColor(scene);
}

void KXAreaDecorationEditor::updateLock()
{
    cornersEditor->updateLock();
}

void KXAreaDecorationEditor::sceneChanged(KXScene* theCurrentScene)
{
    if (theCurrentScene)
        borderEditor->configureSpotColor(theCurrentScene);
}

void KXAreaDecorationEditor::spotColorChangedByUser()
{
    if (KXScene* scene = KXPhotoFunController::instance()->currentScene())
        borderEditor->configureSpotColor(scene);
}

// whichPart is the number given to the mapper in addEditor, which converts straight back into the
// part.
void KXAreaDecorationEditor::userChangedTheDecoration(int whichPart)
{
    emit decorationChanged(currentDecoration(), KXAreaDecorationPart(whichPart));
}

void KXAreaDecorationEditor::forwardApplyToOthers(const KXAreaDecorationPart& part)
{
    emit changeInOtherTargets(currentDecoration(), part);
}

// Hands over the complete decoration; the part tells the settings what to replace.
void KXAreaDecorationEditor::forwardSavePreferences(const KXAreaDecorationPart& part)
{
    KXModelBaseSettings::instance()->replaceDefaultAreaDecoration(currentDecoration(), part);
}

// Tests flag by flag, so a combination of parts is loaded in one go; widgets of other parts keep
// what they show.
void KXAreaDecorationEditor::forwardLoadPreferences(const KXAreaDecorationPart& part)
{
    const KXAreaDecoration stored = KXModelBaseSettings::instance()->defaultAreaDecoration();
    if (part.testFlag(KXAreaDecorationPart::Border))
        borderEditor->setBorders({stored.borderConfig()});
    if (part.testFlag(KXAreaDecorationPart::Shadow))
        shadowEditor->setShadows({stored.shadowConfig()});
    if (part.testFlag(KXAreaDecorationPart::Transparency))
        transparencyEditor->setAlpha(stored.alpha());
    if (part.testFlag(KXAreaDecorationPart::Corners))
        cornersEditor->setCorners({stored.cornersConfiguration()});
    // Sent after all requested widgets are filled, so that the decoration holds the loaded values
    // and the host gets the whole part mask at once.
    emit decorationChanged(currentDecoration(), part);
}

// The reset has to come first, because loading reads the stored defaults back into the widgets and
// reports them to the host.
void KXAreaDecorationEditor::forwardPreferencesToFactoryDefaults(const KXAreaDecorationPart& part)
{
    KXModelBaseSettings::instance()->resetFactoryDefaults(part);
    forwardLoadPreferences(part);
}

void KXAreaDecorationEditor::userWantsToHitOtherTargets(int whichPart)
{
    emit changeInOtherTargets(currentDecoration(), KXAreaDecorationPart(whichPart));
}

// Shows the factory values without touching the stored defaults, unlike
// forwardPreferencesToFactoryDefaults. It takes a single part: a combination matches no case and
// changes nothing.
void KXAreaDecorationEditor::userWantsToRestoreFactoryDefaults(int whichPart)
{
    switch (whichPart) {
    case KXAreaDecorationPart::Border:
        borderEditor->setBorders({KXModelBaseSettings::factoryBorderConfig()});
        break;
    case KXAreaDecorationPart::Shadow:
        shadowEditor->setShadows({KXModelBaseSettings::factoryShadowConfig()});
        break;
    case KXAreaDecorationPart::Transparency:
        transparencyEditor->setAlpha(KXModelBaseSettings::factoryAlpha());
        break;
    case KXAreaDecorationPart::Corners:
        cornersEditor->setCorners({KXModelBaseSettings::factoryCornersConfig()});
        break;
    default:
        break;
    }
}
