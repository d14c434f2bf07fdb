#pragma once

#include "KXAreaAbstractList.h"
#include "KXArticle.h"
#include "KXSingleton.h"

#include <QList>
#include <QObject>

class KXAreaAbstract;
class KXColorListWidgetAction;
class KXPage;
class KXPhotoFunPosition;
class QAction;
class QMenu;
class QWidget;

// Builds the page canvas's context menus and the menus offered after a
// drop, as lists of the action registry's actions. Every call builds new
// menus that the caller owns; the actions in them stay the registry's.
class KXMenuFactory : public QObject, public KXSingleton<KXMenuFactory>
{
    Q_OBJECT
    friend class KXSingleton<KXMenuFactory>;

public:
    QMenu* createContextMenu(QWidget* parent, const KXArticle& article, const KXAreaAbstractList& selectedAreas,
                             KXPage* page);
    QList<QMenu*> createAdditionalContextMenus(QWidget* parent, KXAreaAbstract* area);
    QMenu* createCustomEntriesMenuForCalendar() const;
    QMenu* createMenuForDragDrop(QWidget* parent, KXAreaAbstract* area, const KXPhotoFunPosition& position);
    QMenu* createMenuForDragDropClipart(QWidget* parent);
    KXColorListWidgetAction* createCustomColorWidgetAction(QWidget* parent, bool flag);
    QMenu* createContextMenuTextTypes(const KXAreaAbstractList& areas) const;
    QMenu* createFindTemplateListMenu();
    QMenu* removeDisabledActions(QMenu* menu);
    QList<QAction*> protectedActions();
    QList<int> createProtectedActionsList() const;

    QMenu* createContextMenuCommon(QMenu* menu);
    QMenu* createContextMenuCommon2(QMenu* menu, const KXAreaAbstractList& areas);
    QMenu* createContextMenuBackground(QMenu* menu, const KXArticle& article, KXPage* page);
    QMenu* createContextMenuFoto(QMenu* menu, const KXAreaAbstractList& areas);
    QMenu* createContextMenuText(QMenu* menu, const KXAreaAbstractList& areas);
    QMenu* createContextMenuLocrmap(QMenu* menu, const KXAreaAbstractList& areas);
    QMenu* createContextMenuOsm(QMenu* menu, const KXAreaAbstractList& areas);
    QMenu* createContextMenuQRCode(QMenu* menu, const KXAreaAbstractList& areas);
    QMenu* createContextMenuCalendarium(QMenu* menu, const KXAreaAbstractList& areas);
    QMenu* createContextMenuClipart(QMenu* menu, const KXAreaAbstractList& areas);
    QMenu* createContextMenuMixedAreas(QMenu* menu, const KXAreaAbstractList& areas);
    QMenu* addSubMenuAlign(QMenu* menu);

private:
    KXMenuFactory() = default;

    void addSeparatorToMenu(QMenu* menu);
    QMenu* createMenu(const QList<int>& list, QWidget* parent, const QString& title);
    QList<QAction*> actions(int group);
    void addActionsToMenu(QMenu* menu, const QList<int>& list);
    void addActionsToMenu(QMenu* menu, int group);
    void addActionToMenu(QMenu* menu, int type);
    // A cleaned sub-menu of the listed actions, added only when something is left.
    void addSubMenu(QMenu* menu, const QList<int>& list, const QString& title);
    // The group's action types without its separators.
    QList<int> groupTypes(int group) const;
    KXAreaAbstract* firstSVGWithCustomColor() const;
};
