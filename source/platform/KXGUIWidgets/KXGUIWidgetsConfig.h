#pragma once

#include <QIcon>
#include <QList>

class QMenu;

// Widget-library services: the help menu and icons by id. Icons come from
// the bundled "icons/<id>.svg" or ".png"; a missing one is an empty icon.
class KXGUIWidgetsConfig
{
public:
    static QMenu* createHelpMenu(const QList<int>& actionTypes);
    static QIcon loadIconById(const QString& id);
};
