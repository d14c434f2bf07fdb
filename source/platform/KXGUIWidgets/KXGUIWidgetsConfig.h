#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

class QMenu;

// Widget-library services: the help menu and icons by id. An icon comes
// from the bundled "icons/<id>.svg" or ".png", else from the desktop's icon
// theme under the id's theme name; one found nowhere is an empty icon.
class KXGUIWidgetsConfig
{
public:
    static QMenu* createHelpMenu(const QList<int>& actionTypes);
    static QIcon loadIconById(const QString& id);
    // The icon theme's name of an id: the id itself, or the theme's name for
    // one of the program's own ids that has no bundled picture.
    static QString themeIconName(const QString& id);
    // Makes the theme icons resolve on a desktop without an icon theme (or
    // without these icons): the bundled fallback theme "breeze" from the
    // system's icon folders. Run once at start, before the first icon.
    static void setUpIconTheme();
    // The bundled picture "icons/<id>"; the variant letter picks the skin
    // ('a' the application's), which this delivery does not vary.
    static QPixmap loadPixmapById(const QString& id, char variant);
    // The same picture as an image (a null image when missing).
    static QImage loadImageById(const QString& id, char variant);
    // The file of the bundled picture "icons/<id>" (".png" before ".svg");
    // empty when none is bundled.
    static QString resourceForIconById(const QString& id, char variant);
};
