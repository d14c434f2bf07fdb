/*
 * Builds a tool button whose menu offers one checkable action per storyboard location and keeps it
 * in step with the editor settings. A choice in the menu runs through actionFired(), which stores
 * the location, logs it and emits locationChanged(). The way back is updateLocation(), which
 * checks the matching action when the settings report a change from elsewhere. Both directions
 * rely on myLocations, filled while the menu is built.
 */
#include "KXStoryboardLocationConfigurator.h"

#include "KXIconRegistry.h"
#include "KXToolButton.h"

#include "KXEditorSettings.h"
#include "KXLogger.h"
#include "KXModel.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

KXStoryboardLocationConfigurator::KXStoryboardLocationConfigurator(QWidget* parent) : QToolBar(parent)
{
    createViewButton();
    connect(KXEditorSettings::instance(), &KXEditorSettings::storyBoardLocationChanged, this,
            &KXStoryboardLocationConfigurator::updateLocation);
}

void KXStoryboardLocationConfigurator::createViewButton()
{
    auto* button = new KXToolButton(this);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setObjectName(QStringLiteral("StoryboardViewToolButton"));
    button->setProperty("cssstyle", QStringLiteral("StoryboardSwitch"));
    KXIconRegistry::setIcon(button, QStringLiteral("but_control_thumbnails_light"));
    button->setToolTip(tr("Ansicht der Seitenübersicht"));
    button->setMenu(createMenu(button));
    addWidget(button);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QMenu* KXStoryboardLocationConfigurator::createMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    // QMenu shows no tooltips of its actions by default, so the texts set in createAction() would
    // stay unseen without this.
    menu->setToolTipsVisible(true);
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const KXStoryboardLocation current = KXEditorSettings::instance()->storyboardLocation();
    for (const KXStoryboardLocation& location : KXStoryboardLocation::allValues()) {
        QAction* action = createAction(location);
        action->setChecked(location == current);
        menu->addAction(action);
        // The exclusive group unchecks the former action when another is checked; updateLocation()
        // depends on that and unchecks nothing itself.
        group->addAction(action);
    }
    return menu;
}

QAction* KXStoryboardLocationConfigurator::createAction(const KXStoryboardLocation& location)
{
    auto* action = new QAction(location.humanReadableName(), this);
    action->setCheckable(true);
    action->setShortcut(location.hotkey());
    // The two-argument form of arg() fills both places in one pass, so a percent sign in the name
    // is not taken for a placeholder.
    action->setToolTip(tr("%1 (%2)").arg(location.humanReadableName(), location.hotkey().toString(QKeySequence::PortableText)));
    // The action is a child of this toolbar, not of the menu, so the pointer used as key lives on
    // if the menu is deleted.
    myLocations.insert(action, location);
    connect(action, &QAction::triggered, this, &KXStoryboardLocationConfigurator::actionFired);
    return action;
}

QAction* KXStoryboardLocationConfigurator::findAction(const KXStoryboardLocation& location) const
{
    // Searches by value because the hash is keyed by action; a location without an action gives
    // null, which callers must check.
    for (auto it = myLocations.cbegin(); it != myLocations.cend(); ++it) {
        if (it.value() == location)
            return it.key();
    }
    return nullptr;
}

void KXStoryboardLocationConfigurator::actionFired()
{
    // sender() is null when the slot is called directly rather than by a signal; the lookup then
    // falls back to the location of value 0.
    const KXStoryboardLocation location =
        myLocations.value(qobject_cast<QAction*>(sender()), KXStoryboardLocation::fromValue(0));
    KXEditorSettings::instance()->setStoryboardLocation(location);
    const QStringList names = location.encodeAsList();
    KXLogger::instance()->legacyLog(QStringLiteral("TAV ACTION:setStoryBoard VALUE:%1")
                                        .arg(names.isEmpty() ? location.encode() : names.join(QStringLiteral(", "))));
    emit locationChanged(location);
}

void KXStoryboardLocationConfigurator::updateLocation(const KXStoryboardLocation& location)
{
    QAction* action = findAction(location);
    // setChecked() emits toggled() but not triggered(), so following the settings does not run
    // actionFired() and write the setting again.
    if (action && !action->isChecked())
        action->setChecked(true);
}

void KXStoryboardLocationConfigurator::configure(KXModel* model)
{
    // With a single scene, or no model, there is nothing to arrange and the whole toolbar
    // disappears; it takes two scenes to show it.
    setVisible(model && model->scenes().size() > 1);
    if (QAction* full = findAction(KXStoryboardLocation(KXStoryboardLocationEnum::Full)))
        full->setVisible(model && !model->forbidsFullStoryboard());
}
