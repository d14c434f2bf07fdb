#include "KXGUIWidgetsConfig.h"

#include "KXActionRegistry.h"
#include "KXDirectoryConfig.h"

#include <QFileInfo>
#include <QMenu>

QMenu* KXGUIWidgetsConfig::createHelpMenu(const QList<int>& actionTypes)
{
    auto* menu = new QMenu();
    menu->setObjectName(QStringLiteral("helpMenu"));
    KXActionRegistry::instance()->addActionsToMenu(actionTypes, menu);
    return menu;
}

QIcon KXGUIWidgetsConfig::loadIconById(const QString& id)
{
    for (const QString& suffix : {QStringLiteral(".svg"), QStringLiteral(".png")}) {
        const QString path = KXDirectoryConfig::resource(QStringLiteral("icons/") + id + suffix);
        if (QFileInfo::exists(path))
            return QIcon(path);
    }
    return QIcon();
}

QPixmap KXGUIWidgetsConfig::loadPixmapById(const QString& id, char)
{
    for (const QString& suffix : {QStringLiteral(".png"), QStringLiteral(".svg")}) {
        const QString path = KXDirectoryConfig::resource(QStringLiteral("icons/") + id + suffix);
        if (QFileInfo::exists(path))
            return QPixmap(path);
    }
    return QPixmap();
}

QImage KXGUIWidgetsConfig::loadImageById(const QString& id, char variant)
{
    return loadPixmapById(id, variant).toImage();
}
