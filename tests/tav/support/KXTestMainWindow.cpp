#include "KXTestMainWindow.h"

#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"
#include "KXApplicationFactory.h"
#include "KXEditorDockBuilder.h"
#include "KXMainWindow.h"

#include <QDockWidget>
#include <QPointer>
#include <QToolBar>

namespace {
QList<QPointer<QWidget>> barsAndDocks(QMainWindow* window)
{
    QList<QPointer<QWidget>> found;
    for (QToolBar* bar : window->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        found.append(bar);
    for (QDockWidget* dock : window->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        found.append(dock);
    return found;
}

// An earlier build's bar or dock whose place a new one of the same name took.
bool replaced(QWidget* earlier, const QList<QPointer<QWidget>>& now, const QList<QPointer<QWidget>>& before)
{
    for (const QPointer<QWidget>& widget : now)
        if (widget && !before.contains(widget) && widget->objectName() == earlier->objectName())
            return true;
    return false;
}
}

void KXTestMainWindow::build()
{
    // The program registers its own actions at its start, before the window.
    KXActionRegistry* registry = KXActionRegistry::instance();
    if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
        registry->addActionFactory(new KXActionFactoryTAV());
    KXMainWindow* window = KXMainWindow::instance();
    const QList<QPointer<QWidget>> before = barsAndDocks(window);
    KXApplicationFactory().createMainWindow();
    // The program builds the editor's docks after the start page's first
    // paint; the tests work with the whole window at once.
    KXEditorDockBuilder::instance()->ensureBuilt();
    const QList<QPointer<QWidget>> now = barsAndDocks(window);
    for (const QPointer<QWidget>& earlier : before) {
        if (!earlier || !replaced(earlier, now, before))
            continue;
        if (auto* bar = qobject_cast<QToolBar*>(earlier))
            window->removeToolBar(bar);
        else if (auto* dock = qobject_cast<QDockWidget*>(earlier))
            window->removeDockWidget(dock);
    }
}
