/*
 * Builds each action on first request and hands out the same QAction from then on, so menus, tool
 * bars and windows share its state. action() is the centre: the methods for menus, groups,
 * enabling and checking go through it and may therefore create actions as a side effect. Factories
 * are asked in the order they were added, both for a type and for a group. Factories must be added
 * before the first request for their types, because a placeholder built without one is kept as
 * well.
 */
#include "KXActionRegistry.h"

#include "KXActionCatalogue.h"
#include "KXActionFactoryGUIWidgets.h"
#include "KXProactiveHelpController.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <QWidgetAction>

void KXActionRegistry::setupInstance()
{
    // The framework's factory claims every type from 1000 on, so a factory added after it is not
    // asked for those.
    addActionFactory(new KXActionFactoryGUIWidgets());
}

void KXActionRegistry::addActionFactory(KXActionFactoryAbstract* factory)
{
    // Takes ownership of the factory; null is ignored.
    if (factory)
        myFactories.emplace_back(factory);
}

QList<KXActionFactoryAbstract*> KXActionRegistry::factories() const
{
    QList<KXActionFactoryAbstract*> result;
    for (const auto& factory : myFactories)
        result << factory.get();
    return result;
}

KXActionFactoryAbstract* KXActionRegistry::factoryFor(int actionType) const
{
    for (const auto& factory : myFactories) {
        if (factory->canHandle(actionType))
            return factory.get();
    }
    return nullptr;
}

// Does not return null for a type without a factory: it makes a bare action that carries just its
// number. The setters below rely on this and use the result unchecked. A factory's buildAction
// must return an action for the same reason.
QAction* KXActionRegistry::action(int actionType)
{
    if (QAction* existing = myActions.value(actionType))
        return existing;
    QAction* built = nullptr;
    if (actionType == 0) {
        // Type 0 separates groups of buttons in tool rows.
        built = new QAction();
        built->setSeparator(true);
        built->setObjectName(QStringLiteral("action_0"));
    } else if (KXActionFactoryAbstract* factory = factoryFor(actionType)) {
        QObject* receiver = factory->actionTarget(actionType);
        // Kept in a local because buildAction and connectAction receive a pointer into its data.
        const QByteArray slot = factory->slot(actionType);
        built = factory->buildAction(actionType, receiver, slot.constData());
        // The check mark is set before connecting, so the starting state does not call the
        // receiver's slot.
        if (built->isCheckable())
            built->setChecked(factory->startupCheckCondition(actionType));
        keepDisabledWhileNotBuilt(built, factory, actionType);
        if (factory->isBuilt(actionType))
            factory->connectAction(actionType, built, receiver, slot.constData());
    } else {
        built = new QAction();
        built->setData(actionType);
        built->setObjectName(QStringLiteral("action_%1").arg(actionType));
    }
    myActions.insert(actionType, built);
    return built;
}

void KXActionRegistry::keepDisabledWhileNotBuilt(QAction* action, KXActionFactoryAbstract* factory, int actionType)
{
    // The state rules enable actions by what is selected; an action without
    // its controller must not look usable whatever they decide.
    const auto disableUnlessBuilt = [action, factory, actionType] {
        // Disabling emits changed again and so re-enters this lambda; the isEnabled() test ends
        // that on the second pass. isBuilt is asked each time, so the action can be enabled once
        // the factory answers true.
        if (action->isEnabled() && !factory->isBuilt(actionType))
            action->setEnabled(false);
    };
    disableUnlessBuilt();
    QObject::connect(action, &QAction::changed, action, disableUnlessBuilt);
}

QAction* KXActionRegistry::declaredAction(int actionType)
{
    // Both tests come before action(), which would otherwise build and keep a placeholder for the
    // type.
    if (!KXActionCatalogue::instance()->contains(actionType) || !factoryFor(actionType))
        return nullptr;
    return action(actionType);
}

QString KXActionRegistry::iconIdName(int actionType) const
{
    return KXActionCatalogue::instance()->entry(actionType).icon;
}

QWidgetAction* KXActionRegistry::widgetAction(int actionType)
{
    return qobject_cast<QWidgetAction*>(action(actionType));
}

QList<int> KXActionRegistry::group(int groupNumber) const
{
    for (const auto& factory : myFactories) {
        const QList<int> types = factory->actionsForGroup(groupNumber);
        // The first factory with a non-empty answer decides; lists are not merged.
        if (!types.isEmpty())
            return types;
    }
    return {};
}

QList<QAction*> KXActionRegistry::actions(int groupNumber)
{
    QList<QAction*> result;
    for (int type : group(groupNumber)) {
        if (type != 0)
            result << action(type);
    }
    return result;
}

void KXActionRegistry::addActionsToMenu(const QList<int>& types, QMenu* menu)
{
    if (!menu)
        return;
    for (int type : types) {
        // The action of type 0 is a single shared object, and a widget holds an action only once,
        // so it could not separate a menu in two places. The menu makes a new separator each time.
        if (type == 0)
            menu->addSeparator();
        else
            menu->addAction(action(type));
    }
}

QMenu* KXActionRegistry::createMenu(const QList<int>& types, QWidget* parent, const QString& title)
{
    // With a null parent the menu belongs to the caller.
    auto* menu = new QMenu(title, parent);
    addActionsToMenu(types, menu);
    return menu;
}

void KXActionRegistry::createInvisibleActions(int groupNumber, QWidget* window)
{
    if (!window)
        return;
    // Adding the actions to the window makes their shortcuts work there without showing them in a
    // menu or tool bar.
    for (QAction* groupAction : actions(groupNumber))
        window->addAction(groupAction);
}

void KXActionRegistry::setObjectNameForSquish(QToolBar* toolBar, int actionType)
{
    if (!toolBar)
        return;
    // The tool bar has a widget only for actions it contains; for others this is null and nothing
    // is named. Type 5 gives "toolButton_5".
    if (QWidget* button = toolBar->widgetForAction(action(actionType)))
        button->setObjectName(QStringLiteral("toolButton_%1").arg(actionType));
}

void KXActionRegistry::setObjectNamesForSquish(QToolBar* toolBar, int groupNumber)
{
    for (int type : group(groupNumber)) {
        if (type != 0)
            setObjectNameForSquish(toolBar, type);
    }
}

QList<QAction*> KXActionRegistry::editorContextActions()
{
    return actions(EDITOR_CONTEXT_GROUP);
}

void KXActionRegistry::setActionEnabled(int actionType, bool enabled)
{
    // For an action that is not built, enabling is undone at once by the changed handler from
    // keepDisabledWhileNotBuilt.
    action(actionType)->setEnabled(enabled);
}

void KXActionRegistry::setActionVisible(int actionType, bool visible)
{
    action(actionType)->setVisible(visible);
}

void KXActionRegistry::setGroupEnabled(int groupNumber, bool enabled)
{
    for (QAction* groupAction : actions(groupNumber))
        groupAction->setEnabled(enabled);
}

void KXActionRegistry::checkAction(int actionType, bool checked)
{
    QAction* target = action(actionType);
    if (target->isCheckable())
        target->setChecked(checked);
}

void KXActionRegistry::callAssistantProactiveHelp(const QVariant& advice)
{
    // Stored before it is shown, so the list already holds the advice while showAdvice runs.
    myAssistantAdvices << advice;
    KXProactiveHelpController::instance()->showAdvice(advice);
}
