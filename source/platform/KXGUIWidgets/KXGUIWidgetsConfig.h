#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

class QMenu;

// Widget-library services: the help menu and icons by id. Icons come from
// the bundled "icons/<id>.svg" or ".png"; a missing one is an empty icon.
class KXGUIWidgetsConfig
{
public:
    static QMenu* createHelpMenu(const QList<int>& actionTypes);
    static QIcon loadIconById(const QString& id);
    // The bundled picture "icons/<id>"; the variant letter picks the skin
    // ('a' the application's), which this delivery does not vary.
    static QPixmap loadPixmapById(const QString& id, char variant);
    // The same picture as an image (a null image when missing).
    static QImage loadImageById(const QString& id, char variant);
};
