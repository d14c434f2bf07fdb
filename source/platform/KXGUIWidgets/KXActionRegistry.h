#pragma once

#include "KXActionFactoryAbstract.h"
#include "KXSingleton.h"

#include <QList>
#include <QMap>
#include <QVariant>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QToolBar;
class QWidgetAction;
class QWidget;

// The application's actions: one QAction per action type, built on first
// request by the first factory that handles the type (the program's own
// factory for types below 1000, the framework's for the others). The
// registry owns the factories and the actions.
class KXActionRegistry : public KXSingleton<KXActionRegistry>
{
    friend class KXSingleton<KXActionRegistry>;

public:
    void addActionFactory(KXActionFactoryAbstract* factory);
    QList<KXActionFactoryAbstract*> factories() const;
    KXActionFactoryAbstract* factoryFor(int actionType) const;

    QAction* action(int actionType);
    // The action when the program declares its type, else none: an
    // undeclared one would be a button that does nothing.
    QAction* declaredAction(int actionType);
    // The action as a widget action; null when the type has none.
    QWidgetAction* widgetAction(int actionType);
    // The id of the action's icon in the icon registry; empty without one.
    QString iconIdName(int actionType) const;
    bool hasAction(int actionType) const { return myActions.contains(actionType); }
    // The action types of a group (0 a separator), as the factories answer.
    QList<int> group(int groupNumber) const;
    // The group's actions, separators left out.
    QList<QAction*> actions(int groupNumber);
    void addActionsToMenu(const QList<int>& types, QMenu* menu);
    QMenu* createMenu(const QList<int>& types, QWidget* parent, const QString& title);
    void createInvisibleActions(int groupNumber, QWidget* window);
    void setObjectNameForSquish(QToolBar* toolBar, int actionType);
    void setObjectNamesForSquish(QToolBar* toolBar, int groupNumber);
    QList<QAction*> editorContextActions();
    void setActionEnabled(int actionType, bool enabled);
    void setActionVisible(int actionType, bool visible);
    void setGroupEnabled(int groupNumber, bool enabled);
    void checkAction(int actionType, bool checked);
    void setRecentFilesOpenActions(const QList<QAction*>& actions) { myRecentFilesOpenActions = actions; }
    QList<QAction*> recentFilesOpenActions() const { return myRecentFilesOpenActions; }
    // An advice of the book assistant for the proactive help (the assistant's
    // transfer content in a QVariant). Each one is kept, in order, and
    // handed to the proactive help.
    void callAssistantProactiveHelp(const QVariant& advice);
    QList<QVariant> assistantAdvices() const { return myAssistantAdvices; }
    void clearAssistantAdvices() { myAssistantAdvices.clear(); }

    // The group of actions that the editor's context menu and shortcuts use.
    static const int EDITOR_CONTEXT_GROUP = 39;

protected:
    void setupInstance() override;

private:
    KXActionRegistry() = default;
    static void keepDisabledWhileNotBuilt(QAction* action, KXActionFactoryAbstract* factory, int actionType);
    std::vector<std::unique_ptr<KXActionFactoryAbstract>> myFactories;
    QMap<int, QAction*> myActions;
    QList<QAction*> myRecentFilesOpenActions;
    QList<QVariant> myAssistantAdvices;
};
