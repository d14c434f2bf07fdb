/*
 * Finds pictures by id, bundled files first and the icon theme second, and builds the help menu
 * from registered actions. Icon and pixmap lookups translate the id with themeIconName() and go
 * through ensureIconTheme() before they ask the theme. They prefer different bundled formats:
 * loadIconById() tries the SVG first, while resourceForIconById(), and with it loadPixmapById()
 * and loadImageById(), tries the PNG first.
 */
#include "KXGUIWidgetsConfig.h"

#include "KXActionRegistry.h"
#include "KXDirectoryConfig.h"

#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QStandardPaths>

QMenu* KXGUIWidgetsConfig::createHelpMenu(const QList<int>& actionTypes)
{
    // Created without a parent, and nothing here deletes it: the caller has to take care of its
    // lifetime.
    auto* menu = new QMenu();
    menu->setObjectName(QStringLiteral("helpMenu"));
    KXActionRegistry::instance()->addActionsToMenu(actionTypes, menu);
    return menu;
}

namespace {
// The theme is set up before the first icon is looked up, also where no
// application object did it (tools, tests).
void ensureIconTheme()
{
    // A local static is initialised once, on the first call, so later lookups skip the set-up. A
    // direct call of setUpIconTheme() at start does not count here: the set-up then runs a second
    // time, and its contains() check keeps the search paths from doubling.
    static const bool done = [] {
        KXGUIWidgetsConfig::setUpIconTheme();
        return true;
    }();
    Q_UNUSED(done)
}
}

QIcon KXGUIWidgetsConfig::loadIconById(const QString& id)
{
    if (id.isEmpty())
        return QIcon();
    ensureIconTheme();
    for (const QString& suffix : {QStringLiteral(".svg"), QStringLiteral(".png")}) {
        const QString path = KXDirectoryConfig::resource(QStringLiteral("icons/") + id + suffix);
        if (QFileInfo::exists(path))
            return QIcon(path);
    }
    return QIcon::fromTheme(themeIconName(id));
}

QString KXGUIWidgetsConfig::themeIconName(const QString& id)
{
    // The program's ids that have no bundled picture, by the icon theme's names.
    static const QHash<QString, QString> THEME_NAMES = {
        {QStringLiteral("ico_download_style_with_bg"), QStringLiteral("download")},
        {QStringLiteral("ico_download_style_no_bg"), QStringLiteral("download")},
        {QStringLiteral("ico_delete"), QStringLiteral("edit-delete")},
        // The importer's explanation pages.
        {QStringLiteral("ico_information"), QStringLiteral("dialog-information")},
        {QStringLiteral("ico_caution"), QStringLiteral("dialog-warning")},
        {QStringLiteral("ico_arrow"), QStringLiteral("go-up")},
        {QStringLiteral("ico_load"), QStringLiteral("view-refresh")},
        {QStringLiteral("ico_open"), QStringLiteral("document-open")},
        {QStringLiteral("ico_txt_bold"), QStringLiteral("format-text-bold")},
        {QStringLiteral("ico_txt_italic"), QStringLiteral("format-text-italic")},
        {QStringLiteral("ico_button_close"), QStringLiteral("window-close")},
        {QStringLiteral("ico_arrow_left_red"), QStringLiteral("go-previous")},
        {QStringLiteral("ico_check_blue"), QStringLiteral("dialog-ok-apply")},
        {QStringLiteral("ico_add_route"), QStringLiteral("list-add")},
        {QStringLiteral("ico_hook"), QStringLiteral("checkmark")},
        {QStringLiteral("ico_help"), QStringLiteral("help-contextual")},
        {QStringLiteral("ico_add_own_picture"), QStringLiteral("list-add")},
        {QStringLiteral("ico_remove_own_picture"), QStringLiteral("list-remove")},
        {QStringLiteral("ico_filter_kalendarium_block"), QStringLiteral("view-calendar-month")},
        {QStringLiteral("ico_filter_kalendarium_liste"), QStringLiteral("view-calendar-list")},
        {QStringLiteral("ico_filter_kalendarium_linear"), QStringLiteral("view-calendar-timeline")},
        {QStringLiteral("ico_filter_kalendarium_familie"), QStringLiteral("view-calendar-workweek")},
        {QStringLiteral("ico_filter_kalendarium_3monat"), QStringLiteral("view-calendar-week")},
        {QStringLiteral("ico_details_product"), QStringLiteral("document-properties")},
        {QStringLiteral("ico_multicolor"), QStringLiteral("color-management")},
        {QStringLiteral("ico_shopping_cart"), QStringLiteral("amarok_cart_add")},
        {QStringLiteral("ico_whole_double_page"), QStringLiteral("zoom-fit-best")},
        {QStringLiteral("ico_add_to_selection"), QStringLiteral("go-next")},
    };
    // The id is its own default, so a name the table lacks passes through unchanged: "ico_delete"
    // becomes "edit-delete", while "edit-delete" stays as it is.
    return THEME_NAMES.value(id, id);
}

void KXGUIWidgetsConfig::setUpIconTheme()
{
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString icons = data + QStringLiteral("/icons");
        // Only existing folders not yet listed are appended, so the paths Qt already has are
        // searched first.
        if (!paths.contains(icons) && QFileInfo(icons).isDir())
            paths << icons;
    }
    QIcon::setThemeSearchPaths(paths);
    // The fallback serves single icons that the current theme lacks; it does not replace the theme
    // itself.
    QIcon::setFallbackThemeName(QStringLiteral("breeze"));
    // Without a desktop (no theme, or one Qt cannot find) the fallback is the theme.
    const QString current = QIcon::themeName();
    // A theme counts as present when one search path holds its index file, for example
    // "icons/foo/index.theme" for a theme named "foo". One hit keeps the desktop's theme; an empty
    // name or no hit leads to "breeze" below.
    for (const QString& path : paths) {
        const QString index = path + QLatin1Char('/') + current + QStringLiteral("/index.theme");
        if (!current.isEmpty() && QFileInfo::exists(index))
            return;
    }
    QIcon::setThemeName(QStringLiteral("breeze"));
}

// The unnamed letter has no influence on the file that is found.
QString KXGUIWidgetsConfig::resourceForIconById(const QString& id, char)
{
    for (const QString& suffix : {QStringLiteral(".png"), QStringLiteral(".svg")}) {
        const QString path = KXDirectoryConfig::resource(QStringLiteral("icons/") + id + suffix);
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

QPixmap KXGUIWidgetsConfig::loadPixmapById(const QString& id, char variant)
{
    const QString bundled = resourceForIconById(id, variant);
    if (!bundled.isEmpty())
        return QPixmap(bundled);
    // A theme icon at the size of the bundled pictures.
    ensureIconTheme();
    const QIcon themed = QIcon::fromTheme(themeIconName(id));
    // Qt may return a picture smaller than 32 by 32 when the theme has no larger one. An id found
    // in neither place gives a null pixmap, which loadImageById() turns into a null image.
    return themed.isNull() ? QPixmap() : themed.pixmap(32, 32);
}

QImage KXGUIWidgetsConfig::loadImageById(const QString& id, char variant)
{
    // The way through a pixmap means that this, too, needs a running QGuiApplication, which a
    // QImage alone would not.
    return loadPixmapById(id, variant).toImage();
}
